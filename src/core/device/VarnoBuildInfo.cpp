/*
 * Loads the build data once into a shared instance and fills in its version and date texts on
 * demand. The date stamp tries a named time zone first and falls back to UTC, marked by a prefix.
 */
#include "core/device/VarnoBuildInfo.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

namespace {

constexpr const char* DateZone = "Europe/Helsinki";
constexpr const char* ZoneFolder = "/usr/share/zoneinfo";

std::string yearMonthDay(const std::tm& t) {
    // Ten characters and the terminator fit for four-digit years.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &t);
    return text;
}

/// Today in `zone` as the system's zone data tells it; none when the system lacks the zone.
std::optional<std::string> todayIn(const char* zone, std::time_t now) {
    // Checked first because tzset() reports no error for an unknown zone, and the result would
    // pass for local time.
    if (!std::filesystem::exists(std::filesystem::path(ZoneFolder) / zone)) return std::nullopt;
    // The C library converts only through TZ; set it for this call and put it back.
    const char* previous = std::getenv("TZ");
    // Copied because the setenv() below may invalidate the pointer that getenv() returned.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("TZ", zone, 1);
    tzset();
    std::tm local{};
    localtime_r(&now, &local);
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // Makes the C library take up the restored value; otherwise later conversions could stay in
    // the borrowed zone.
    tzset();
    return yearMonthDay(local);
}

} // namespace

VarnoBuildInfo& VarnoBuildInfo::getInstance() {
    if (!Instance) Instance = engine::Resources::load<VarnoBuildInfo>(PREFAB_RESOURCE_PATH);
    if (!Instance) {
        engine::log::error("no build information at '{}{}'", PREFAB_RESOURCE_PATH, FileEnding);
        // Keeping a default object means later calls neither retry the load nor log again.
        Instance = std::make_shared<VarnoBuildInfo>();
    }
    return *Instance;
}

const std::string& VarnoBuildInfo::getVersion() {
    // The default "1.0" is not empty, so this runs only after the text was cleared or loaded
    // empty. Release "1.2" with build 34 then gives "1.2.34".
    if (version.empty()) updateVersion();
    return version;
}

const std::string& VarnoBuildInfo::getBuildDateString() {
    if (dateString.empty()) dateString = "20xx-xx-xx";
    return dateString;
}

void VarnoBuildInfo::updateVersion() {
    version = release + "." + std::to_string(build);
}

void VarnoBuildInfo::setDateStampNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    if (const auto today = todayIn(DateZone, now)) {
        dateString = *today;
        return;
    }
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The prefix tells a UTC date from a zone date, as the two can differ by a day around
    // midnight.
    dateString = "Z" + yearMonthDay(utc);
}
