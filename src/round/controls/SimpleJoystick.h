/// The on-screen stick in the bottom-left corner: a finger that lands on its grab area holds it
/// and drags the knob within 0.35 knob widths; each frame it is held it reports the knob's
/// deflection, -1..1 on each axis. It draws on the 2D layer, whose camera it converts touches
/// through.
#pragma once

#include "engine/base/Signal.h"
#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Collider2D;
} // namespace engine

class SimpleJoystick : public engine::Component {
public:
    static constexpr const char* TemplatePath = "SimpleJoystick";
    static constexpr float MoveShare = 0.35f; // full deflection, in knob widths

    engine::Signal<> joystickPressed;
    engine::Signal<> joystickReleased;
    engine::Signal<engine::vec3> joystickMove;

    bool controlledByUser = false;
    engine::Touch controllerTouch;
    /// The knob; set in the template.
    engine::Ref<engine::Object> visualTransform;
    /// Inset from the screen corner, in knob widths.
    float distanceFromScreenBorderMultiplier = 1;
    float worldHeight = 0;
    float wordlWidth = 0;
    float controllerSize = 1;
    float maxControllerMoveDistance = 0.35f;
    engine::vec3 relativePosition{0};
    float internalMaxDistance = 1;

    /// A new joystick from its template; nullptr when the template is missing.
    static SimpleJoystick* createController();
    /// The joystick on screen, if any (the desktop's keys hold a finger on it).
    static SimpleJoystick* current();

    void describe(engine::Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override { controlledByUser = false; }
    void onDestroy() override;

    void destroy();
    void lockController() { setLocked(true); }
    void unLockController() { setLocked(false); }
    void setLocked(bool _locked);
    bool isLocked() const;
    void startAttention();
    void stopAttention();
    void show();
    void hide();
    void dispatchJoystickPressed() { joystickPressed.raise(); }
    void dispatchJoystickReleased() { joystickReleased.raise(); }
    /// A mouse-and-keys alternative to the touch step (nothing calls it): a left press on the
    /// grab area or a movement key grabs the stick; the knob follows the held mouse, else the
    /// keys, and rests in the centre when free. Skipped while locked.
    void updatePositionFromMouse();
    /// Any of W, A, S, D or the arrow keys is held.
    static bool moveButtonDown();

    /// The joystick's centre in screen pixels, and the distance in pixels of a full deflection.
    engine::vec2 screenCentre() const;
    float screenReach() const;

private:
    void place();
    engine::vec3 offsetOf(engine::vec2 screenPoint) const;
    engine::vec3 keyboardVector() const;
    void release();

    engine::Ref<engine::Camera> m_castCamera;
    engine::Ref<engine::Collider2D> m_collider;
    engine::Ref<engine::Component> m_attention;
    bool m_placed = false;
};
