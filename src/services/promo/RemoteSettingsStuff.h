/// The remote settings of the house cross-promotion: whether it is on, where its video and store
/// page are, a version, the view limit and the skip rule. Fetched once, right at creation; the
/// values are copied when the answer comes and `configChangedEvent` is raised, also after a failed
/// fetch (with the defaults).
#pragma once

#include "engine/base/Signal.h"
#include "engine/net/RemoteSettings.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

class RemoteSettingsStuff : public engine::Component {
public:
    static constexpr const char* PLATFORM_PREFIX = "android";

    engine::Signal<> configChangedEvent;

    int version = 0;
    std::string adLoadUrl;
    int maxViews = 0;
    bool adEnabled = false;
    std::string storeUrl;
    /// Only every (skipAdsMod + 1)-th eligible readiness question succeeds; never below 0.
    int skipAdsMod = 0;
    bool loaded = false;

    void awake() override;
    void update() override;

    void ApplyRemoteSettings();
    void onSettingsLoaded();

private:
    std::unique_ptr<engine::net::RemoteSettings> m_service;
};
