#include "toolkit/touch/TouchablEcomponent.h"

#include "engine/render/Mesh.h"

void TouchablEcomponent::onPopulateMesh(engine::Mesh& mesh) const {
    mesh.clear();
}

bool TouchablEcomponent::isRaycastLocationValid(engine::vec2 screenPoint,
                                                const engine::Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    return true;
}
