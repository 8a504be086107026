/// What the services reach of the platform, in one place: the web, the remote settings, video
/// decoding, the video-ad network, the advertising identifier and the Android API level.
///
/// The shipped game uses the defaults: advertising switched off, no network (every request fails
/// at once), no video, an ad network that is never ready, an empty identifier and the unknown API
/// level. A build or a test that carries the real facilities installs them here before the
/// services start.
#pragma once

#include "engine/net/RemoteSettings.h"
#include "engine/net/WebClient.h"
#include "engine/video/VideoDecoder.h"
#include "services/platform/VideoAdNetwork.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ServicePlatform {
public:
    using RemoteSettingsFactory = std::function<std::unique_ptr<engine::net::RemoteSettings>()>;
    using VideoDecoderFactory = std::function<std::unique_ptr<engine::video::VideoDecoder>()>;
    /// Identifier text, tracking allowed, error text.
    using IdentifierAnswer = std::function<void(const std::string&, bool, const std::string&)>;
    using IdentifierSource = std::function<void(IdentifierAnswer)>;
    static constexpr int UnknownAndroidApiLevel = -666;

    /// Whether this installation may show adverts at all; false in the shipped game.
    static bool advertisingSwitchedOn();
    static void setAdvertisingSwitchedOn(bool on);

    static engine::net::WebClient& web();
    static void setWeb(std::shared_ptr<engine::net::WebClient> client);

    static std::unique_ptr<engine::net::RemoteSettings> makeRemoteSettings();
    static void setRemoteSettings(RemoteSettingsFactory factory);

    static std::unique_ptr<engine::video::VideoDecoder> makeVideoDecoder();
    static void setVideoDecoders(VideoDecoderFactory factory);

    static VideoAdNetwork& videoAds();
    static void setVideoAds(std::shared_ptr<VideoAdNetwork> network);

    /// Asks for the advertising identifier; the answer may come at once or later, on the main thread.
    static void requestAdvertisingIdentifier(IdentifierAnswer answer);
    static void setIdentifierSource(IdentifierSource source);

    /// The platform's API level ("SDK_INT"); the unknown level off Android.
    static int readAndroidApiLevel();
    static void setAndroidApiReader(std::function<int()> reader);

    /// Back to the shipped defaults.
    static void reset();
};
