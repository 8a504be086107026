/*
 * Runs the pickups thrown out by a mystery box, from their flight to their collection. Collecting
 * one plays the sound, shows the text, grants the gift, raises the base's event and only then
 * destroys the object.
 */
#include "round/pickups/BoostPickups.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"

void MysteryBoxPickup::start() {
    // A scheduled call belongs to this component: a pickup collected sooner never moves.
    schedule(SecondsBeforeLoose, [this] { object().setLayer(LooseCoinLayer); });
}

void MysteryBoxPickup::onCollisionEnter(const engine::Collision&) {
    if (!m_material) return;
    // The draws give 2 to 14 across and 5 to 24 down. The material is shared, so everything that
    // uses it changes along.
    m_material->setTextureScale("_MainTex", engine::vec2{static_cast<float>(engine::Random::range(2, 15)),
                                                         static_cast<float>(engine::Random::range(5, 25))});
}

void CollectableBoost::collect(engine::Object& _collector) {
    playSound(PickUpSound);
    // Zero stored uses is what the mystery box reads as "already free".
    announce("FREE BOOST", EffectTextStyle::Bounce);
    // The coin magnet boost has no uses count: nothing to make free.
    if (const auto key = DataKeys::getKeyForBoostUsesCount(m_boostype)) SaveManager::saveValue(*key, 0);
    CollectableItem::collect(_collector);
    engine::destroy(&object());
}

void CollectableBoostSunClock::collect(engine::Object& _collector) {
    playSound(PickUpSound);
    // The text is fixed and must be changed together with BonusSeconds.
    announce("+10 SEC", EffectTextStyle::Bounce);
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::AddTime, BonusSeconds});
    CollectableItem::collect(_collector);
    engine::destroy(&object());
}
