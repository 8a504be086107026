/// Hooks for install-attribution and install-tracking services. The game ships with neither, so
/// their start-up does nothing and nothing calls it; the tracking advertiser's id and key are
/// kept in the service settings.
#pragma once

#include "services/platform/ServiceSettings.h"

#include <string>

class VarnoAttribution {
public:
    static void initialize() {}
};

class VarnoInstallTracking {
public:
    static const std::string& advertiserId() { return ServiceSettings::get().advertiserId; }
    static const std::string& advertiserKey() { return ServiceSettings::get().advertiserKey; }
    static void init() {}
};
