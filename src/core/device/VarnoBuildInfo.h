/// What the build says about itself: its number, release and version text (shown on the main
/// menu) and its date. A content file in the resources folder, "VarnoBuildInfo.build.yaml",
/// loaded once and kept for the application's life.
#pragma once

#include "engine/resources/Resource.h"
#include "engine/scene/Fields.h"

#include <memory>
#include <string>
#include <string_view>

class VarnoBuildInfo : public engine::Resource {
public:
    static constexpr std::string_view PREFAB_RESOURCE_PATH = "VarnoBuildInfo";
    static constexpr std::string_view FileEnding = ".build.yaml";

    /// The asset, loaded on first use. A missing asset is logged once and reads as version "1.0".
    static VarnoBuildInfo& getInstance();

    /// `version`, or when it is empty `release` + "." + `build`, which is then kept.
    const std::string& getVersion();
    /// `dateString`, or when it is empty "20xx-xx-xx", which is then kept.
    const std::string& getBuildDateString();
    int getBuild() const { return build; }
    const std::string& getRelease() const { return release; }
    const std::string& getBundleIdentifier() const { return bundleIdentifier; }
    /// `version` = `release` + "." + `build`.
    void updateVersion();
    /// `dateString` = today as "yyyy-MM-dd" in Helsinki, or "Z" + today in UTC when the system
    /// knows no such zone.
    void setDateStampNow();

    void describe(engine::Fields& f) {
        f.add("build", build).add("release", release).add("bundleIdentifier", bundleIdentifier);
        f.add("dateString", dateString).add("version", version);
    }

    int build = 0;
    std::string release;
    std::string bundleIdentifier;
    std::string dateString;
    std::string version = "1.0";

private:
    static inline std::shared_ptr<VarnoBuildInfo> Instance;
};
