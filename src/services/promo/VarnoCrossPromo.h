/// The house cross-promotion as an ad service: a promo video of another game, shown full screen
/// with a store link, as often as the remote settings allow. Made only by an ad manager whose
/// advertising is switched on.
#pragma once

#include "engine/scene/Ref.h"
#include "services/ads/IAdService.h"

class AdproviderVarnoInternal;
class CrossPromoVideoPlayer;

class VarnoCrossPromo final : public IAdService {
public:
    VarnoCrossPromo() = default;
    ~VarnoCrossPromo() override;
    VarnoCrossPromo(const VarnoCrossPromo&) = delete;
    VarnoCrossPromo& operator=(const VarnoCrossPromo&) = delete;

    std::string getName() const override { return "CrossPromo"; }
    /// Makes the provider from its template; without it the service is never ready.
    void init() override;
    bool hasAdReady(AdPlacement _placement) override;
    void cacheAd(AdPlacement _placement) override;
    /// Opens the player and holds the game's sound until it closes.
    void showAd(AdPlacement _placement) override;
    void onPromoEnd();

    AdproviderVarnoInternal* promoProvide() const;

private:
    engine::Ref<AdproviderVarnoInternal> m_promoProvide;
    engine::Ref<CrossPromoVideoPlayer> m_openPlayer;
};
