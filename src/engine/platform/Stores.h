/// The two stores the game keeps: the preferences (the player's progress and settings, file
/// prefs.db) and the engine's own (counters of engine services, file engine.db).
///
/// Until `open` they are stores in memory only, so code that runs before start-up (tests of a
/// single rule) writes and reads as usual and nothing reaches a file.
///
/// One copy of the game saves into a folder at a time: `open` takes a lock on the folder
/// (file kraakel.lock) for as long as the stores stay open. A second copy on the same folder
/// reads what was saved and plays on without ever writing, since whichever copy saved last would
/// wipe out the other's progress; it says so once through `takeNotice`.
#pragma once

#include "engine/platform/KeyValueStore.h"

#include <filesystem>

namespace engine {

class Stores {
public:
    static constexpr const char* PreferencesFile = "prefs.db";
    static constexpr const char* EngineFile = "engine.db";
    static constexpr const char* LockFile = "kraakel.lock";

    /// What the player should hear about saving.
    enum class Notice {
        None,
        OtherCopy,   // another copy of the game holds the folder: nothing here will be saved
        DiskFull,    // saving failed for want of room; it is tried again at every flush
        NotWritable, // the folder or file is read-only; likewise tried again
        Failing,     // saving failed for another reason; likewise tried again
    };

    /// Reads both stores from `folder` (normally `Device::dataFolder()`), replacing any held.
    static void open(const std::filesystem::path& folder);
    /// Back to stores in memory only; unflushed changes are dropped (flush first).
    static void close();
    static bool isOpen();

    static KeyValueStore& preferences();
    static KeyValueStore& engine();
    /// Flushes both; true when both succeeded.
    static bool flushAll();

    /// True when another copy of the game held the folder at `open`: these stores never write.
    static bool sharedWithAnotherCopy();
    /// A notice not yet given: another copy at `open`, or the start of a run of failed flushes
    /// of the preferences (one notice however many flushes fail in a row). None when all is well.
    static Notice takeNotice();
};

} // namespace engine
