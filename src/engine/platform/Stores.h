/// The two stores the game keeps: the preferences (the player's progress and settings, file
/// prefs.db) and the engine's own (counters of engine services, file engine.db).
///
/// Until `open` they are stores in memory only, so code that runs before start-up (tests of a
/// single rule) writes and reads as usual and nothing reaches a file.
#pragma once

#include "engine/platform/KeyValueStore.h"

#include <filesystem>

namespace engine {

class Stores {
public:
    static constexpr const char* PreferencesFile = "prefs.db";
    static constexpr const char* EngineFile = "engine.db";

    /// Reads both stores from `folder` (normally `Device::dataFolder()`), replacing any held.
    static void open(const std::filesystem::path& folder);
    /// Back to stores in memory only; unflushed changes are dropped (flush first).
    static void close();
    static bool isOpen();

    static KeyValueStore& preferences();
    static KeyValueStore& engine();
    /// Flushes both; true when both succeeded.
    static bool flushAll();
};

} // namespace engine
