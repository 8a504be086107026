/// Facts about the device the game runs on: its memory, the wall clock, the data folder and the
/// kind of platform. Each can be set from outside, so the drive tool and tests run the game as on
/// any device, on any date.
#pragma once

#include "engine/platform/DateTime.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

enum class PlatformKind { Desktop, Android };

class Device {
public:
    /// Physical memory in MB (MemTotal of /proc/meminfo), unless set.
    static int memoryMB();
    static void setMemoryMB(int megabytes);

    /// The local wall clock, unless a clock was started with `startClock`.
    static DateTime now();
    /// From now on the wall clock reads `start`, and moves only by `advanceClock`.
    static void startClock(DateTime start);
    /// Moves a started clock on (the drive tool: by each frame's time); nothing for the real one.
    static void advanceClock(double seconds);

    /// Where the stores live: the system's folder for this game's data (created when missing),
    /// unless set. Empty when the system gives none.
    static const std::filesystem::path& dataFolder();
    /// Uses `folder` instead (`--save-dir`), creating it when missing.
    static void setDataFolder(std::filesystem::path folder);

    /// Android on a phone, Desktop elsewhere, unless set.
    static PlatformKind platform();
    static void setPlatform(PlatformKind kind);
    /// "android" or "desktop".
    static std::string_view platformName();
    /// The kind of that name; nothing for another text.
    static std::optional<PlatformKind> platformFromName(std::string_view name);

    /// Forgets everything set (tests).
    static void reset();
};

} // namespace engine
