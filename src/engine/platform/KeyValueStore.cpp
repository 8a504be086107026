/*
 * Keeps typed values in a map and mirrors them to one SQLite table. Construction loads the whole
 * file into the map; setters and deletes then touch only the map and note which keys changed.
 * `flush` opens the file if needed, makes the table on a new one, and writes the noted keys in a
 * single transaction. The notes are dropped only after the commit, so a failed flush is repeated
 * whole by the next. SQLite result codes travel up unchanged, and decide whether a file is set
 * aside as damaged or left alone.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <set>
#include <sqlite3.h>
#include <unistd.h>

namespace engine {
namespace {

// Marks a file as one of our stores ("KRKL"), so another program's database is not taken for one.
constexpr int StoreApplicationId = 0x4B524B4C;
// `read` refuses a file with any other number here, and `load` then renames it aside. Raising this
// without a way to read the old layout would lose players their values.
constexpr int StoreLayoutVersion = 1;
// How long a flush waits for another copy of the game to finish its own.
constexpr int BusyTimeoutMilliseconds = 3000;
// The files SQLite keeps beside a database; they move with it when it is set aside.
constexpr const char* CompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// These numbers are the file format, and also the order of the alternatives in
// `KeyValueStore::Value`: `writeChanges` stores the variant's index and `read` casts it back to
// this type. Reordering either one would misread existing files.
enum class StoredType { Int = 0, Float = 1, String = 2 };

/// One prepared statement, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        m_result = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr);
    }
    // Finalising null does nothing, so a statement that failed to prepare is fine here. Copying is
    // off because two owners would finalise the same statement twice.
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return m_result == SQLITE_OK; }
    int result() const { return m_result; }
    sqlite3_stmt* get() const { return m_statement; }
    /// SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return m_result = sqlite3_step(m_statement); }
    // SQLite wants a reset before new values are bound. `m_result` keeps the code of the last
    // step.
    void reset() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_OK;
};

int execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

/// The single number a pragma answers, or nothing.
std::optional<int64_t> pragmaNumber(sqlite3* db, const char* sql, int& result) {
    Statement query(db, sql);
    if (!query.prepared()) {
        result = query.result();
        return std::nullopt;
    }
    result = query.step();
    if (result != SQLITE_ROW) return std::nullopt;
    result = SQLITE_OK;
    return sqlite3_column_int64(query.get(), 0);
}

// Decides whether `load` may rename the file aside. Codes that can pass with time, such as busy or
// an I/O error, are left out, so that a good file is not put away for a short trouble.
bool isDamage(int result) {
    const int primary = result & 0xff;
    // SQLITE_ERROR here means the statements do not fit the file's tables: a wrong layout.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT || primary == SQLITE_MISMATCH;
}

KeyValueStore::Failure classify(sqlite3* db, int result) {
    using Failure = KeyValueStore::Failure;
    // The low byte is the primary code; extended codes add detail above it. SQLITE_IOERR_WRITE is
    // 778, and 778 & 0xff is 10, SQLITE_IOERR.
    const int primary = result & 0xff;
    // A general I/O error says little by itself, so the system's errno helps to tell a full disk
    // from a forbidden write.
    const int systemError = db ? sqlite3_system_errno(db) : 0;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Failure::Busy;
    if (primary == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG)
        return Failure::DiskFull;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
        primary == SQLITE_AUTH || systemError == EACCES || systemError == EPERM || systemError == EROFS)
        return Failure::NotWritable;
    return Failure::Other;
}

std::string describeFailure(sqlite3* db, int result) {
    switch (classify(db, result)) {
    case KeyValueStore::Failure::Busy:
        return "the file is busy: another program is writing it";
    case KeyValueStore::Failure::DiskFull:
        return "the disk is full";
    case KeyValueStore::Failure::NotWritable:
        return fmt::format("the folder or file cannot be written, read-only or not ours ({})",
                           sqlite3_errstr(result));
    default:
        break;
    }
    // The connection's own message is the more precise one; without a connection only the general
    // text for the code is left.
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    return fmt::format("{} ({})", message ? message : "unknown", sqlite3_errstr(result));
}

/// Moves `from` to `to` unless `to` exists; never replaces a file.
bool moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Making a link fails when the new name exists, so the test and the move cannot be split by
    // another program. Between link and unlink the file has both names, and a kill there loses
    // nothing.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    // A file system without hard links: check, then rename.
    std::error_code error;
    if (std::filesystem::exists(to, error)) return false;
    std::filesystem::rename(from, to, error);
    return !error;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    // Joined as text, because `/` would make the suffix a file inside a folder: "a.db" and "-wal"
    // must give "a.db-wal".
    return std::filesystem::path(file.string() + std::string(suffix));
}

/// Renames the file (and any SQLite companions) aside; answers the new name, or empty.
std::filesystem::path setAside(const std::filesystem::path& file) {
    const DateTime now = Device::now();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day,
                                          now.hour, now.minute, now.second);
    constexpr int MostTries = 100;
    for (int attempt = 1; attempt <= MostTries; ++attempt) {
        // The second try within the same second ends in "-2", the third in "-3".
        const std::string suffix =
            attempt == 1 ? fmt::format(".damaged-{}", stamp) : fmt::format(".damaged-{}-{}", stamp, attempt);
        const std::filesystem::path aside = withSuffix(file, suffix);
        std::error_code error;
        // A name also counts as taken when only a companion of it exists, or SQLite could pair
        // that foreign journal with the file moved here.
        bool taken = std::filesystem::exists(aside, error);
        for (const char* companion : CompanionSuffixes)
            taken = taken || std::filesystem::exists(withSuffix(aside, companion), error);
        if (taken || !moveWithoutReplacing(file, aside)) continue;
        // A journal left under the old name could be played back into the new store that the next
        // flush makes there.
        for (const char* companion : CompanionSuffixes) {
            const auto from = withSuffix(file, companion);
            if (std::filesystem::exists(from, error))
                moveWithoutReplacing(from, withSuffix(aside, companion));
        }
        return aside;
    }
    return {};
}

} // namespace

struct KeyValueStore::State {
    std::filesystem::path file;
    // Null whenever no connection is open: before the first flush of a new store, after a failed
    // one, and in a read-only store once it has loaded.
    sqlite3* db = nullptr;
    // `std::less<>` lets a `string_view` be looked up without building a string.
    std::map<std::string, Value, std::less<>> values;
    // Keys written or deleted since the last good flush, and whether everything was deleted.
    std::set<std::string, std::less<>> changed;
    // When set, the next flush empties the table first and then writes the keys in `changed`,
    // which are those touched after the clearing.
    bool clearedAll = false;
    bool readOnly = false;
    bool lastFlushFailed = false;
    KeyValueStore::Failure failure = KeyValueStore::Failure::None;
    // Rises only when a failure follows a good flush or none: fail, fail, good, fail counts 2.
    int failureSpells = 0;
    std::string layoutMismatch; // why `read` refused a file that is SQLite but not ours

    ~State() { close(); }

    // Any `Statement` must be gone by now, since SQLite refuses to close a connection that still
    // has one. Closing null does nothing, so calling this twice is fine.
    void close() {
        sqlite3_close(db);
        db = nullptr;
    }

    void markChanged(std::string_view key) {
        // A store in memory only notes nothing, which is what lets `flush` succeed at once without
        // a path to open.
        if (file.empty()) return;
        changed.emplace(key);
    }

    /// Opens the connection with our settings; an error code when it cannot.
    int open(int flags) {
        int result = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
        if (result == SQLITE_OK) result = sqlite3_busy_timeout(db, BusyTimeoutMilliseconds);
        // A rollback journal with full syncs: a kill or power cut leaves the last flush or the one before.
        if (result == SQLITE_OK) result = execute(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
        // SQLite usually hands back a connection even when opening fails, and it has to be
        // released. Callers then find `db` null.
        if (result != SQLITE_OK) close();
        return result;
    }

    /// Reads every value; on failure the code, and `values` is left empty.
    int read() {
        int result = SQLITE_OK;
        // The first read rolls back a flush that a kill left half done; when that was the file's
        // very first flush, nothing is left: a new, empty store.
        const auto pages = pragmaNumber(db, "PRAGMA page_count", result);
        if (!pages) return result;
        if (*pages == 0) return SQLITE_OK;
        const auto id = pragmaNumber(db, "PRAGMA application_id", result);
        if (!id) return result;
        const auto version = pragmaNumber(db, "PRAGMA user_version", result);
        if (!version) return result;
        if (*id != StoreApplicationId || *version != StoreLayoutVersion) {
            layoutMismatch =
                fmt::format("not a store of this game: application id {:#x}, layout {}", *id, *version);
            return SQLITE_FORMAT;
        }

        {
            // A sound file answers the single row "ok"; otherwise the rows describe what is wrong.
            Statement check(db, "PRAGMA quick_check");
            if (!check.prepared()) return check.result();
            if (check.step() != SQLITE_ROW) return check.result();
            const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            if (!answer || std::string_view(answer) != "ok") return SQLITE_CORRUPT;
        }

        Statement rows(db, "SELECT key, type, value FROM kv");
        if (!rows.prepared()) return rows.result();
        while (rows.step() == SQLITE_ROW) {
            sqlite3_stmt* row = rows.get();
            // One row of an unexpected type refuses the whole file, so a store is loaded complete
            // or not at all.
            if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
                values.clear();
                return SQLITE_MISMATCH;
            }
            // Built with the byte count, so a key holding a zero byte is not cut short.
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(row, 0)));
            const int valueType = sqlite3_column_type(row, 2);
            switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
            case StoredType::Int: {
                // Read as 64 bits so that a number too large for an int is noticed: 3000000000 is
                // above INT_MAX (2147483647) and is refused, not wrapped.
                const int64_t number = sqlite3_column_int64(row, 2);
                if (valueType != SQLITE_INTEGER || number < INT_MIN || number > INT_MAX) {
                    values.clear();
                    return SQLITE_MISMATCH;
                }
                values[std::move(key)] = static_cast<int>(number);
                break;
            }
            case StoredType::Float:
                // SQLite keeps no NaN: it stores NULL for one.
                if (valueType == SQLITE_NULL)
                    values[std::move(key)] = std::nanf("");
                else if (valueType == SQLITE_FLOAT)
                    values[std::move(key)] = static_cast<float>(sqlite3_column_double(row, 2));
                else {
                    values.clear();
                    return SQLITE_MISMATCH;
                }
                break;
            case StoredType::String:
                if (valueType != SQLITE_TEXT) {
                    values.clear();
                    return SQLITE_MISMATCH;
                }
                values[std::move(key)] =
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                                static_cast<size_t>(sqlite3_column_bytes(row, 2)));
                break;
            default:
                values.clear();
                return SQLITE_MISMATCH;
            }
        }
        // The loop also ends on an error; only SQLITE_DONE means that every row was seen.
        if (rows.result() != SQLITE_DONE) {
            values.clear();
            return rows.result();
        }
        return SQLITE_OK;
    }

    void load() {
        std::error_code error;
        // No file, or an empty one (made but never written), holds nothing yet.
        if (!std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0) return;

        // Without SQLITE_OPEN_CREATE, loading never makes a file. NOMUTEX leaves out SQLite's own
        // locking of the connection, so two threads must not use a store at the same time.
        int result = open(readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX
                                   : SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
        if (result == SQLITE_OK) result = read();
        // The values are all in memory by now and nothing will be written. A store that may write
        // keeps its connection for `flush`.
        if (readOnly) close();
        if (result == SQLITE_OK) return;

        // Taken before the close below, because the message comes from the connection.
        // SQLITE_FORMAT is what `read` answers when the header marks are not ours, with its reason
        // in `layoutMismatch`.
        const std::string reason = result == SQLITE_FORMAT ? layoutMismatch : describeFailure(db, result);
        // Closed before any renaming: SQLite must not hold a database open while its name changes.
        close();
        if (readOnly) {
            // Whoever writes the file deals with its damage.
            values.clear();
            log::warning("cannot read the store {}: {}; starting without its values", file.string(), reason);
            return;
        }
        if (!isDamage(result)) {
            // Unreadable for now (busy, no permission): the file may be fine, so it stays as it is.
            log::error("cannot read the store {}: {}; starting without its values", file.string(), reason);
            return;
        }
        const std::filesystem::path aside = setAside(file);
        if (aside.empty()) {
            log::error("the store {} is damaged ({}) and cannot be renamed aside; starting empty",
                       file.string(), reason);
        } else {
            log::warning("the store {} is damaged ({}); kept as {}, starting empty", file.string(), reason,
                         aside.filename().string());
        }
    }

    /// Creates the table on a new file; with the header marks in the same transaction.
    int ensureLayout() {
        int result = SQLITE_OK;
        const auto id = pragmaNumber(db, "PRAGMA application_id", result);
        if (!id) return result;
        if (*id == StoreApplicationId) return SQLITE_OK;
        // Another copy of the game may have made the table between the check above and BEGIN,
        // hence IF NOT EXISTS. The `value` column has no declared type, so SQLite keeps what was
        // bound: 2.0 stays a float, as `read` requires.
        const std::string sql = fmt::format(
            "BEGIN IMMEDIATE;"
            "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
            "WITHOUT ROWID;"
            "PRAGMA application_id={};"
            "PRAGMA user_version={};"
            "COMMIT",
            StoreApplicationId, StoreLayoutVersion);
        result = execute(db, sql.c_str());
        // An error stops the batch midway and can leave the transaction open. If BEGIN itself
        // failed, this fails harmlessly and its code is ignored.
        if (result != SQLITE_OK) execute(db, "ROLLBACK");
        return result;
    }

    int writeChanges() {
        // IMMEDIATE takes the write lock at once, so a busy file shows up here, before any work.
        // There is no transaction to roll back then.
        int result = execute(db, "BEGIN IMMEDIATE");
        if (result != SQLITE_OK) return result;
        if (clearedAll) result = execute(db, "DELETE FROM kv");

        Statement put(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)");
        Statement remove(db, "DELETE FROM kv WHERE key = ?1");
        // Each step runs only while `result` is good, so the first error is the one reported.
        if (result == SQLITE_OK && !put.prepared()) result = put.result();
        if (result == SQLITE_OK && !remove.prepared()) result = remove.result();

        for (auto key = changed.begin(); result == SQLITE_OK && key != changed.end(); ++key) {
            const auto found = values.find(*key);
            // A changed key that is no longer in `values` was deleted. One that was set and
            // deleted between flushes removes no row, which is not an error.
            Statement& statement = found == values.end() ? remove : put;
            sqlite3_stmt* s = statement.get();
            // SQLITE_STATIC makes SQLite use the text in place, uncopied. That holds because
            // neither `changed` nor `values` is altered during the loop.
            sqlite3_bind_text(s, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            if (found != values.end()) {
                const Value& value = found->second;
                sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
                if (const int* i = std::get_if<int>(&value))
                    sqlite3_bind_int(s, 3, *i);
                else if (const float* f = std::get_if<float>(&value))
                    sqlite3_bind_double(s, 3, *f);
                else {
                    const auto& text = std::get<std::string>(value);
                    sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
                }
            }
            result = statement.step() == SQLITE_DONE ? SQLITE_OK : statement.result();
            statement.reset();
        }

        // COMMIT can fail too, for instance on a full disk, and then everything is rolled back.
        // `changed` and `clearedAll` are not touched here; `flush` clears them on success.
        if (result == SQLITE_OK) result = execute(db, "COMMIT");
        if (result != SQLITE_OK) execute(db, "ROLLBACK");
        return result;
    }
};

KeyValueStore::KeyValueStore(std::filesystem::path file, Access access) : m(std::make_unique<State>()) {
    m->file = std::move(file);
    m->readOnly = access == Access::ReadOnly;
    if (!m->file.empty()) m->load();
}

// Defined here, where `State` is complete, as `unique_ptr` needs. It closes the file without
// flushing, so unflushed changes are lost.
KeyValueStore::~KeyValueStore() = default;

int KeyValueStore::getInt(std::string_view key, int missing) const {
    const Value* value = find(key);
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : missing;
}

float KeyValueStore::getFloat(std::string_view key, float missing) const {
    const Value* value = find(key);
    const float* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : missing;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view missing) const {
    const Value* value = find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(missing);
}

const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
    const auto found = m->values.find(key);
    return found == m->values.end() ? nullptr : &found->second;
}

bool KeyValueStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

void KeyValueStore::setInt(std::string_view key, int value) {
    // The key is marked even when the value is the same as before, so the next flush writes it
    // again.
    m->values.insert_or_assign(std::string(key), value);
    m->markChanged(key);
}

void KeyValueStore::setFloat(std::string_view key, float value) {
    m->values.insert_or_assign(std::string(key), value);
    m->markChanged(key);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    m->values.insert_or_assign(std::string(key), std::string(value));
    m->markChanged(key);
}

void KeyValueStore::deleteKey(std::string_view key) {
    const auto found = m->values.find(key);
    // A key that is not there is not marked, so deleting it causes no write.
    if (found == m->values.end()) return;
    m->values.erase(found);
    m->markChanged(key);
}

void KeyValueStore::deleteAll() {
    m->values.clear();
    // Emptying the table covers every earlier change. Clearing and then setting "a" leaves
    // `clearedAll` with just "a" in `changed`: the flush deletes all rows and inserts one.
    m->changed.clear();
    if (!m->file.empty()) m->clearedAll = true;
}

bool KeyValueStore::flush() {
    if (!hasUnflushedChanges()) return true;
    // Answers before the failure fields are touched, so `lastFailure` and `failureSpells` do not
    // count this.
    if (m->readOnly) return false;

    int result = SQLITE_OK;
    // CREATE lets the first flush make the file, though not its folder.
    if (!m->db) result = m->open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    if (result == SQLITE_OK) result = m->ensureLayout();
    if (result == SQLITE_OK) result = m->writeChanges();

    if (result != SQLITE_OK) {
        log::error("cannot save the store {}: {}; the values stay in memory and the next flush tries again",
                   m->file.string(), describeFailure(m->db, result));
        // Both this and the log line ask the connection, so they come before it is closed.
        m->failure = classify(m->db, result);
        // Open afresh next time: the folder may have come back, or changed under us.
        m->close();
        if (!m->lastFlushFailed) ++m->failureSpells;
        m->lastFlushFailed = true;
        return false;
    }
    if (m->lastFlushFailed) log::info("the store {} is saved again", m->file.string());
    m->lastFlushFailed = false;
    m->failure = Failure::None;
    // Reached only once the commit has succeeded; forgetting the changes any earlier would lose
    // them on a failure.
    m->changed.clear();
    m->clearedAll = false;
    return true;
}

bool KeyValueStore::hasUnflushedChanges() const {
    return m->clearedAll || !m->changed.empty();
}

KeyValueStore::Failure KeyValueStore::lastFailure() const {
    return m->failure;
}

int KeyValueStore::failureSpells() const {
    return m->failureSpells;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> names;
    names.reserve(m->values.size());
    for (const auto& [key, value] : m->values)
        names.push_back(key);
    return names;
}

size_t KeyValueStore::size() const {
    return m->values.size();
}

const std::filesystem::path& KeyValueStore::file() const {
    return m->file;
}

} // namespace engine
