/// An ad service that never has an advert. The ad manager does not load it.
#pragma once

#include "services/ads/IAdService.h"

class AdServiceStubAndroid final : public IAdService {
public:
    static constexpr const char* SERVICE_NAME = "StubAndroid";
    std::string getName() const override { return SERVICE_NAME; }
    void init() override {}
    bool hasAdReady(AdPlacement) override { return false; }
    void cacheAd(AdPlacement) override {}
    void showAd(AdPlacement) override {}
};
