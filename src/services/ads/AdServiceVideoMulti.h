/// The ad service over the platform's video-ad network: set up with the game's id, ready when the
/// network is, and the game's sound off while a video plays (back on afterwards if it was on).
#pragma once

#include "services/ads/IAdService.h"
#include "services/platform/VideoAdNetwork.h"

#include <memory>

class AdServiceVideoMulti final : public IAdService {
public:
    static constexpr const char* SERVICE_NAME = "VideoAdsMulti";
    static constexpr float LateSetupSeconds = 2;

    std::string getName() const override { return SERVICE_NAME; }
    /// Sets the network up now and switches its debug mode off 2 s later.
    void init() override;
    /// The network's default placement; the placement asked for is not passed on.
    bool hasAdReady(AdPlacement _placement) override;
    /// Nothing: the network loads its adverts by itself.
    void cacheAd(AdPlacement _placement) override;
    void showAd(AdPlacement _placement) override;

    void lateSetup();
    void onVideoStarted();
    void adResult(VideoAdResult _result);
    void onVideoFinished();

    bool wasAudioEnabledWhenVideoStarted = true;

private:
    /// The late set-up runs from a timer that may outlive the service, so it checks first.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
