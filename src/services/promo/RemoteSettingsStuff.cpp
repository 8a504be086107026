/*
 * Turns the remote answer into plain fields that the promo provider reads. awake() makes the
 * service and starts the fetch, update() polls the service, and the fetch's callback fills the
 * fields and raises configChangedEvent.
 */
#include "services/promo/RemoteSettingsStuff.h"

#include "engine/base/Log.h"
#include "services/platform/ServicePlatform.h"

#include <algorithm>
#include <string>

void RemoteSettingsStuff::awake() {
    m_service = ServicePlatform::makeRemoteSettings();
    // The answer may come after this component has gone; the reference then gives null and the
    // answer is dropped.
    engine::Ref<RemoteSettingsStuff> self(this);
    m_service->fetch([self] {
        if (RemoteSettingsStuff* settings = self.get()) settings->ApplyRemoteSettings();
    });
}

void RemoteSettingsStuff::update() {
    if (m_service) m_service->poll();
}

void RemoteSettingsStuff::ApplyRemoteSettings() {
    onSettingsLoaded();
}

void RemoteSettingsStuff::onSettingsLoaded() {
    const std::string prefix = PLATFORM_PREFIX;
    // The prefix makes keys such as "androidEnabled"; the video address, view limit and skip count
    // are read without it.
    adEnabled = m_service->getBool(prefix + "Enabled", false);
    adLoadUrl = m_service->getString("addLoadUrl", "");
    storeUrl = m_service->getString(prefix + "StoreUrl", "");
    version = m_service->getInt(prefix + "Version", 0);
    maxViews = m_service->getInt("maxViews", 0);
    // A negative skip would make the rule divide by zero or less: it counts as no skipping.
    skipAdsMod = std::max(0, m_service->getInt("skipRequest", 0));
    engine::log::info("loaded {} target url {}", adEnabled ? "True" : "False", adLoadUrl);
    // Set before the event, because a listener may call cacheNewAd(), which does nothing while
    // this is false.
    loaded = true;
    configChangedEvent.raise();
}
