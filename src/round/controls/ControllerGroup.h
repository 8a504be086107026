/// Ties one player's touch controls to his character: the joystick looks and moves him while it
/// is held and stops him when let go, a tap on the hit area attacks. It also locks either half
/// and makes them bounce for attention, for the round's hints and the tutorial.
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"
#include "toolkit/entities/EntityTransform.h"

class DummyHitButtonVisual;
class PlayerCharacter;
class PlayerMovement;
class SimpleJoystick;

class ControllerGroup : public engine::Handled {
public:
    /// Creates the joystick and the hit-button picture (with `_showUI`) and enables the hit area.
    ControllerGroup(EntityTransform _transform, bool _showUI);
    ~ControllerGroup() override;

    bool showUI = true;

    void createController();
    void initialize();
    void shootPressed();
    /// `_direction`: the stick's deflection, -1..1 on x and y.
    void joystickUpdate(engine::vec3 _direction);
    void joystickReleased();
    void destroyController();

    // Each of these does nothing when the control it needs is gone.
    void lockMovement();
    void unlockMovement();
    void lockAttack();
    void unlockAttack();
    void attentionMove();
    void stopMoveAttention();
    void attentionAttack();
    void clearAttentionAndHideAttack();

    PlayerCharacter* character() const;
    void setCharacter(PlayerCharacter* _character);
    PlayerMovement* movingComponent() const;
    void setMovingComponent(PlayerMovement* _movement);
    SimpleJoystick* joystick() const;
    DummyHitButtonVisual* hitButtonVisual() const;
    bool enabled() const { return m_enabled; }
    const EntityTransform& layout() const { return m_transform; }

private:
    engine::Ref<PlayerMovement> m_movingComponent;
    engine::Ref<PlayerCharacter> m_character;
    bool m_enabled = false;
    EntityTransform m_transform;
    engine::Ref<SimpleJoystick> m_joystick;
    engine::Ref<DummyHitButtonVisual> m_joystickRight;
};
