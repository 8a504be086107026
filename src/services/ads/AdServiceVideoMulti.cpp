/*
 * Wraps the platform's video-ad network and brackets each video with sound events. showAd notes
 * whether sound was on and turns it off, then the network's answer leads through adResult to
 * onVideoFinished, which undoes just that.
 */
#include "services/ads/AdServiceVideoMulti.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/SaveManager.h"
#include "core/timing/Timer.h"
#include "services/platform/ServicePlatform.h"
#include "services/platform/ServiceSettings.h"

void AdServiceVideoMulti::init() {
    Timer::doThisAndSelfDestruct(LateSetupSeconds, [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (!alive.expired()) lateSetup();
    });
    ServicePlatform::videoAds().initialise(ServiceSettings::get().gameId);
}

void AdServiceVideoMulti::lateSetup() {
    ServicePlatform::videoAds().setDebugMode(false);
}

bool AdServiceVideoMulti::hasAdReady(AdPlacement) {
    return ServicePlatform::videoAds().isReady();
}

void AdServiceVideoMulti::cacheAd(AdPlacement) {}

void AdServiceVideoMulti::showAd(AdPlacement) {
    // This comes before the show call because a network that answers at once would otherwise read
    // a stale sound flag.
    onVideoStarted();
    // The network may answer after this service is gone; then the answer is dropped.
    ServicePlatform::videoAds().show([this, alive = std::weak_ptr<bool>(m_alive)](VideoAdResult result) {
        if (!alive.expired()) adResult(result);
    });
}

void AdServiceVideoMulti::onVideoStarted() {
    wasAudioEnabledWhenVideoStarted = !SaveManager::loadValueBool("AudioMute");
    if (wasAudioEnabledWhenVideoStarted) Kelvane::dispatchEvent(PEventObject(PEvent::ToggleAudioOff));
}

// The result is ignored, so sound returns whatever the outcome. With AudioMute set, neither event
// is sent and the game stays muted.
void AdServiceVideoMulti::adResult(VideoAdResult) {
    onVideoFinished();
}

void AdServiceVideoMulti::onVideoFinished() {
    if (wasAudioEnabledWhenVideoStarted) Kelvane::dispatchEvent(PEventObject(PEvent::ToggleAudioOn));
}
