/// Puts the real web client, the remote settings read from JSON and the video decoder into the
/// services' platform. Only for a program that links `engine_net` and `engine_video` (the shipped
/// game links neither, as its advertising is off): include this header there, nowhere in the game.
#pragma once

#include "engine/net/CurlWebClient.h"
#include "engine/net/JsonRemoteSettings.h"
#include "engine/video/FfmpegVideoDecoder.h"
#include "services/platform/ServicePlatform.h"

#include <memory>
#include <string>

/// `remoteSettingsAddress` is where the JSON object of the remote settings is read from.
inline void installOnlineServices(const std::string& remoteSettingsAddress,
                                  engine::net::CurlWebClient::Options options = {}) {
    auto web = std::make_shared<engine::net::CurlWebClient>(options);
    ServicePlatform::setWeb(web);
    ServicePlatform::setRemoteSettings([web, remoteSettingsAddress] {
        return std::make_unique<engine::net::JsonRemoteSettings>(web, remoteSettingsAddress);
    });
    ServicePlatform::setVideoDecoders([] { return std::make_unique<engine::video::FfmpegVideoDecoder>(); });
}
