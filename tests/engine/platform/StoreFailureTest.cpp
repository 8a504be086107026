/*
 * Puts the key-value stores through what can go wrong on disk: damaged files, flushes that fail, a
 * second copy of the game on the same folder, and a process killed while it writes. The tests
 * share one pattern: bring a real file in a temporary folder into the bad state, run the store on
 * it, then compare the file's bytes, the folder's listing or a freshly opened store with what
 * should be left. Log counters are shared by the whole program, so they are compared with a
 * reading taken just before. The obstacles and the killed child use Linux calls directly.
 */
#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Stores.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <memory>
#include <random>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {

// Directory iteration has no fixed order, so the names are sorted to let callers compare the whole
// list.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

/// A store file with `count` keys, big enough to span several pages.
std::string makeStoreBytes(const std::filesystem::path& file, int count) {
    KeyValueStore store(file);
    for (int i = 0; i < count; ++i)
        store.setString(fmt::format("key{}", i), std::string(40, 'x'));
    EXPECT_TRUE(store.flush());
    // The store is still open here, so the bytes are complete just because the flush before has
    // finished.
    return readFile(file);
}

// SQLite keeps the numbers in its file header with the highest byte first: 0x12345678 is written
// as 12 34 56 78. The caller must make sure that offset + 3 lies inside the string, as indexing
// does not check.
void setBigEndian32(std::string& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// ---- damaged files ----------------------------------------------------------------------------------

struct Damage {
    const char* name;
    // Returns the content of the damaged file. It may build a real store at `scratch` to start
    // from; the test removes that file afterwards.
    std::function<std::string(const std::filesystem::path& scratch)> bytes;
};

// GoogleTest picks this up by its name and argument types, and shows the case's name instead of
// the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsSetAsideUntouchedAndTheStoreStartsEmpty) {
    TempFolder folder;
    const std::string damaged = GetParam().bytes(folder / "scratch.db");
    // The folder listing below must show nothing but the store's own files. Removing a scratch
    // file that was not made is no error.
    std::filesystem::remove(folder / "scratch.db");
    const auto file = folder / "prefs.db";
    writeFile(file, damaged);
    // A clock that stands still makes the set-aside name predictable, 20240305-093000, and puts
    // the second damage further down into the same second.
    Device::startClock(*DateTime::parse("2024-03-05T09:30:00"));

    const size_t warnings = log::count(log::Level::Warning);
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.size(), 0u);
        EXPECT_EQ(log::count(log::Level::Warning), warnings + 1);
        // The list has no prefs.db: after setting the damaged file aside, opening alone makes no
        // new one; the flush below does.
        EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"prefs.db.damaged-20240305-093000"}));
        EXPECT_EQ(readFile(folder / "prefs.db.damaged-20240305-093000"), damaged);

        // The game goes on with a fresh file.
        store.setInt("Coins", 3);
        ASSERT_TRUE(store.flush());
    }
    // This unnamed store is gone at the end of the statement, before the file is overwritten
    // below.
    EXPECT_EQ(KeyValueStore(file).getInt("Coins"), 3);

    // Damaged again in the same second: the first one set aside is kept, the second goes beside it.
    writeFile(file, "not a store either");
    KeyValueStore store(file);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(readFile(folder / "prefs.db.damaged-20240305-093000"), damaged);
    EXPECT_EQ(readFile(folder / "prefs.db.damaged-20240305-093000-2"), "not a store either");
}

// The names become part of the test names, where GoogleTest allows no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Stores, DamagedStore,
    ::testing::Values(Damage{"NotSQLite",
                             [](const auto&) { return std::string("Coins=1250\nHighScore=99\n"); }},
                      Damage{"CutShortMidway",
                             [](const auto& scratch) {
                                 // With 400 keys the half that is left still has a whole header
                                 // but lacks pages the header counts on. The next case cuts inside
                                 // the 100-byte header itself.
                                 std::string bytes = makeStoreBytes(scratch, 400);
                                 bytes.resize(bytes.size() / 2);
                                 return bytes;
                             }},
                      Damage{"CutShortInTheHeader",
                             [](const auto& scratch) { return makeStoreBytes(scratch, 10).substr(0, 60); }},
                      Damage{"AnotherProgramsDatabase",
                             [](const auto& scratch) {
                                 // The application id in the file header (bytes 68..71) names who made it.
                                 std::string bytes = makeStoreBytes(scratch, 10);
                                 // All else in the file stays valid SQLite, so this is caught by
                                 // comparing the id, not by a failed read.
                                 setBigEndian32(bytes, 68, 0x12345678);
                                 return bytes;
                             }},
                      Damage{"UnknownLayoutVersion",
                             [](const auto& scratch) {
                                 // The user version in the file header (bytes 60..63).
                                 std::string bytes = makeStoreBytes(scratch, 10);
                                 // As with the id, SQLite itself opens such a file without
                                 // complaint; the store has to compare the version.
                                 setBigEndian32(bytes, 60, 99);
                                 return bytes;
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreFile, EmptyFileIsANewStoreNotADamagedOne) {
    TempFolder folder;
    // SQLite takes a file of zero bytes for a new, empty database, so there is nothing to set
    // aside.
    writeFile(folder / "prefs.db", "");
    KeyValueStore store(folder / "prefs.db");
    store.setInt("Coins", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"prefs.db"}));
}

// ---- failed flushes ------------------------------------------------------------------------------

/// Root writes into read-only folders anyway; lowering the capability that lets it makes the
/// folder read-only for root as well (for this thread, until put back).
bool setOverrideCapability(bool on) {
    // Process id 0 means the calling thread. Version 3 of this interface splits the sets into two
    // 32-bit halves, hence two data entries; CAP_DAC_OVERRIDE lies in the first.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    // The current sets are read first so that the call below changes this one bit and leaves the
    // others as they are.
    if (syscall(SYS_capget, &header, data) != 0) return false;
    if (on)
        data[0].effective |= 1u << CAP_DAC_OVERRIDE;
    else
        data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    // Just the effective set is lowered. The capability stays in the permitted set, and without
    // that it could not be raised again.
    return syscall(SYS_capset, &header, data) == 0;
}

/// Makes flushes into `folder` fail while it lives.
class Obstacle {
public:
    virtual ~Obstacle() = default;
    /// False when this machine cannot set the obstacle up.
    virtual bool works(const std::filesystem::path& folder) = 0;
};

class ReadOnlyFolder : public Obstacle {
public:
    ~ReadOnlyFolder() override {
        // Raised again only if this object lowered it, so a run without root rights leaves the
        // capabilities alone.
        if (m_loweredCapability) setOverrideCapability(true);
        ::chmod(m_folder.c_str(), 0755);
    }
    bool works(const std::filesystem::path& folder) override {
        m_folder = folder;
        ::chmod(folder.c_str(), 0555);
        if (geteuid() == 0) m_loweredCapability = setOverrideCapability(false);
        const auto probe = folder / "probe";
        // Tries a real write instead of trusting the mode bits. If the file can still be made, the
        // obstacle does not hold and the caller skips the test.
        const bool writable = std::ofstream(probe).good();
        std::filesystem::remove(probe);
        return !writable;
    }

private:
    std::filesystem::path m_folder;
    bool m_loweredCapability = false;
};

// Stands in for a full disk with the limit on file size. The limit holds for the whole process, so
// while this object lives other files cannot grow past it either. A write beyond it raises
// SIGXFSZ, which would end the process; with the signal ignored the write just fails.
class FullDisk : public Obstacle {
public:
    ~FullDisk() override {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, SIG_DFL);
    }
    bool works(const std::filesystem::path&) override {
        // No write may reach past the first 4 KB of any file: the store's journal cannot be written.
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_saved;
        // The hard limit stays as it was, so the destructor may raise the soft one again without
        // special rights.
        small.rlim_cur = 4096;
        return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }

private:
    rlimit m_saved{};
};

struct FlushFailure {
    const char* name;
    // A factory, not a finished object, so that the obstacle is made in the middle of the test and
    // goes away at a chosen point.
    std::function<std::unique_ptr<Obstacle>()> make;
    KeyValueStore::Failure expected;
};

void PrintTo(const FlushFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class FailedFlush : public ::testing::TestWithParam<FlushFailure> {};

TEST_P(FailedFlush, KeepsTheValuesInMemoryAndTheNextFlushSavesThem) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    KeyValueStore store(file);
    store.setInt("Coins", 100);
    ASSERT_TRUE(store.flush());
    // The file's exact bytes, to show later that two failed flushes changed nothing in it.
    const std::string before = readFile(file);

    store.setInt("Coins", 250);
    store.setString("OutfitNow", "cape");
    {
        // Lives to the end of this block, so the checks and the flush after it run with the folder
        // writable again. Skipping returns from the test, and the destructor still runs.
        std::unique_ptr<Obstacle> obstacle = GetParam().make();
        if (!obstacle->works(folder.path())) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
        const size_t errors = log::count(log::Level::Error);
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(log::count(log::Level::Error), errors + 1);
        EXPECT_EQ(store.lastFailure(), GetParam().expected);
        EXPECT_FALSE(store.flush()) << "and again, while the obstacle stays";
        EXPECT_EQ(store.failureSpells(), 1) << "one spell of failures, however many flushes";
        EXPECT_EQ(store.getInt("Coins"), 250);
        EXPECT_EQ(store.getString("OutfitNow"), "cape");
        EXPECT_TRUE(store.hasUnflushedChanges());
    }
    EXPECT_EQ(readFile(file), before) << "a failed flush leaves the file as it was";
    // A second store reads what is on disk, 100, while the first one still holds 250 in memory.
    EXPECT_EQ(KeyValueStore(file).getInt("Coins"), 100);

    // Nothing is set again before this flush: the changes that failed to save are still pending
    // and go out now.
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.hasUnflushedChanges());
    EXPECT_EQ(store.lastFailure(), KeyValueStore::Failure::None);
    KeyValueStore again(file);
    EXPECT_EQ(again.getInt("Coins"), 250);
    EXPECT_EQ(again.getString("OutfitNow"), "cape");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, FailedFlush,
    ::testing::Values(FlushFailure{"ReadOnlyFolder", [] { return std::make_unique<ReadOnlyFolder>(); },
                                   KeyValueStore::Failure::NotWritable},
                      FlushFailure{"FullDisk", [] { return std::make_unique<FullDisk>(); },
                                   KeyValueStore::Failure::DiskFull}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoresNotice, AFailedSaveIsToldOnceForEachSpellOfFailures) {
    TempFolder folder;
    Stores::open(folder.path());
    Stores::preferences().setInt("Coins", 1);
    ASSERT_TRUE(Stores::flushAll());
    EXPECT_EQ(Stores::takeNotice(), Stores::Notice::None);
    // The values are 2 and then 3, which is why the file holds 3 at the end. The successful flush
    // that closes each round ends the spell, so the next failure is told again.
    for (int spell = 1; spell <= 2; ++spell) {
        Stores::preferences().setInt("Coins", 1 + spell);
        {
            ReadOnlyFolder obstacle;
            if (!obstacle.works(folder.path())) GTEST_SKIP() << "cannot make a folder read-only here";
            EXPECT_FALSE(Stores::flushAll());
            EXPECT_EQ(Stores::takeNotice(), Stores::Notice::NotWritable) << "spell " << spell;
            EXPECT_FALSE(Stores::flushAll());
            EXPECT_EQ(Stores::takeNotice(), Stores::Notice::None) << "told once in spell " << spell;
        }
        EXPECT_TRUE(Stores::flushAll());
        EXPECT_EQ(Stores::takeNotice(), Stores::Notice::None);
    }
    Stores::close();
    EXPECT_EQ(KeyValueStore(folder / Stores::PreferencesFile).getInt("Coins"), 3);
}

// ---- a second copy of the game on the same folder ---------------------------------------------

TEST(StoresSecondCopy, ReadsTheSaveSaysSoOnceAndNeverWrites) {
    TempFolder folder;
    {
        KeyValueStore saved(folder / Stores::PreferencesFile);
        saved.setInt("Coins", 500);
        ASSERT_TRUE(saved.flush());
    }
    const std::string before = readFile(folder / Stores::PreferencesFile);
    // The first copy holds the folder as the game does.
    const int first = ::open((folder / Stores::LockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(first, 0);
    // A flock lock belongs to the opened file, not to the process, so this descriptor shuts out a
    // later open of the same file even from here, and one process can play both copies. LOCK_NB
    // fails at once instead of waiting.
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);

    Stores::open(folder.path());
    EXPECT_TRUE(Stores::sharedWithAnotherCopy());
    EXPECT_EQ(Stores::preferences().getInt("Coins"), 500);
    Stores::preferences().setInt("Coins", 5);
    // The engine file does not exist yet, so a write that slipped through would show up as a new
    // file.
    Stores::engine().setInt("promoShown", 1);
    const size_t errors = log::count(log::Level::Error);
    EXPECT_FALSE(Stores::flushAll());
    EXPECT_EQ(log::count(log::Level::Error), errors) << "not saving is expected here, not an error";
    EXPECT_EQ(Stores::takeNotice(), Stores::Notice::OtherCopy);
    EXPECT_EQ(Stores::takeNotice(), Stores::Notice::None) << "said once";
    Stores::close();
    // Compared after the close, so a write while closing would be noticed as well.
    EXPECT_EQ(readFile(folder / Stores::PreferencesFile), before);
    EXPECT_FALSE(std::filesystem::exists(folder / Stores::EngineFile));

    // Once the first copy has gone, the next one saves.
    ::close(first);
    // Closing its one descriptor let go of the lock, so this open can take it.
    Stores::open(folder.path());
    EXPECT_FALSE(Stores::sharedWithAnotherCopy());
    Stores::preferences().setInt("Coins", 600);
    EXPECT_TRUE(Stores::flushAll());
    EXPECT_EQ(Stores::takeNotice(), Stores::Notice::None);
    Stores::close();
    EXPECT_EQ(KeyValueStore(folder / Stores::PreferencesFile).getInt("Coins"), 600);
}

// ---- kills in the middle of a flush -------------------------------------------------------------

constexpr int KeysPerFlush = 300;

/// Flushes generation after generation (every key holding the generation) and reports each one
/// done on the file descriptor `report` (none when negative), until killed.
[[noreturn]] void flushForever(const std::filesystem::path& file, int report) {
    log::setEcho(false);
    KeyValueStore store(file);
    for (int generation = 1;; ++generation) {
        for (int k = 0; k < KeysPerFlush; ++k) {
            store.setInt(fmt::format("n{}", k), generation);
            store.setString(fmt::format("s{}", k), fmt::format("{:-^2000}", generation));
        }
        if (!store.flush()) _exit(2);
        // Reported after the flush has returned, so a number in the pipe is surely saved. A kill
        // between the two leaves a saved generation that was not reported.
        if (report >= 0 && write(report, &generation, sizeof generation) != sizeof generation) _exit(3);
    }
}

/// The generation every key of the file holds; -1 when the keys disagree.
int generationIn(const KeyValueStore& store) {
    if (store.size() == 0) return 0;
    if (store.size() != 2 * KeysPerFlush) return -1;
    const int generation = store.getInt("n0");
    for (int k = 0; k < KeysPerFlush; ++k) {
        if (store.getInt(fmt::format("n{}", k)) != generation) return -1;
        if (store.getString(fmt::format("s{}", k)) != fmt::format("{:-^2000}", generation)) return -1;
    }
    return generation;
}

TEST(StoreFlush, KilledAtAnyMomentTheFileHoldsTheLastOrThePreviousFlushWhole) {
    // Thirty in every test run; the long endurance run asks for a thousand.
    const char* asked = std::getenv("KRAAKEL_STORE_KILLS");
    // Text that is not a number reads as 0 and is raised to 1, so the loop runs at least once.
    const int Kills = asked ? std::max(1, std::atoi(asked)) : 30;
    // The fixed seed repeats the same delays in every run, though where in a flush they land still
    // depends on the machine.
    std::mt19937 random(20240305);
    // A third of the kills land early, in or near the very first flush, which makes the file.
    std::uniform_int_distribution<int> earlyMicroseconds(0, 5'000);
    std::uniform_int_distribution<int> laterMicroseconds(0, 60'000);
    int killedMidFlush = 0;

    for (int kill = 0; kill < Kills; ++kill) {
        TempFolder folder;
        const auto file = folder / "prefs.db";
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            // Does not return, so the child cannot go on into the rest of the test.
            flushForever(file, pipeEnds[1]);
        }
        // The parent must give up its copy of the write end, or the read loop below would wait for
        // ever instead of seeing the end of the pipe.
        close(pipeEnds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(kill % 3 == 0 ? earlyMicroseconds(random) : laterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so it cannot be writing or holding locks when the
        // file is opened below.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the flushing child stopped by itself: " << status;

        int lastDone = 0;
        // What the child wrote stays readable after its death. The loop empties the pipe and keeps
        // the last number; with nothing reported it stays 0.
        for (int generation = 0; read(pipeEnds[0], &generation, sizeof generation) == sizeof generation;)
            lastDone = generation;
        close(pipeEnds[0]);

        // Looked at before the store is opened, because SQLite rolls back from a leftover journal
        // when it next reads the file, and then removes it.
        const bool journalLeft = std::filesystem::exists(folder / "prefs.db-journal");
        killedMidFlush += journalLeft;
        KeyValueStore store(file);
        const int found = generationIn(store);
        // If 4 was the last reported, the file holds 4 when flush 5 was cut off, or 5 when it was
        // finished but not yet reported. A mix gives -1 and fails.
        EXPECT_TRUE(found == lastDone || found == lastDone + 1)
            << "kill " << kill << ": found generation " << found << " after " << lastDone << " were done";
        for (const std::string& name : filesIn(folder.path()))
            EXPECT_EQ(name.find("damaged"), std::string::npos)
                << "kill " << kill << " set " << name << " aside";
    }
    // The timings should catch some flushes half done; report how many did.
    RecordProperty("KilledMidFlush", killedMidFlush);
    std::printf("%d of %d kills left a flush half done\n", killedMidFlush, Kills);
}

TEST(StoreFlush, KilledInTheVeryFirstFlushTheFileOpensAsANewStore) {
    // Kill the moment the first flush starts writing the file, until a kill lands before that
    // flush is done (its journal is still there): the file then has bytes, but no store yet.
    constexpr int MostTries = 50;
    for (int attempt = 0; attempt < MostTries; ++attempt) {
        TempFolder folder;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) flushForever(folder / "prefs.db", -1);
        std::error_code ignored;
        // Spins without sleeping so that the kill follows the first bytes closely. A file not
        // there yet sets the error code, which keeps the loop going just as size 0 does.
        while (std::filesystem::file_size(folder / "prefs.db", ignored) == 0 || ignored) {
        }
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // No journal means that the kill missed the flush; the next try starts over with a new
        // folder and child.
        if (!std::filesystem::exists(folder / "prefs.db-journal")) continue;

        KeyValueStore store(folder / "prefs.db");
        EXPECT_EQ(store.size(), 0u);
        store.setInt("Coins", 1);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"prefs.db"})) << "nothing set aside";
        return;
    }
    // Where the kill lands is a matter of timing, so missing every time says nothing about the
    // store and is no failure.
    GTEST_SKIP() << "no kill landed inside the first flush in " << MostTries << " tries";
}

} // namespace
