/*
 * Starts the effect of each power-up pickup and then reports it through the shared
 * PowerUpItem::collect. The effect comes first, so listeners hear of a power-up that has already
 * begun.
 */
#include "round/pickups/PowerUpPickups.h"

#include "core/controller/Kelvane.h"
#include "engine/render/MeshRenderer.h"
#include "round/frenzy/Frenzy.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/PowerupSpeed.h"
#include "round/starmode/StarMode.h"

#include <fmt/format.h>

void PowerUpItem::collect(engine::Object& _collector) {
    // Listeners get the pickup itself and can read its powerupType, so that must be set before
    // collection; several kinds do it in awake.
    PowerUpItem::collectedEvent.raise(this);
    Kelvane::dispatchEvent(BoolPEventObject{PEvent::ActivatePoweUp, true});
    CollectableItem::collect(_collector);
}

void CollectableBonusTime::awake() {
    powerupType = PowerupType::Freeze;
    m_renderer = getComponentInChildren<engine::MeshRenderer>(true);
}

void CollectableBonusTime::collect(engine::Object&) {
    PowerupFreeze::StartPowerUp();
    // Hidden at once, since the object itself lasts until the end of the frame. That delay also
    // lets the base's collect run after destroy.
    if (m_renderer) m_renderer->setEnabled(false);
    engine::destroy(&object());
    PowerUpItem::collect(object());
}

void CollectableDiamond::collect(engine::Object& _collector) {
    // The text shows the doubled sum that is paid: a coinCount of 25 pays 50 and reads "$50".
    const int amount = 2 * coinCount;
    sendCoins(amount);
    announce(fmt::format("EXTRA COINS\n${}", amount), EffectTextStyle::Default);
    sparkleCoins();
    engine::destroy(&object());
    PowerUpItem::collect(_collector);
}

void CollectableDoubleSize::awake() {
    powerupType = PowerupType::Size;
    m_renderer = getComponentInChildren<engine::MeshRenderer>(true);
}

void CollectableDoubleSize::collect(engine::Object& _collector) {
    StarMode::StartPowerUp();
    if (m_renderer) m_renderer->setEnabled(false);
    PowerUpItem::collect(_collector);
    engine::destroy(&object());
}

void CollectableDoubleSpeed::collect(engine::Object& _collector) {
    PowerupSpeed::StartPowerUp();
    PowerUpItem::collect(_collector);
    engine::destroy(&object());
}

void CollectableFrenzy::collect(engine::Object& _collector) {
    Frenzy::ForceFrenzyEnter();
    announce(megaText, EffectTextStyle::Default);
    PowerUpItem::collect(_collector);
    engine::destroy(&object());
}
