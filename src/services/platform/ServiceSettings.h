/// The fixed settings of the services, kept in the content file "Services/ServiceSettings": the
/// game's id on the video-ad network, the install-tracking advertiser's id and key, and where the
/// remote settings are read from. Read once and kept.
#pragma once

#include "engine/scene/Component.h"

#include <string>

class ServiceSettings : public engine::Component {
public:
    static constexpr const char* ResourcePath = "Services/ServiceSettings";

    std::string gameId;
    std::string advertiserId;
    std::string advertiserKey;
    /// The JSON object of the remote settings; empty reads none.
    std::string remoteSettingsAddress;

    /// The settings of the content file; empty values (and one warning) when it is missing.
    static const ServiceSettings& get();

    void describe(engine::Fields& f) override {
        f.add("gameId", gameId)
            .add("advertiserId", advertiserId)
            .add("advertiserKey", advertiserKey)
            .add("remoteSettingsAddress", remoteSettingsAddress);
    }
    std::string contentProblem() const override;
};
