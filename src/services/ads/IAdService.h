/// An ad service as the ad manager asks it: a name, set-up, readiness per placement, loading the
/// next advert and showing one. The placements and what a show gave are shared with the callers.
#pragma once

#include <string>

enum class AdPlacement { Default = 0, Startup = 1, CoinGuy = 2, Preroll = 3, CoinGift = 4 };
enum class AdDisplayResult { Fail = -1, NormalShown = 0, IncentivizedShown = 1 };

class IAdService {
public:
    virtual ~IAdService() = default;
    virtual std::string getName() const = 0;
    virtual void init() = 0;
    virtual bool hasAdReady(AdPlacement _placement) = 0;
    virtual void cacheAd(AdPlacement _placement) = 0;
    virtual void showAd(AdPlacement _placement) = 0;
};
