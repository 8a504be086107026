/*
 * Holds what the pickups share: the guard against double collection and the helpers that send
 * text, coins and sounds as events. The collector enters through collectOnce, which calls the
 * kind's own collect.
 */
#include "round/pickups/CollectableItem.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/Constants.h"
#include "toolkit/facade3d/T3D.h"

namespace {
constexpr int AnnouncementPriority = Constants::EFFECT_PRIORITY_POWERUP;
constexpr float SparkleLift = 4; // units above the pickup
} // namespace

void CollectableItem::collectOnce(engine::Object& _collector) {
    if (m_collected || isGoing()) return;
    // Set before the call, so a second touch during collect is turned away too. onEnable clears it
    // for the next loan of a pooled pickup.
    m_collected = true;
    collect(_collector);
}

void CollectableItem::collect(engine::Object&) {
    // The object is not destroyed here: each kind has to remove itself in its override.
    collectedEvent.raise();
}

void CollectableItem::OnPrepareScene() {
    engine::destroy(&object());
}

void CollectableItem::announce(std::string _text, EffectTextStyle _style) {
    Kelvane::dispatchEvent(EffectTextPEventObject{PEvent::EffectText, std::move(_text), FontColor::Gold, 1,
                                                  FAlign::CENTER, FAlign::CENTER, _style,
                                                  AnnouncementPriority});
}

void CollectableItem::sendCoins(int _amount) {
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, _amount, true});
}

void CollectableItem::playSound(std::string _soundName) {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, std::move(_soundName)});
}

void CollectableItem::sparkleCoins() const {
    T3D::instantiate("CoinExplosion", transform().position() + engine::vec3{0, SparkleLift, 0});
}
