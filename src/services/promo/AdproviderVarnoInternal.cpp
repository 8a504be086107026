/*
 * Decides whether a promo may be shown and counts the questions and views. awake() adds the
 * settings and download components and reads the counters back from the store; when the settings
 * arrive with another version, the counters go to zero and the video is deleted. cacheNewAd()
 * fetches a video, hasAdReady() applies the limits, and showAd() counts a view and opens the
 * player.
 */
#include "services/promo/AdproviderVarnoInternal.h"

#include "engine/platform/Stores.h"
#include "engine/scene/World.h"
#include "services/promo/CrossPromoVideoPlayer.h"
#include "services/promo/FileLoader.h"
#include "services/promo/RemoteSettingsStuff.h"

#include <cstdint>

void AdproviderVarnoInternal::awake() {
    settingsLoader = object().addComponent<RemoteSettingsStuff>();
    fileLoader = object().addComponent<FileLoader>();
    settingsLoader->configChangedEvent.add(this, &AdproviderVarnoInternal::onConfigChanged);
    const engine::KeyValueStore& store = engine::Stores::engine();
    requestCount = store.getInt(RequestsKey);
    views = store.getInt(ViewsKey);
    lastSeenVersion = store.getInt(SeenKey);
    if (object().transform().parent() == nullptr) engine::World::current().keepAcrossLoads(object());
}

void AdproviderVarnoInternal::onDestroy() {
    if (settingsLoader)
        settingsLoader->configChangedEvent.remove(this, &AdproviderVarnoInternal::onConfigChanged);
}

void AdproviderVarnoInternal::onConfigChanged() {
    // The version is stored, so an unchanged one keeps counters and video across restarts. The
    // test is for difference, not for a higher number, so going back to a lower version resets
    // them too.
    if (lastSeenVersion == settingsLoader->version) return;
    engine::KeyValueStore& store = engine::Stores::engine();
    lastSeenVersion = settingsLoader->version;
    store.setInt(SeenKey, lastSeenVersion);
    views = 0;
    store.setInt(ViewsKey, 0);
    requestCount = 0;
    store.setInt(RequestsKey, 0);
    fileLoader->clearFile();
    if (autoCacheNewOnConfigChange) cacheNewAd();
}

void AdproviderVarnoInternal::cacheNewAd() {
    // One video is kept at a time: a stored file blocks a new download until clearFile() removes
    // it.
    if (fileLoader->hasFileLoaded() || !settingsLoader->loaded) return;
    fileLoader->loadData(settingsLoader->adLoadUrl);
}

bool AdproviderVarnoInternal::hasAdReady() {
    if (views >= settingsLoader->maxViews || !settingsLoader->adEnabled || !fileLoader->hasFileLoaded())
        return false;
    // Asking has a side effect, as a question that passes the checks above is counted and stored.
    // With skipAdsMod 2 the period is 3: counts 1 and 2 answer false, count 3 answers true.
    requestCount += 1;
    engine::Stores::engine().setInt(RequestsKey, requestCount);
    // In 64 bits: a remote skip of INT_MAX must not wrap the period round to a negative one.
    return requestCount % (static_cast<int64_t>(settingsLoader->skipAdsMod) + 1) == 0;
}

void AdproviderVarnoInternal::showAd() {
    views += 1;
    engine::Stores::engine().setInt(ViewsKey, views);
    engine::Stores::engine().flush();
    CrossPromoVideoPlayer::showPlayer(PlayerTemplate, fileLoader->mediaPath(), settingsLoader->storeUrl);
}
