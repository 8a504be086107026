/*
 * Keeps one process-wide pair of key-value stores, together with the folder lock that decides how
 * they may be used. Opening drops the held stores, tries the lock, then builds new stores whose
 * access follows from the outcome; closing returns to memory-only ones. Both pointers are refilled
 * before either call returns, so the accessors dereference them unchecked. Player notices come
 * from the same state, by comparing the preferences' failure count with the count last reported.
 */
#include "engine/platform/Stores.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

/// The lock on a save folder, held while the descriptor stays open (the system lets it go when
/// the process ends, however it ends).
class FolderLock {
public:
    enum class Outcome { Held, TakenByAnother, Unavailable };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome take(const std::filesystem::path& folder) {
        // An flock belongs to one opening of the file, so a descriptor still held here would make
        // a second take of the same folder fail against this very process.
        release();
        const std::filesystem::path file = folder / Stores::LockFile;
        m_descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // A read-only folder may still hold the lock file of an earlier launch.
        if (m_descriptor < 0) m_descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_descriptor < 0) return Outcome::Unavailable;
        int result;
        do {
            // LOCK_NB makes a refusal come back at once as EWOULDBLOCK instead of waiting for the
            // other holder; a call cut short by a signal is repeated.
            result = ::flock(m_descriptor, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result == 0) return Outcome::Held;
        // Read before release, because close may overwrite errno.
        const bool taken = errno == EWOULDBLOCK;
        release();
        return taken ? Outcome::TakenByAnother : Outcome::Unavailable;
    }

    void release() {
        if (m_descriptor >= 0) ::close(m_descriptor);
        m_descriptor = -1;
    }

private:
    int m_descriptor = -1;
};

struct StoresState {
    // The lock goes last, after the stores' own files are closed.
    FolderLock lock;
    // Members are destroyed in reverse order of declaration, so both stores must stay declared
    // below the lock.
    std::unique_ptr<KeyValueStore> preferences = std::make_unique<KeyValueStore>();
    std::unique_ptr<KeyValueStore> engine = std::make_unique<KeyValueStore>();
    bool open = false;
    bool otherCopy = false;
    bool otherCopyTold = false;
    int failureSpellsTold = 0;
};

StoresState& state() {
    static StoresState instance;
    return instance;
}

} // namespace

void Stores::open(const std::filesystem::path& folder) {
    StoresState& s = state();
    // The old stores go before take releases the old lock, so their files are closed while it
    // still covers them.
    s.preferences.reset();
    s.engine.reset();
    const FolderLock::Outcome lock = s.lock.take(folder);
    s.otherCopy = lock == FolderLock::Outcome::TakenByAnother;
    s.otherCopyTold = false;
    s.failureSpellsTold = 0;
    const auto access = s.otherCopy ? KeyValueStore::Access::ReadOnly : KeyValueStore::Access::ReadWrite;
    if (s.otherCopy) {
        log::warning("another copy of the game is using the save folder {}: this one plays on without saving",
                     folder.string());
    }
    s.preferences = std::make_unique<KeyValueStore>(folder / PreferencesFile, access);
    s.engine = std::make_unique<KeyValueStore>(folder / EngineFile, access);
    s.open = true;
}

void Stores::close() {
    StoresState& s = state();
    s.preferences.reset();
    s.engine.reset();
    s.lock.release();
    s.preferences = std::make_unique<KeyValueStore>();
    s.engine = std::make_unique<KeyValueStore>();
    s.open = false;
    s.otherCopy = false;
    s.otherCopyTold = false;
    s.failureSpellsTold = 0;
}

bool Stores::isOpen() {
    return state().open;
}

KeyValueStore& Stores::preferences() {
    return *state().preferences;
}

KeyValueStore& Stores::engine() {
    return *state().engine;
}

bool Stores::flushAll() {
    // Each flush gets its own statement: joined directly by &&, a failed first one would skip the
    // second.
    const bool preferencesSaved = preferences().flush();
    const bool engineSaved = engine().flush();
    return preferencesSaved && engineSaved;
}

bool Stores::sharedWithAnotherCopy() {
    return state().otherCopy;
}

Stores::Notice Stores::takeNotice() {
    StoresState& s = state();
    // While another copy holds the folder, this branch answers every call, so flush failures are
    // not looked at.
    if (s.otherCopy) {
        if (s.otherCopyTold) return Notice::None;
        s.otherCopyTold = true;
        return Notice::OtherCopy;
    }
    const KeyValueStore& store = *s.preferences;
    // With 0 told and a count of 1, this call goes on to report and stores 1; the next call finds
    // 1 equal to 1 and answers None.
    if (store.failureSpells() == s.failureSpellsTold) return Notice::None;
    s.failureSpellsTold = store.failureSpells();
    switch (store.lastFailure()) {
    case KeyValueStore::Failure::None:
        return Notice::None; // failed, and saved again since
    case KeyValueStore::Failure::DiskFull:
        return Notice::DiskFull;
    case KeyValueStore::Failure::NotWritable:
        return Notice::NotWritable;
    default:
        return Notice::Failing;
    }
}

} // namespace engine
