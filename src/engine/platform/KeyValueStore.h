/// Typed values under text keys that outlive the process: the game's saved progress and settings.
///
/// Values live in memory; reads and writes never touch storage. `flush()` writes every change
/// since the last good flush in one transaction, so a kill at any moment leaves the file holding
/// the last flush or the one before, whole. A flush writes only what changed, so a second copy
/// of the game on the same folder adds its changes instead of wiping the other's (it waits for
/// the other's flush a few seconds, then fails and tries again later). The game itself keeps a
/// second copy from saving at all (see `Stores`), since the last copy to save would win.
///
/// Traps: a key holds one type at a time; reading it as another type answers the missing value.
/// A damaged file (not a store, wrong layout, cut short) is renamed aside as
/// "<file>.damaged-<date>-<time>", never overwritten, and the store starts empty. A failed flush
/// (read-only folder, full disk, busy) logs an error, keeps every value in memory, and the next
/// flush tries again.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// Why the last flush failed, in the terms a player can act on.
    enum class Failure { None, Busy, DiskFull, NotWritable, Other };
    /// `ReadOnly` reads the file and never writes it: flushes fail quietly, a damaged file stays.
    enum class Access { ReadWrite, ReadOnly };

    /// Reads the store in `file` (none yet is fine: it is made at the first flush). An empty path
    /// gives a store in memory only, whose flushes always succeed.
    explicit KeyValueStore(std::filesystem::path file = {}, Access access = Access::ReadWrite);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getInt(std::string_view key, int missing = 0) const;
    float getFloat(std::string_view key, float missing = 0.0f) const;
    std::string getString(std::string_view key, std::string_view missing = {}) const;
    /// The value of any type under `key`; nullptr when there is none. Valid until the next write.
    const Value* find(std::string_view key) const;
    bool hasKey(std::string_view key) const;

    /// Writing a key replaces its value and type.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes the changes since the last good flush; true when storage now holds every value.
    bool flush();
    /// Changes that storage does not hold yet.
    bool hasUnflushedChanges() const;
    /// What the last flush that wrote ran into; None after a good one.
    Failure lastFailure() const;
    /// How many times flushes have begun to fail: once for a whole run of failed flushes.
    int failureSpells() const;

    /// Every key, sorted.
    std::vector<std::string> keys() const;
    size_t size() const;
    /// Empty for a store in memory only.
    const std::filesystem::path& file() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace engine
