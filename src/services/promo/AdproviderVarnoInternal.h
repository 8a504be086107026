/// The house cross-promotion's state: counters of shown promos and readiness questions, the
/// remote settings that govern them and the downloaded video. A new remote version resets the
/// counters and the video. The counters live in the engine's own store, not the player's save.
#pragma once

#include "engine/scene/Component.h"

class RemoteSettingsStuff;
class FileLoader;

class AdproviderVarnoInternal : public engine::Component {
public:
    static constexpr const char* ResourcePath = "VarnoCrossPromo";
    static constexpr const char* PlayerTemplate = "PromoVideoRoot";
    static constexpr const char* RequestsKey = "requests";
    static constexpr const char* ViewsKey = "adViews";
    static constexpr const char* SeenKey = "seen";

    int views = 0;
    RemoteSettingsStuff* settingsLoader = nullptr; // components of this object
    FileLoader* fileLoader = nullptr;
    int lastSeenVersion = 0;
    bool autoCacheNewOnConfigChange = false;
    int requestCount = 0;

    void awake() override;
    void onDestroy() override;

    bool hasAdReady();
    void cacheNewAd();
    void showAd();
    void onConfigChanged();

    void describe(engine::Fields& f) override {
        f.add("autoCacheNewOnConfigChange", autoCacheNewOnConfigChange);
    }
};
