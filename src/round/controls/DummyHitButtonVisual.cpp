/*
 * Builds the picture from a template, finds the 2D camera on awake and places the picture on start
 * from the camera's view and the sprite's size. Attention is a bouncer component added on demand,
 * and removal can be immediate or follow a shrinking tween.
 */
#include "round/controls/DummyHitButtonVisual.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"
#include "round/controls/ControlsCamera.h"
#include "toolkit/effects/AttentionBouncer.h"

#include <algorithm>

DummyHitButtonVisual* DummyHitButtonVisual::create() {
    const auto prefab = engine::Template::load(TemplatePath);
    engine::Object* instance = prefab ? prefab->instantiate() : nullptr;
    return instance ? instance->getComponent<DummyHitButtonVisual>() : nullptr;
}

void DummyHitButtonVisual::describe(engine::Fields& f) {
    f.add("sprite", sprite).add("distanceFromScreenBorderMultiplier", distanceFromScreenBorderMultiplier);
}

void DummyHitButtonVisual::awake() {
    m_camera = ControlsCamera::find();
}

void DummyHitButtonVisual::place() {
    engine::Camera* camera = m_camera.get();
    if (!camera) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    worldHeight = 2 * camera->orthographicSize();
    // The longer screen side counts as the width. With an orthographic size of 5 on 1920x1080 the
    // view is 10 high and about 17.8 wide; a picture 2 wide with multiplier 1 then sits 2 units in
    // from the right and bottom edges.
    wordlWidth = std::max(w, h) / std::min(w, h) * worldHeight;
    if (engine::Object* picture = sprite.get())
        if (auto* r = picture->getComponentInChildren<engine::MeshRenderer>(true))
            controllerSize = r->worldBounds().size().x;
    const float m = distanceFromScreenBorderMultiplier;
    const engine::vec3 eye = camera->transform().position();
    transform().setPosition(
        {eye.x + wordlWidth / 2 - controllerSize * m, eye.y + controllerSize * m - worldHeight / 2, 0});
}

void DummyHitButtonVisual::startAttention() {
    // One bouncer at a time: a second request while one runs changes nothing.
    if (m_attention) return;
    m_attention = object().addComponent<AttentionBouncer>();
}

void DummyHitButtonVisual::stopAttention() {
    if (engine::Component* bouncer = m_attention.get()) engine::destroy(bouncer);
    m_attention.reset();
}

void DummyHitButtonVisual::destroy() {
    engine::destroy(&object());
}

void DummyHitButtonVisual::stopAttenttionAndDestroy() {
    // The callback holds a reference instead of a bare pointer, since the picture may be destroyed
    // before the tween ends.
    engine::Ref<DummyHitButtonVisual> self(this);
    engine::Tween::scale(object(), engine::vec3(HiddenScale), HideSeconds).onComplete([self] {
        if (DummyHitButtonVisual* picture = self.get()) picture->onTweenOutComplete();
    });
}

void DummyHitButtonVisual::onTweenOutComplete() {
    if (isGoing()) return;
    stopAttention();
    destroy();
}
