/*
 * Builds the named box on the touch layer that the tests press, with its size chosen by the
 * caller.
 */
#include "ToolkitWorld.h"
#include "engine/physics/PrimitiveColliders.h"

engine::Object& ToolkitWorld::touchable(const char* name, engine::vec3 position, engine::vec3 size) {
    engine::Object& o = *engine::Object::create(name);
    o.setLayer(TouchLayer);
    o.transform().setPosition(position);
    o.addComponent<engine::BoxCollider>()->setSize(size);
    return o;
}
