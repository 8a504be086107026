/*
 * Holds the parts of the fixture that need the camera, render and particle headers. It makes the
 * camera through which world points become finger positions, and gives test objects a textured
 * renderer or a particle child. The readers look up what those helpers added, so the matching
 * helper has to run first.
 */
#include "ToolkitWorld.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

engine::Camera* ToolkitWorld::makeCamera() {
    engine::Object* o = engine::Object::create("Main Camera 3D");
    o->transform().setPosition({0, 0, -10});
    auto* c = o->addComponent<engine::Camera>();
    c->setFieldOfView(60);
    return c;
}

engine::vec2 ToolkitWorld::screenPointOf(engine::vec3 world) const {
    // Only x and y are kept, as input positions are 2D. The world origin lies straight ahead of
    // the camera and so lands mid-screen, at (640, 360).
    const engine::vec3 p = camera->worldToScreenPoint(world);
    return {p.x, p.y};
}

void ToolkitWorld::giveLook(engine::Object& object) {
    // Each call makes a new material and texture, so two objects given a look share neither.
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    material->setMainTexture(std::make_shared<engine::Texture>(4, 2));
    object.addComponent<engine::MeshRenderer>()->setSharedMaterial(material);
}

engine::vec2 ToolkitWorld::textureOffset(const engine::Object& object) {
    // The renderer is used unchecked, so the object needs giveLook() or a renderer of its own
    // first.
    return object.getComponent<engine::MeshRenderer>()->material().mainTextureOffset();
}

engine::Object& ToolkitWorld::touchable(const char* name, engine::vec3 position, engine::vec3 size) {
    engine::Object& o = *engine::Object::create(name);
    o.setLayer(TouchLayer);
    o.transform().setPosition(position);
    o.addComponent<engine::BoxCollider>()->setSize(size);
    return o;
}

void ToolkitWorld::addSparkles(engine::Object& object) {
    // The child's name is the link to sparklesPlaying() and sparkleCount(), which find it by that
    // name and expect it to be there.
    auto* system = engine::Object::create("Sparkles", &object)->addComponent<engine::ParticleSystem>();
    system->play();
    // Asks for five particles outright, so a test need not wait for the system's own emission.
    system->emit(5);
}

bool ToolkitWorld::sparklesPlaying(const engine::Object& object) {
    return object.find("Sparkles")->getComponent<engine::ParticleSystem>()->isPlaying();
}

int ToolkitWorld::sparkleCount(const engine::Object& object) {
    return object.find("Sparkles")->getComponent<engine::ParticleSystem>()->particleCount();
}
