/*
 * Holds the replaceable parts that the services get from their platform, in one static record
 * behind static getters and setters. A part that was never set, or was set to nothing, falls back
 * to an offline or empty version, so callers need no null checks.
 */
#include "services/platform/ServicePlatform.h"

namespace {

// web and videoAds must never be null, as their getters dereference them; the factories and
// readers may be empty and are tested at each call.
struct Installed {
    bool advertising = false;
    std::shared_ptr<engine::net::WebClient> web = std::make_shared<engine::net::OfflineWebClient>();
    ServicePlatform::RemoteSettingsFactory remoteSettings;
    ServicePlatform::VideoDecoderFactory videoDecoders;
    std::shared_ptr<VideoAdNetwork> videoAds = std::make_shared<NoVideoAdNetwork>();
    ServicePlatform::IdentifierSource identifier;
    std::function<int()> androidApi;
};

// Built on first use, so a setter may run even during static initialisation elsewhere.
Installed& installed() {
    static Installed s;
    return s;
}

} // namespace

// The ad manager reads this once, in its init, so a later change does not reach a manager already
// set up.
bool ServicePlatform::advertisingSwitchedOn() {
    return installed().advertising;
}
void ServicePlatform::setAdvertisingSwitchedOn(bool on) {
    installed().advertising = on;
}

engine::net::WebClient& ServicePlatform::web() {
    return *installed().web;
}
void ServicePlatform::setWeb(std::shared_ptr<engine::net::WebClient> client) {
    // Replacing the client can end the old one, so a reference from web() should not be kept
    // across this call.
    installed().web = client ? std::move(client) : std::make_shared<engine::net::OfflineWebClient>();
}

// Every call makes a new object, which the caller owns.
std::unique_ptr<engine::net::RemoteSettings> ServicePlatform::makeRemoteSettings() {
    if (installed().remoteSettings) return installed().remoteSettings();
    return std::make_unique<engine::net::OfflineRemoteSettings>();
}
void ServicePlatform::setRemoteSettings(RemoteSettingsFactory factory) {
    installed().remoteSettings = std::move(factory);
}

std::unique_ptr<engine::video::VideoDecoder> ServicePlatform::makeVideoDecoder() {
    if (installed().videoDecoders) return installed().videoDecoders();
    return std::make_unique<engine::video::NoVideoDecoder>();
}
void ServicePlatform::setVideoDecoders(VideoDecoderFactory factory) {
    installed().videoDecoders = std::move(factory);
}

VideoAdNetwork& ServicePlatform::videoAds() {
    return *installed().videoAds;
}
void ServicePlatform::setVideoAds(std::shared_ptr<VideoAdNetwork> network) {
    installed().videoAds = network ? std::move(network) : std::make_shared<NoVideoAdNetwork>();
}

// An installed source may answer later, but the fallback answers before this call returns, so the
// caller must be ready for either.
void ServicePlatform::requestAdvertisingIdentifier(IdentifierAnswer answer) {
    if (!answer) return;
    if (installed().identifier) {
        installed().identifier(std::move(answer));
        return;
    }
    answer({}, false, "this platform has no advertising identifier");
}
void ServicePlatform::setIdentifierSource(IdentifierSource source) {
    installed().identifier = std::move(source);
}

int ServicePlatform::readAndroidApiLevel() {
    return installed().androidApi ? installed().androidApi() : UnknownAndroidApiLevel;
}
void ServicePlatform::setAndroidApiReader(std::function<int()> reader) {
    installed().androidApi = std::move(reader);
}

void ServicePlatform::reset() {
    // Assigning a fresh record restores every default at once, and drops the old client and ad
    // network unless someone else still shares them.
    installed() = Installed{};
}
