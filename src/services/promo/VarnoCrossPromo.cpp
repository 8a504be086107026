/*
 * Passes the ad service's calls to a provider made in init() and holds the game's sound while a
 * promo is open. showAd() suspends the audio and subscribes to the player's closing, and
 * onPromoEnd() resumes it. Without a provider the readiness answer is false and the other calls do
 * nothing. The placement is ignored, so all placements share one video and one set of counters.
 */
#include "services/promo/VarnoCrossPromo.h"

#include "core/resources/ResourcesHelper.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "services/promo/AdproviderVarnoInternal.h"
#include "services/promo/CrossPromoVideoPlayer.h"

namespace {

void holdGameSound(bool hold) {
    if (auto* audio = engine::World::current().system<engine::AudioSystem>()) audio->suspend(hold);
}

} // namespace

void VarnoCrossPromo::init() {
    engine::Object* made = ResourcesHelper::LoadAndInstantiate(AdproviderVarnoInternal::ResourcePath);
    // A template that cannot be made, or that lacks the component, leaves this null, which the
    // calls below check for.
    m_promoProvide = made ? made->getComponent<AdproviderVarnoInternal>() : nullptr;
}

AdproviderVarnoInternal* VarnoCrossPromo::promoProvide() const {
    return m_promoProvide.get();
}

bool VarnoCrossPromo::hasAdReady(AdPlacement) {
    AdproviderVarnoInternal* provider = promoProvide();
    return provider && provider->hasAdReady();
}

void VarnoCrossPromo::cacheAd(AdPlacement) {
    if (AdproviderVarnoInternal* provider = promoProvide()) provider->cacheNewAd();
}

void VarnoCrossPromo::showAd(AdPlacement) {
    AdproviderVarnoInternal* provider = promoProvide();
    if (!provider) return;
    provider->showAd();
    holdGameSound(true);
    // The provider does not pass on the player it opened, so it is looked up here. A failed
    // showPlayer() leaves no instance, so null means that nothing opened.
    if (CrossPromoVideoPlayer* player = CrossPromoVideoPlayer::instance()) {
        player->promoClosedEvent.add(this, &VarnoCrossPromo::onPromoEnd);
        // Remembered so that the destructor can unsubscribe from this same player.
        m_openPlayer = player;
    } else {
        holdGameSound(false); // no player came up, so nothing would ever let the sound go
    }
}

void VarnoCrossPromo::onPromoEnd() {
    m_openPlayer = nullptr;
    holdGameSound(false);
}

VarnoCrossPromo::~VarnoCrossPromo() {
    // The service is no scene object, so the player's event cannot skip it once it has gone.
    if (CrossPromoVideoPlayer* player = m_openPlayer.get())
        player->promoClosedEvent.remove(this, &VarnoCrossPromo::onPromoEnd);
}
