#include "app/DesktopControls.h"

#include "engine/input/Input.h"
#include "round/controls/HitCollider.h"
#include "round/controls/SimpleJoystick.h"

#include <glm/geometric.hpp>

namespace {
using engine::Input;
using engine::Key;

constexpr int FirstKeyFinger = 8; // above the fingers a hand and a mouse use

int freeFinger() {
    for (int id = FirstKeyFinger; id < Input::MaxTouches; ++id)
        if (!Input::fingerDown(id)) return id;
    return -1;
}

engine::vec2 keyDirection() {
    engine::vec2 d{0};
    if (Input::key(Key::A) || Input::key(Key::Left)) d.x -= 1;
    if (Input::key(Key::D) || Input::key(Key::Right)) d.x += 1;
    if (Input::key(Key::S) || Input::key(Key::Down)) d.y -= 1;
    if (Input::key(Key::W) || Input::key(Key::Up)) d.y += 1;
    return glm::length(d) > 0 ? glm::normalize(d) : d;
}
} // namespace

void DesktopControls::apply() {
    if (Input::keyDown(Key::Escape)) Input::pressKey(Key::Back);
    if (Input::keyUp(Key::Escape)) Input::releaseKey(Key::Back);
    steer();
    tap();
}

void DesktopControls::steer() {
    const engine::vec2 direction = keyDirection();
    const SimpleJoystick* stick = SimpleJoystick::current();
    if (glm::length(direction) == 0 || !stick) {
        if (m_stickFinger >= 0) Input::touchUp(m_stickFinger);
        m_stickFinger = -1;
        return;
    }
    const engine::vec2 centre = stick->screenCentre();
    if (m_stickFinger < 0) {
        // The finger lands on the stick first and pushes from the next frame on, as a thumb does.
        m_stickFinger = freeFinger();
        if (m_stickFinger >= 0) Input::touchDown(m_stickFinger, centre);
        return;
    }
    // Past the full deflection, so the stick is pushed all the way.
    Input::touchMove(m_stickFinger, centre + direction * (2 * stick->screenReach()));
}

void DesktopControls::tap() {
    if (m_tapFinger >= 0) {
        Input::touchUp(m_tapFinger);
        m_tapFinger = -1;
    }
    const HitCollider* area = HitCollider::instance();
    if (!Input::keyDown(Key::Space) || !area) return;
    m_tapFinger = freeFinger();
    if (m_tapFinger >= 0) Input::touchDown(m_tapFinger, area->screenCentre());
}
