/*
 * Keeps one ready instance per effect type and replays it on request. awake finds the screen
 * camera, loads the templates and fills the static map; the static Create functions look the
 * instance up there and call its Activate. Because the camera and map are static, callers need no
 * VisualEffects object, but before awake and after onDestroy their requests do nothing.
 */
#include "world/effects/VisualEffects.h"

#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "world/effects/OneShotExplosion.h"

void VisualEffects::awake() {
    t2d.reset();
    // The camera stands at the top of the scene, or comes with this object.
    engine::Object* screen = engine::World::current().find(ScreenCameraName);
    if (!screen) screen = object().find(ScreenCameraName);
    if (screen) t2d = screen->getComponent<engine::Camera>();
    oneShots.clear();
    for (size_t i = 0; i < typeNames.size(); ++i) {
        const auto prefab = engine::Template::load(std::string(path) + std::string(typeNames[i]));
        if (!prefab) continue;
        engine::Object* instance = prefab->instantiate(&object());
        // The index doubles as the enum value, so typeNames must keep the order of
        // OneShotEffectType: index 1 is "weaponStars" and is stored under weaponStars = 1. A
        // template that fails to load or has no OneShotExplosion leaves its type out of the map.
        if (auto* effect = instance->getComponent<OneShotExplosion>())
            oneShots[static_cast<OneShotEffectType>(i)] = effect;
    }
}

void VisualEffects::onDestroy() {
    t2d.reset();
    oneShots.clear();
}

OneShotExplosion* VisualEffects::effect(OneShotEffectType _effect) {
    // find is used because operator[] would insert an empty entry for an unknown type.
    const auto found = oneShots.find(_effect);
    return found == oneShots.end() ? nullptr : found->second.get();
}

void VisualEffects::CreateEffect(OneShotEffectType _effect, engine::vec3 position) {
    if (OneShotExplosion* shot = effect(_effect)) shot->Activate(position);
}

void VisualEffects::CreateEffect(OneShotEffectType _effect, engine::vec3 _position, float _delay) {
    if (OneShotExplosion* shot = effect(_effect)) shot->Activate(_position, _delay);
}

void VisualEffects::CreateT2DEffect(OneShotEffectType _effect, engine::vec2 _screenCoordinates) {
    engine::Camera* camera = t2d.get();
    if (!camera) return;
    CreateEffect(_effect, camera->viewportToWorldPoint({_screenCoordinates.x, _screenCoordinates.y, 0}));
}
