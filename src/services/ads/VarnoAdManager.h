/// Chooses the ad service that shows an advert: callers name a placement and whether they prefer
/// a rewarded advert; the services are asked in a shuffled order, the first ready one shows and
/// is asked to load the next, and when none is ready it tries again once a second until one
/// shows or the attempt is called off.
///
/// The game ships with advertising switched off: the manager's set-up takes the disabled path, no
/// service is made, `show` answers Fail and the queries answer false. Placed in the main scene.
#pragma once

#include "engine/scene/Component.h"
#include "services/ads/IAdService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Timer;

class VarnoAdManager : public engine::Component {
public:
    static constexpr AdPlacement DEFAULT_AD_PLACEMENT = AdPlacement::CoinGift;
    static constexpr bool STANDARD_ADS = false;
    static constexpr bool INCENTIVIZED_ADS = true;
    static constexpr bool NORMAL_PRIORITY = false;
    static constexpr bool LOW_PRIORITY = true;
    static constexpr float RetrySeconds = 1;

    /// The set-up manager; none until the enabled set-up has finished.
    static VarnoAdManager* Instance() { return s_instance.get(); }
    static bool adsDisabled() { return s_adsDisabled; }

    static AdDisplayResult show(AdPlacement _placement, AdDisplayResult _preferredResult);
    static bool hasAnyInterstitialsReady(AdPlacement _placement);
    static void cacheInterstitials(AdPlacement _placement);
    static void abortIncomingAdDisplay();
    static void disableAds();

    void awake() override;
    void onDestroy() override;

    void onAdvertisingIdentifierReady(const std::string& _advertisingId, bool _trackingEnabled,
                                      const std::string& _errorMsg);
    void init();
    /// Makes a service of type T and files it under the given lists; answers it.
    template <class T> T& loadService(bool _isIncentivizedAdSupported, bool _isLowPriority) {
        auto made = std::make_unique<T>();
        T& service = *made;
        m_owned.push_back(std::move(made));
        file(service, _isIncentivizedAdSupported, _isLowPriority);
        return service;
    }
    void shufflePriorityList();
    AdDisplayResult displayAndReload(AdPlacement _placement, AdDisplayResult _preferredResult);
    AdDisplayResult showAdOnFirstAvailableServiceAndReCache(AdPlacement _placement,
                                                            const std::vector<IAdService*>& _serviceList,
                                                            AdDisplayResult _successCode);
    void repeatedTryToShow(AdPlacement _placement, AdDisplayResult _desiredResult);
    void cancelAttemptingToShowAd();
    bool hasAnyInterstitialReady(AdPlacement _placement);
    void cacheOneInterstitial(AdPlacement _placement);
    void startCaching();
    engine::Routine delayForOneFrame(std::function<void()> _delayedAction);

    const std::vector<IAdService*>& adServices() const { return m_adServices; }
    const std::vector<IAdService*>& adServicesIncentivized() const { return m_adServicesIncentivized; }
    Timer* retryTimer() const;

    static inline std::string advertisingId;
    static inline bool trackingEnabled = false;

private:
    void file(IAdService& service, bool incentivized, bool lowPriority);
    /// True when an advert showed.
    bool tryToShow(AdPlacement placement, AdDisplayResult preferred);
    void armRetry(AdPlacement placement, AdDisplayResult preferred);

    static inline engine::Ref<VarnoAdManager> s_instance;
    static inline bool s_adsDisabled = false;

    std::vector<std::unique_ptr<IAdService>> m_owned;
    std::vector<IAdService*> m_adServices;
    std::vector<IAdService*> m_adServicesIncentivized;
    std::vector<IAdService*> m_lowPriorityProviders;
    std::vector<IAdService*> m_normalPriorityProviders;
    engine::Ref<engine::Component> m_retryTimer;
};
