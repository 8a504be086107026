/*
 * Turns a press on a large touch area into a shot and manages a button sprite separately from it.
 * The touch area is an entity in a borrowed entity engine, with this object as its logic; the
 * constructor sets it up and the destructor removes it. The sprite hangs on that entity, so
 * addVisual() needs the entity first, and removing the entity clears both ids. An id of -1 stands
 * for none.
 */
#include "round/controls/ControllerButton.h"

#include "core/controller/Kelvane.h"
#include "engine/base/Screen.h"
#include "round/controls/ControllerGroup.h"
#include "toolkit/entities/FEntityEngine.h"
#include "toolkit/facade2d/T2DSpriteFrames.h"
#include "toolkit/sprites/SpriteEngine.h"

#include <memory>

ControllerButton::ControllerButton(ControllerGroup* _controllerGroup, FEntityEngine* _entities,
                                   SpriteEngine* _sprites)
    : spriteEngine(_sprites), controller(_controllerGroup) {
    m_entityEngine = _entities;
    // enableJoystickButton() returns at once unless the entity id is -1, which this call ensures.
    // Both use m_entityEngine, so it is assigned before them.
    disableJoystickButton();
    enableJoystickButton();
}

ControllerButton::~ControllerButton() {
    // The entity engine only borrows this logic; it must not keep a dangling one.
    disableJoystickButton();
}

// The middle of the screen's right half in 2D-layer units from the centre: 1920 pixels at an
// inverse scale of 0.5 give 240.
float ControllerButton::quarterWidth() {
    return static_cast<float>(engine::Screen::width()) * 0.25f * Kelvane::screenInverseScaleFactor();
}

void ControllerButton::enableJoystickButton() {
    FEntityEngine* entities = m_entityEngine;
    if (!entities || m_entityId != -1) return;
    const int id = entities->addEntity();
    // Without an entity the button takes no touches, and a later call can try again.
    if (id == -1) return;
    // Not owned: the aliasing pointer with no owner deletes nothing; the destructor unhooks it.
    entities->initEntityLogic(id, std::shared_ptr<IEntityLogic>(std::shared_ptr<void>(), this));
    entities->setEntityVisualScale(id, m_scale);
    entities->setEntityPosition(id, quarterWidth(), 0, 0);
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    entities->initEntityTouchData(id);
    // Half the screen's width and its full height, in unscaled screen size, unlike the position
    // above.
    entities->setEntityTouchRect(id, w * 0.5f, h, false);
}

void ControllerButton::disableJoystickButton() {
    if (m_entityEngine && m_entityId != -1) m_entityEngine->removeEntity(m_entityId); // its sprite too
    m_entityId = -1;
    m_joystickButtonId = -1;
}

void ControllerButton::handleTouch(TouchEventType _type, bool _started, int _touchId) {
    (void)_started;
    (void)_touchId;
    // One press gives one shot: other touch types are ignored, and a locked button ignores presses
    // as well.
    if (_type != TouchEventType::press || isLocked) return;
    if (controller) controller->shootPressed();
    m_heldDown = true;
}

void ControllerButton::addVisual() {
    if (m_joystickButtonId != -1 || !spriteEngine || !m_entityEngine || m_entityId == -1) return;
    // The offset counts from the entity, so the entity's x is taken off: with the entity at 240
    // and a draw position of 400, an offset of 160 lands the sprite on 400.
    const engine::vec3 offset = drawPosition - engine::vec3{quarterWidth(), 0, 0};
    m_joystickButtonId = m_entityEngine->createEntitySprite(
        m_entityId, *spriteEngine, offset, T2DSpriteFrames::getFrame(T2DSpriteFrames::AttackButton));
    if (m_joystickButtonId == -1) return;
    spriteEngine->setSpriteOrder(m_joystickButtonId, SpriteOrder, false);
    spriteEngine->setSpriteAlpha(m_joystickButtonId, m_alpha);
    spriteEngine->setSpriteScale(m_joystickButtonId, 1);
    spriteEngine->rotateSprite(m_joystickButtonId, {0, 0, m_angle});
}

void ControllerButton::removeVisual() {
    // The entity stays, so the touch area works on without a picture.
    if (m_joystickButtonId == -1) return;
    if (spriteEngine) spriteEngine->removeSprite(m_joystickButtonId);
    m_joystickButtonId = -1;
}

void ControllerButton::startAttention() {
    addVisual();
    if (m_joystickButtonId == -1) return;
    // The tweens are added together, and their delays set them end to end: number 0 grows at once,
    // number 1 shrinks after one bounce time, number 2 grows after two. An even number of bounces
    // ends at scale 1.
    for (int i = 0; i < AttentionBounces; ++i) {
        const bool growing = i % 2 == 0;
        const engine::vec3 small{1}, big{AttentionScale};
        spriteEngine->addTweenToSprite(m_joystickButtonId, TweenProperty::child_and_local_scale,
                                       TweenStyle::out_bounce, growing ? small : big, growing ? big : small,
                                       AttentionBounceTime, AttentionBounceTime * static_cast<float>(i));
    }
}
