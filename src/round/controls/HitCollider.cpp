/*
 * Polls the touches each frame and raises a static signal for a finger that lands inside a
 * rectangle given in screen fractions. The static calls reach the scene's area through a reference
 * stored on awake, and do nothing when it is empty.
 */
#include "round/controls/HitCollider.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"

namespace {
engine::Ref<HitCollider> s_instance;
}

HitCollider* HitCollider::instance() {
    return s_instance.get();
}

void HitCollider::enable() {
    if (HitCollider* area = instance()) area->object().setActive(true);
}

void HitCollider::disable() {
    if (HitCollider* area = instance()) area->object().setActive(false);
}

bool HitCollider::isEnabled() {
    HitCollider* area = instance();
    return area && area->object().activeInHierarchy();
}

void HitCollider::awake() {
    // Registered before it is switched off, so that enable can still find the inactive object.
    s_instance = this;
    object().setActive(false);
}

void HitCollider::onDestroy() {
    if (s_instance.get() == this) s_instance.reset();
}

bool HitCollider::contains(engine::vec2 p) const {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Edges count as inside. On a 1000x500 screen the default area covers x 500 to 1000 and y 0 to
    // 410.
    return p.x >= area.x * w && p.x <= area.z * w && p.y >= area.y * h && p.y <= area.w * h;
}

engine::vec2 HitCollider::screenCentre() const {
    return {(area.x + area.z) * 0.5f * static_cast<float>(engine::Screen::width()),
            (area.y + area.w) * 0.5f * static_cast<float>(engine::Screen::height())};
}

void HitCollider::update() {
    // A press, not a release: the swing starts the moment the thumb lands.
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began && contains(t.position)) onPress.raise();
}
