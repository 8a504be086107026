/*
 * Runs advert requests through two lists of services, one for rewarded adverts and one for the
 * rest. Set-up starts in awake, continues when the advertising identifier is answered, and
 * publishes the manager only at the end of init; until then the static calls find no instance and
 * do nothing. A request that finds no ready service arms a shared retry timer, which keeps trying
 * until an advert shows or the attempt is cancelled. The disabled flag is static and outlives the
 * manager.
 */
#include "services/ads/VarnoAdManager.h"

#include "core/random/ArrayTools.h"
#include "core/timing/Timer.h"
#include "services/ads/AdServiceVideoMulti.h"
#include "services/platform/ServicePlatform.h"
#include "services/promo/VarnoCrossPromo.h"

#include <algorithm>

// Fail covers ads being off, no manager yet and no ready service. In the last case a retry is
// armed, so an advert may still appear later without the caller being told.
AdDisplayResult VarnoAdManager::show(AdPlacement _placement, AdDisplayResult _preferredResult) {
    VarnoAdManager* manager = Instance();
    if (s_adsDisabled || !manager) return AdDisplayResult::Fail;
    const AdDisplayResult result = manager->displayAndReload(_placement, _preferredResult);
    // Reordering after the request lets the next one meet the services in a new order.
    manager->shufflePriorityList();
    return result;
}

bool VarnoAdManager::hasAnyInterstitialsReady(AdPlacement _placement) {
    VarnoAdManager* manager = Instance();
    return !s_adsDisabled && manager && manager->hasAnyInterstitialReady(_placement);
}

void VarnoAdManager::cacheInterstitials(AdPlacement _placement) {
    VarnoAdManager* manager = Instance();
    if (s_adsDisabled || !manager) return;
    manager->cacheOneInterstitial(_placement);
}

void VarnoAdManager::abortIncomingAdDisplay() {
    if (VarnoAdManager* manager = Instance()) manager->cancelAttemptingToShowAd();
}

void VarnoAdManager::disableAds() {
    if (s_adsDisabled) return;
    abortIncomingAdDisplay();
    s_adsDisabled = true;
}

// With no identifier source installed the platform answers at once, so the whole of init can run
// inside this call.
void VarnoAdManager::awake() {
    engine::Ref<VarnoAdManager> self(this);
    ServicePlatform::requestAdvertisingIdentifier(
        [self](const std::string& id, bool tracking, const std::string& error) {
            // The answer may come after the manager has gone.
            if (VarnoAdManager* manager = self.get())
                manager->onAdvertisingIdentifierReady(id, tracking, error);
        });
}

void VarnoAdManager::onDestroy() {
    // Another manager may have published itself since, and its entry must survive this one's end.
    if (s_instance.get() == this) s_instance = nullptr;
    // The retry callback holds a bare pointer to this manager, so the timer must not outlive it.
    if (Timer* timer = retryTimer()) timer->destroy();
    m_retryTimer = nullptr;
}

// The error text is ignored: set-up goes on even without an identifier, with an empty id and
// tracking off if that is what was answered.
void VarnoAdManager::onAdvertisingIdentifierReady(const std::string& _advertisingId, bool _trackingEnabled,
                                                  const std::string&) {
    advertisingId = _advertisingId;
    trackingEnabled = _trackingEnabled;
    init();
}

void VarnoAdManager::init() {
    if (!ServicePlatform::advertisingSwitchedOn()) {
        disableAds();
        return;
    }
    m_retryTimer = Timer::create();
    m_adServices.clear();
    m_adServicesIncentivized.clear();
    m_lowPriorityProviders.clear();
    m_normalPriorityProviders.clear();
    // Both services are filed as rewarded and normal priority, so each sits in two lists and the
    // low-priority list stays empty.
    loadService<VarnoCrossPromo>(INCENTIVIZED_ADS, NORMAL_PRIORITY);
    loadService<AdServiceVideoMulti>(INCENTIVIZED_ADS, NORMAL_PRIORITY);
    shufflePriorityList();
    for (IAdService* service : m_adServices)
        service->init();
    // Published after the services are initialised, so no static call reaches one that is not set
    // up.
    s_instance = this;
    startRoutine(delayForOneFrame([this] { startCaching(); }));
}

// The lists hold plain pointers; m_owned keeps the services alive.
void VarnoAdManager::file(IAdService& service, bool incentivized, bool lowPriority) {
    if (incentivized) m_adServicesIncentivized.push_back(&service);
    auto& list = lowPriority ? m_lowPriorityProviders : m_normalPriorityProviders;
    if (std::find(list.begin(), list.end(), &service) == list.end()) list.push_back(&service);
}

// Shuffles within each priority group, then joins them with normal before low, so a low-priority
// service never precedes a normal one. The rewarded list is left alone and keeps its load order,
// with VarnoCrossPromo asked first.
void VarnoAdManager::shufflePriorityList() {
    ArrayTools::shuffle(m_lowPriorityProviders);
    ArrayTools::shuffle(m_normalPriorityProviders);
    m_adServices = m_normalPriorityProviders;
    m_adServices.insert(m_adServices.end(), m_lowPriorityProviders.begin(), m_lowPriorityProviders.end());
}

// The same two passes as displayAndReload, but without arming a retry; repeatedTryToShow decides
// that itself.
bool VarnoAdManager::tryToShow(AdPlacement placement, AdDisplayResult preferred) {
    if (preferred == AdDisplayResult::IncentivizedShown &&
        showAdOnFirstAvailableServiceAndReCache(placement, m_adServicesIncentivized,
                                                AdDisplayResult::IncentivizedShown) != AdDisplayResult::Fail)
        return true;
    return showAdOnFirstAvailableServiceAndReCache(placement, m_adServices, AdDisplayResult::NormalShown) !=
           AdDisplayResult::Fail;
}

// A rewarded request that finds nothing falls back to the general list and then answers
// NormalShown, so callers must check the result before granting a reward.
AdDisplayResult VarnoAdManager::displayAndReload(AdPlacement _placement, AdDisplayResult _preferredResult) {
    if (_preferredResult == AdDisplayResult::IncentivizedShown) {
        const AdDisplayResult r = showAdOnFirstAvailableServiceAndReCache(
            _placement, m_adServicesIncentivized, AdDisplayResult::IncentivizedShown);
        if (r != AdDisplayResult::Fail) return r;
    }
    const AdDisplayResult r =
        showAdOnFirstAvailableServiceAndReCache(_placement, m_adServices, AdDisplayResult::NormalShown);
    if (r != AdDisplayResult::Fail) return r;
    armRetry(_placement, _preferredResult);
    return AdDisplayResult::Fail;
}

AdDisplayResult VarnoAdManager::showAdOnFirstAvailableServiceAndReCache(
    AdPlacement _placement, const std::vector<IAdService*>& _serviceList, AdDisplayResult _successCode) {
    // A copy: showing may reach back into the manager.
    const std::vector<IAdService*> services = _serviceList;
    for (IAdService* service : services) {
        if (!service->hasAdReady(_placement)) continue;
        service->showAd(_placement);
        // After a startup advert no further one is loaded for that placement.
        if (_placement != AdPlacement::Startup) service->cacheAd(_placement);
        // The code comes from the caller, as showAd reports nothing back; it says which list
        // served the request, not that the video was watched.
        return _successCode;
    }
    return AdDisplayResult::Fail;
}

// One timer serves every request, and without it, as before init, nothing is armed.
void VarnoAdManager::armRetry(AdPlacement placement, AdDisplayResult preferred) {
    if (Timer* timer = retryTimer())
        timer->setTimer(
            RetrySeconds, [this, placement, preferred] { repeatedTryToShow(placement, preferred); }, false);
}

// Each failure arms the next attempt: three failures in a row mean a fourth try about 3 s after
// the first.
void VarnoAdManager::repeatedTryToShow(AdPlacement _placement, AdDisplayResult _desiredResult) {
    if (tryToShow(_placement, _desiredResult)) {
        if (Timer* timer = retryTimer()) timer->resetClear();
    } else {
        armRetry(_placement, _desiredResult);
    }
}

void VarnoAdManager::cancelAttemptingToShowAd() {
    if (Timer* timer = retryTimer()) timer->resetClear();
}

bool VarnoAdManager::hasAnyInterstitialReady(AdPlacement _placement) {
    if (s_adsDisabled) return false;
    const std::vector<IAdService*> services = m_adServices;
    return std::any_of(services.begin(), services.end(),
                       [_placement](IAdService* service) { return service->hasAdReady(_placement); });
}

void VarnoAdManager::cacheOneInterstitial(AdPlacement _placement) {
    if (s_adsDisabled) return;
    const std::vector<IAdService*> services = m_adServices;
    // Services that already have an advert are skipped, so only the empty ones load.
    for (IAdService* service : services)
        if (!service->hasAdReady(_placement)) service->cacheAd(_placement);
}

void VarnoAdManager::startCaching() {
    // Ads may have been disabled during the frame spent waiting.
    if (!s_adsDisabled) cacheOneInterstitial(DEFAULT_AD_PLACEMENT);
}

// The action is taken by value so that it lives in the coroutine across the wait; a reference
// could dangle by then.
engine::Routine VarnoAdManager::delayForOneFrame(std::function<void()> _delayedAction) {
    co_await engine::nextFrame();
    if (_delayedAction) _delayedAction();
}

// Gives null before init has made the timer, so callers test the result.
Timer* VarnoAdManager::retryTimer() const {
    return dynamic_cast<Timer*>(m_retryTimer.get());
}
