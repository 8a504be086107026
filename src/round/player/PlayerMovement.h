/// Walks Rufus with the engine's character controller: the stick's direction becomes a movement
/// target turned by the camera's yaw, smoothed once a physics step with a friction factor, moved
/// once a frame, kept on the floor band; he turns towards his target rotation at a rate that
/// builds up with the angle left.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class CharacterController;
}
class PlayerSpeed;

class PlayerMovement : public engine::Component {
public:
    static constexpr float m_rotateDiffMultiplier = 0.07f; // share of the angle left, per step
    static constexpr float ImpactDecay = 0.9f;             // per physics step
    static constexpr float LowTierFriction = 0.6f;
    static constexpr float FloorLow = 0.001f; // below or above the band he is put back to
    static constexpr float FloorHigh = 0.2f;  // `FloorHeight`, world units
    static constexpr float FloorHeight = 0.1f;
    static constexpr float MinAngleChange = 0.01f; // degrees

    engine::Signal<> startMovingEvent;
    engine::Signal<> stopMovingEvent;

    float movingSpeed = 0;
    bool canMove = true;
    bool canRotate = true;
    float speedMultiplier = 1;
    bool isSpeedMultiplied = false;
    bool isPaused = false;
    engine::quat targetRotation{1, 0, 0, 0};
    engine::vec3 movement{0};
    engine::vec3 targetMovement{0};
    engine::vec3 totalMovement{0};
    engine::vec3 speedMultipliedMovement{0};
    engine::vec3 speedMultipliedTotalMovement{0};
    engine::vec3 impactTargetMovement{0};
    engine::vec3 impactMovement{0};
    engine::vec3 direction{0};
    float angleChange = 0; // degrees a frame
    float friction = 0.8f;
    float defaultSpeed = 13; // units a second at a movement total of 1
    float cameraRotation = 315;
    engine::Ref<engine::Object> moveTrail;

    bool isMoving() const { return m_isMoving; }
    bool isRotating() const { return m_isRotating; }

    void describe(engine::Fields& f) override;
    void awake() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void update() override;

    void startMoving(engine::vec3 _direction);
    void stopMoving();
    /// Euler degrees, turned on by the camera's yaw.
    void setRotation(engine::vec3 _rotation);
    void setRotationImmediately(engine::vec3 _rotation);
    void setSpeedMultiplier(float _multiplier) { movingSpeed = defaultSpeed * _multiplier; }
    void refreshRotation();
    void lookAt(engine::vec3 _targetPosition, float _correction = 0);
    void lookImmediatelyAt(engine::vec3 _targetPosition, float _correction = 0);
    bool isRotationCompleteEnough() const;
    void impact(engine::vec3 _impactForce) { impactTargetMovement = _impactForce; }
    void die();
    void setMovementSpeed(float speed) { movingSpeed = speed; }
    void setPosition(engine::vec3 _position);
    void startRotating(engine::vec3) { m_isRotating = true; }
    void stopRotating() { m_isRotating = false; }

    void OnPauseGame();
    void OnResumeGame() { isPaused = false; }
    void OnFrenzyStart() { canRotate = false; }
    void OnFrenzyEnd() { canRotate = true; }

private:
    bool m_isMoving = false;
    bool m_isRotating = false;
    engine::Ref<PlayerSpeed> m_speedController;
    engine::Ref<engine::CharacterController> m_characterController;
};
