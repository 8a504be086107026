/*
 * Passes input signals from the controls to a character, and carries lock and attention requests
 * the other way. Building a group subscribes it to the hit area's shared press signal and, if the
 * UI is shown, to the move and release signals of a new joystick. The character is set separately,
 * so input that arrives before setCharacter is dropped. destroyController undoes the setup and
 * lets createController run it again.
 */
#include "round/controls/ControllerGroup.h"

#include "round/controls/DummyHitButtonVisual.h"
#include "round/controls/HitCollider.h"
#include "round/controls/SimpleJoystick.h"
#include "round/player/PlayerCharacter.h"
#include "round/player/PlayerMovement.h"

#include <cmath>

ControllerGroup::ControllerGroup(EntityTransform _transform, bool _showUI)
    : showUI(_showUI), m_transform(_transform) {
    if (!m_enabled) {
        m_enabled = true;
        initialize();
    }
}

// Drops the subscriptions only; the joystick and the picture stay in the scene unless
// destroyController ran first. The press signal is static and outlives the group, so no handler of
// this group may stay on it.
ControllerGroup::~ControllerGroup() {
    HitCollider::onPress.removeAll(this);
    if (SimpleJoystick* stick = m_joystick.get()) {
        stick->joystickMove.removeAll(this);
        stick->joystickReleased.removeAll(this);
    }
}

void ControllerGroup::createController() {
    if (m_enabled) return;
    m_enabled = true;
    initialize();
}

void ControllerGroup::initialize() {
    // Removing first leaves one subscription if initialize, which is public, runs twice, so one
    // tap stays one attack.
    HitCollider::onPress.remove(this, &ControllerGroup::shootPressed);
    HitCollider::onPress.add(this, &ControllerGroup::shootPressed);
    HitCollider::enable();
    if (!showUI) return;
    if (SimpleJoystick* stick = SimpleJoystick::createController()) {
        m_joystick = stick;
        stick->joystickMove.add(this, &ControllerGroup::joystickUpdate);
        stick->joystickReleased.add(this, &ControllerGroup::joystickReleased);
    }
    m_joystickRight = DummyHitButtonVisual::create();
}

void ControllerGroup::shootPressed() {
    if (PlayerCharacter* c = m_character.get()) c->Attack();
}

void ControllerGroup::joystickUpdate(engine::vec3 _direction) {
    PlayerCharacter* c = m_character.get();
    if (!c) return;
    // Stick up becomes +z in the world, and the minus turns the yaw to match: right (1, 0) gives 0
    // degrees, up (0, 1) gives -90 and down gives 90.
    c->Look({0, std::atan2(-_direction.y, _direction.x) * engine::RadToDeg, 0});
    c->Move({_direction.x, 0, _direction.y});
}

void ControllerGroup::joystickReleased() {
    if (PlayerCharacter* c = m_character.get()) c->Stop();
}

void ControllerGroup::destroyController() {
    // Stops the character directly, because the stick's handlers are removed below and its release
    // would no longer reach him.
    joystickReleased();
    m_enabled = false;
    if (SimpleJoystick* stick = m_joystick.get()) {
        stick->joystickMove.remove(this, &ControllerGroup::joystickUpdate);
        stick->joystickReleased.remove(this, &ControllerGroup::joystickReleased);
        stick->destroy();
    }
    m_joystick.reset();
    if (DummyHitButtonVisual* picture = m_joystickRight.get()) picture->destroy();
    HitCollider::disable();
    HitCollider::onPress.remove(this, &ControllerGroup::shootPressed);
}

// Locking makes the stick raise its release signal, which comes back to joystickReleased and stops
// the character.
void ControllerGroup::lockMovement() {
    if (SimpleJoystick* stick = m_joystick.get()) stick->lockController();
}
void ControllerGroup::unlockMovement() {
    if (SimpleJoystick* stick = m_joystick.get()) stick->unLockController();
}
void ControllerGroup::lockAttack() {
    HitCollider::disable();
}
void ControllerGroup::unlockAttack() {
    HitCollider::enable();
}
void ControllerGroup::attentionMove() {
    if (SimpleJoystick* stick = m_joystick.get()) stick->startAttention();
}
void ControllerGroup::stopMoveAttention() {
    if (SimpleJoystick* stick = m_joystick.get()) stick->stopAttention();
}
void ControllerGroup::attentionAttack() {
    if (DummyHitButtonVisual* picture = m_joystickRight.get()) picture->startAttention();
}
void ControllerGroup::clearAttentionAndHideAttack() {
    if (DummyHitButtonVisual* picture = m_joystickRight.get()) picture->stopAttenttionAndDestroy();
}

PlayerCharacter* ControllerGroup::character() const {
    return m_character.get();
}
void ControllerGroup::setCharacter(PlayerCharacter* _character) {
    m_character = _character;
}
PlayerMovement* ControllerGroup::movingComponent() const {
    return m_movingComponent.get();
}
void ControllerGroup::setMovingComponent(PlayerMovement* _movement) {
    m_movingComponent = _movement;
}
SimpleJoystick* ControllerGroup::joystick() const {
    return m_joystick.get();
}
DummyHitButtonVisual* ControllerGroup::hitButtonVisual() const {
    return m_joystickRight.get();
}
