/*
 * Answers questions about the device from one shared state, where a value set from outside wins
 * over the system's. Memory size and data folder are looked up on first use and then kept, while
 * the real clock is read on each call.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <cmath>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr int KilobytesPerMegabyte = 1024;
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

struct DeviceState {
    std::optional<int> memoryMB;
    std::optional<DateTime> clockStart;
    // How far a started clock has moved on, in nanoseconds: whole frames add up to whole seconds
    // where doubles of 1/60 s would fall just short.
    int64_t clockNanoseconds = 0;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<PlatformKind> platform;
};

DeviceState s;

int readMemoryMB() {
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    long long kilobytes = 0;
    // Reads a name and a number per line and drops the rest, such as the unit. A missing file or a
    // line of another shape ends the loop, and SDL's figure is used instead.
    while (meminfo >> name >> kilobytes) {
        if (name == "MemTotal:") return static_cast<int>(kilobytes / KilobytesPerMegabyte);
        meminfo.ignore(256, '\n');
    }
    return SDL_GetSystemRAM();
}

void makeFolder(const std::filesystem::path& folder) {
    // With an error code the call reports failure without throwing, and a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) log::error("cannot make the data folder {}: {}", folder.string(), error.message());
}

} // namespace

int Device::memoryMB() {
    if (!s.memoryMB) s.memoryMB = readMemoryMB();
    return *s.memoryMB;
}

void Device::setMemoryMB(int megabytes) {
    s.memoryMB = megabytes;
}

DateTime Device::now() {
    // Whole seconds only: 60 steps of 1/60 s round to 16666667 ns each, 1000000020 ns in all,
    // which reads as 1 second.
    if (s.clockStart) return s.clockStart->plusSeconds(s.clockNanoseconds / NanosecondsPerSecond);
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Device::startClock(DateTime start) {
    s.clockStart = start;
    s.clockNanoseconds = 0;
}

void Device::advanceClock(double seconds) {
    // Zero and negative steps are ignored, so a started clock does not run backwards.
    if (s.clockStart && seconds > 0) s.clockNanoseconds += std::llround(seconds * NanosecondsPerSecond);
}

const std::filesystem::path& Device::dataFolder() {
    if (!s.dataFolder) {
        // Creates the folder as a side effect; answers nullptr when the system has none.
        char* path = SDL_GetPrefPath("Kraakel", "kraakel");
        if (path) {
            s.dataFolder = std::filesystem::path(path);
            SDL_free(path);
        } else {
            log::error("the system gives no data folder: {}", SDL_GetError());
            // The empty path is stored too, so a failed lookup is logged once and not tried again
            // until reset.
            s.dataFolder = std::filesystem::path();
        }
    }
    return *s.dataFolder;
}

void Device::setDataFolder(std::filesystem::path folder) {
    // A failure here is only logged; the folder is used as given either way.
    makeFolder(folder);
    s.dataFolder = std::move(folder);
}

PlatformKind Device::platform() {
    // A set kind comes before the compiled one, so platformName follows it as well.
    if (s.platform) return *s.platform;
#ifdef __ANDROID__
    return PlatformKind::Android;
#else
    return PlatformKind::Desktop;
#endif
}

void Device::setPlatform(PlatformKind kind) {
    s.platform = kind;
}

std::string_view Device::platformName() {
    return platform() == PlatformKind::Android ? "android" : "desktop";
}

std::optional<PlatformKind> Device::platformFromName(std::string_view name) {
    if (name == "android") return PlatformKind::Android;
    if (name == "desktop") return PlatformKind::Desktop;
    return std::nullopt;
}

void Device::reset() {
    // Cached lookups go too, so memory and data folder are read from the system again when next
    // asked for.
    s = DeviceState{};
}

} // namespace engine
