/*
 * Moves and turns the character in two stages. Callers set targets through startMoving,
 * setRotation, lookAt or impact; fixedUpdate works them into movement, impactMovement and
 * angleChange, and update applies these to the transform once a frame. canMove and canRotate gate
 * the two halves separately, while isPaused stops both stages. The walking speed comes from
 * PlayerSpeed by signal, so movingSpeed stays 0 until a total arrives or setMovementSpeed is
 * called.
 */
#include "round/player/PlayerMovement.h"

#include "core/device/TheDevice.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "round/frenzy/Frenzy.h"
#include "round/player/PlayerSpeed.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {
constexpr std::string_view CameraPointName = "-CameraPointPlayer";
constexpr std::string_view SpeedTrailTemplate = "SpeedEmiter";
constexpr float RotationCompleteDegrees = 2;

// A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
// keeps rounding from pushing acos out of its domain into NaN. Rotations 90 degrees apart give a
// dot of about 0.707, whose acos is 45 degrees, doubled to 90.
float angleBetween(engine::quat a, engine::quat b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * engine::RadToDeg;
}

// Turns by at most maxDegrees: with 90 degrees left and a limit of 9 it goes a tenth of the way.
// The early return avoids overshooting and a division by almost zero.
engine::quat rotateTowards(engine::quat from, engine::quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

// Dropping the height keeps him upright when the target is higher or lower. A target straight
// above or below has no flat direction to normalise, so the yaw becomes correction - 90. Otherwise
// a look yaw of 120 with no correction becomes 30.
engine::quat flatLook(engine::vec3 from, engine::vec3 target, float correction) {
    engine::vec3 flat = target - from;
    flat.y = 0;
    if (glm::length(flat) < 1e-5f) return engine::eulerToQuat({0, correction - 90, 0});
    const engine::vec3 euler = engine::quatToEuler(engine::lookRotation(glm::normalize(flat)));
    return engine::eulerToQuat(euler + engine::vec3{0, correction - 90, 0});
}
} // namespace

void PlayerMovement::describe(engine::Fields& f) {
    f.add("defaultSpeed", defaultSpeed)
        .add("friction", friction)
        .add("speedMultiplier", speedMultiplier)
        .add("isSpeedMultiplied", isSpeedMultiplied);
    f.operation<&PlayerMovement::OnPauseGame>("OnPauseGame");
    f.operation<&PlayerMovement::OnResumeGame>("OnResumeGame");
}

void PlayerMovement::awake() {
    // Without the camera point the yaw keeps its default of 315.
    if (engine::World::exists())
        if (engine::Object* point = engine::World::current().find(CameraPointName))
            cameraRotation = point->transform().eulerAngles().y;
    if (TheDevice::performanceTier() < 3) friction = LowTierFriction;
    if (const auto trail = engine::Template::load(SpeedTrailTemplate)) {
        engine::Object* emitter = trail->instantiate(transform().position(), engine::quat{1, 0, 0, 0});
        emitter->transform().setParent(&transform(), false);
        emitter->transform().setLocalPosition({0, 0, 0});
        moveTrail = emitter;
    }
    m_speedController = getComponent<PlayerSpeed>();
    if (PlayerSpeed* speed = m_speedController.get()) {
        speed->movementSpeedChange.remove(this, &PlayerMovement::setSpeedMultiplier);
        speed->movementSpeedChange.add(this, &PlayerMovement::setSpeedMultiplier);
    }
    Frenzy::FrenzyStarted.remove(this, &PlayerMovement::OnFrenzyStart);
    Frenzy::FrenzyStarted.add(this, &PlayerMovement::OnFrenzyStart);
    Frenzy::FrenzyEnded.remove(this, &PlayerMovement::OnFrenzyEnd);
    Frenzy::FrenzyEnded.add(this, &PlayerMovement::OnFrenzyEnd);
    m_characterController = getComponent<engine::CharacterController>();
    // Starts the target at his present rotation; otherwise he would turn towards the identity
    // rotation in the first steps.
    refreshRotation();
}

void PlayerMovement::onDestroy() {
    if (PlayerSpeed* speed = m_speedController.get())
        speed->movementSpeedChange.remove(this, &PlayerMovement::setSpeedMultiplier);
    Frenzy::FrenzyStarted.remove(this, &PlayerMovement::OnFrenzyStart);
    Frenzy::FrenzyEnded.remove(this, &PlayerMovement::OnFrenzyEnd);
}

// The event is raised at every call, even while he may not move; in that case the previous target
// stays. With a yaw of 315 and a speed of 13, a push of (0, 0, 1) becomes a target of about (-9.2,
// 0, 9.2).
void PlayerMovement::startMoving(engine::vec3 _direction) {
    m_isMoving = true;
    startMovingEvent.raise();
    if (!canMove) return;
    direction = engine::angleAxis(cameraRotation, {0, 1, 0}) * _direction;
    targetMovement = movingSpeed * direction;
}

void PlayerMovement::stopMoving() {
    if (!m_isMoving) return;
    // Raised before the flag is cleared, so listeners still see isMoving as true. A second call in
    // a row raises nothing.
    stopMovingEvent.raise();
    m_isMoving = false;
    targetMovement = engine::vec3{0};
}

void PlayerMovement::setRotation(engine::vec3 _rotation) {
    // For pure yaws the two angles add up: 45 with a camera yaw of 315 gives 360, the same as 0.
    // Only the target changes here; update does the turning.
    targetRotation = engine::eulerToQuat(_rotation) * engine::angleAxis(cameraRotation, {0, 1, 0});
}

void PlayerMovement::setRotationImmediately(engine::vec3 _rotation) {
    setRotation(_rotation);
    transform().setRotation(targetRotation);
}

void PlayerMovement::refreshRotation() {
    targetRotation = transform().rotation();
}

void PlayerMovement::lookAt(engine::vec3 _targetPosition, float _correction) {
    targetRotation = flatLook(transform().position(), _targetPosition, _correction);
}

void PlayerMovement::lookImmediatelyAt(engine::vec3 _targetPosition, float _correction) {
    lookAt(_targetPosition, _correction);
    transform().setRotation(targetRotation);
}

bool PlayerMovement::isRotationCompleteEnough() const {
    return angleBetween(transform().rotation(), targetRotation) < RotationCompleteDegrees;
}

void PlayerMovement::die() {
    stopMoving();
    m_isRotating = false;
    setEnabled(false);
}

void PlayerMovement::setPosition(engine::vec3 _position) {
    transform().setPosition(_position);
}

void PlayerMovement::OnPauseGame() {
    isPaused = true;
    // Drops the target, so after the pause he walks on only when startMoving is called again.
    stopMoving();
}

void PlayerMovement::fixedUpdate() {
    if (isPaused) return;
    // With 90 degrees left and a friction of 0.8 the rate is 6.3 in the first step and 6.3 + 5.04
    // = 11.34 in the second, so a long turn gathers speed.
    if (canRotate)
        angleChange = angleBetween(targetRotation, transform().rotation()) * m_rotateDiffMultiplier +
                      angleChange * friction;
    if (canMove) {
        // The push is used before it decays, so its first step has full force: an impact of 10
        // gives 10, then 9 - 2 = 7. While canMove is false it waits undecayed.
        impactMovement = impactMovement * friction + (impactTargetMovement - impactMovement);
        impactTargetMovement *= ImpactDecay;
        // Equals targetMovement - (1 - friction) * movement. From rest with a friction of 0.8 it
        // goes to 1, 0.8 and 0.84 of the target and settles near 0.83, so friction also affects
        // the steady speed.
        movement = movement * friction + (targetMovement - movement);
    }
}

void PlayerMovement::update() {
    if (isPaused) return;
    if (canRotate && angleChange > MinAngleChange)
        transform().setRotation(rotateTowards(transform().rotation(), targetRotation, angleChange));
    if (!canMove) return;
    totalMovement = movement + impactMovement;
    // Built on the raw target, not the smoothed movement: with a multiplier of 2 and a target
    // speed of 13 he moves at 26 units a second, plus any impact.
    speedMultipliedMovement = speedMultiplier * targetMovement;
    speedMultipliedTotalMovement = speedMultipliedMovement + impactMovement;
    const engine::vec3 step =
        (isSpeedMultiplied ? speedMultipliedTotalMovement : totalMovement) * engine::Time::deltaTime();
    if (engine::CharacterController* controller = m_characterController.get())
        controller->move(step);
    else
        transform().translate(step, true);
    // Checked after the move, since the step itself may lift or sink him. A height of 0.25 is put
    // back to 0.1, while 0.15 is left alone.
    engine::vec3 p = transform().position();
    if (p.y < FloorLow || p.y > FloorHigh) {
        p.y = FloorHeight;
        transform().setPosition(p);
    }
}
