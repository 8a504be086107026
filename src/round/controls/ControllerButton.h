/// The older hit button drawn by the entity engine: an entity over the right half of the screen
/// whose press attacks through its controller group. The round uses the hit area and its picture
/// instead, so nothing builds one; it is kept working for layouts that draw with entities.
#pragma once

#include "engine/base/Maths.h"
#include "toolkit/entities/EntityLogic.h"

class ControllerGroup;
class FontEngine;
class SpriteEngine;

class ControllerButton : public BasicEntity {
public:
    static constexpr int SpriteOrder = 1007;
    static constexpr int AttentionBounces = 6;
    static constexpr float AttentionBounceTime = 0.9f; // seconds per bounce
    static constexpr float AttentionScale = 2;

    /// Takes an entity of `_entities` at once; its sprite (while a hint runs) goes on `_sprites`.
    /// Both engines must outlive the button; either may be null (then it has no entity or sprite).
    explicit ControllerButton(ControllerGroup* _controllerGroup, FEntityEngine* _entities = nullptr,
                              SpriteEngine* _sprites = nullptr);
    ~ControllerButton() override;
    ControllerButton(const ControllerButton&) = delete;
    ControllerButton& operator=(const ControllerButton&) = delete;

    SpriteEngine* spriteEngine = nullptr;
    FontEngine* p_fontEngine = nullptr;
    ControllerGroup* controller = nullptr;
    engine::vec3 drawPosition{0};

    void handleTouch(TouchEventType _type, bool _started, int _touchId) override;

    void enable() { enableJoystickButton(); }
    void disable() { disableJoystickButton(); }
    void enableJoystickButton();
    void disableJoystickButton();

    void lockControl() { isLocked = true; }
    void unlockControl() { isLocked = false; }
    void setScale(float _scale) { m_scale = _scale; }
    void setPosition(engine::vec3 _position) { drawPosition = _position; }
    void setRotation(engine::quat _rotation) { m_rotation = _rotation; }
    void setAngle(float _angle) { m_angle = _angle; }
    void setAlpha(float _alpha) { m_alpha = _alpha; }

    /// The button's picture, shown only while a hint runs.
    void addVisual();
    void removeVisual();
    /// Six bounces of the picture between its size and twice that, 0.9 s each.
    void startAttention();
    void stopAttention() { removeVisual(); }

    bool locked() const { return isLocked; }
    int spriteId() const { return m_joystickButtonId; }

private:
    /// Half the screen's width in 2D-layer units: the entity sits at the centre of the right half.
    static float quarterWidth();

    engine::quat m_rotation{1, 0, 0, 0};
    float m_alpha = 1;
    float m_scale = 1;
    float m_touchScale = 4; // nothing reads it
    float m_angle = 0;      // degrees about z
    bool m_heldDown = false;
    int m_joystickButtonId = -1; // its sprite
    bool isLocked = false;
};

/// The entity-engine joystick: a button in all but name, never built.
class ControllerJoystick : public ControllerButton {
public:
    using ControllerButton::ControllerButton;
};
