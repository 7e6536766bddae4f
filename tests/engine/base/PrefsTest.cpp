/*
 * Exercises the SQLite-backed preference store on real files: typed reads and writes, failures to
 * open, sync counts, simulated power cuts, damaged files and a process killed while saving. Each
 * test works on prefs.db in its own temporary folder. A store closes when its owning pointer goes,
 * which many tests arrange with an inner scope before they open the file again. Derived fixtures
 * add a shim that counts syncs and can fill the disk, or a manual clock that fixes the time used
 * in file names.
 */
#include "engine/base/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/ManualClock.h"
#include "engine/base/PrefsStore.h"
#include "tests/engine/base/SqliteShim.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, which then holds
        // the name of the created folder.
        std::string pattern = (fs::temp_directory_path() / "lumora-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Log::SetStderrEnabled(false);
        Log::ClearRecent();
    }
    void TearDown() override {
        // The facade may still hold a raw pointer to a store that was local to the test body and
        // is destroyed by now.
        Prefs::SetStore(nullptr);
        Log::SetStderrEnabled(true);
        std::error_code ignored;
        // A test may have taken write permission from the folder, and without it the files inside
        // could not be removed. Errors go to the code instead of being thrown out of TearDown.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    fs::path File() const { return dir_ / "prefs.db"; }

    fs::path dir_;
};

TEST_F(PrefsTest, ValuesSurviveReopening) {
    {
        auto store = PrefsStore::Open(File());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->journalMode(), "wal");
        EXPECT_TRUE(store->SetString("GameData", R"({"user":{"money":5}})"));
        EXPECT_TRUE(store->SetInt("days_playing", 3));
        EXPECT_TRUE(store->SetFloat("volume", 0.2f));
        EXPECT_TRUE(store->SetString("empty", ""));
        // The explicit length keeps the bytes from the NUL on; built from the bare literal, the
        // view would end after "a".
        EXPECT_TRUE(store->SetString("nul", std::string_view("a\0b", 3)));
        EXPECT_TRUE(store->SetInt("days_playing", 4));
        EXPECT_TRUE(store->Save());
    }
    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("GameData"), R"({"user":{"money":5}})");
    EXPECT_EQ(store->GetInt("days_playing"), 4);
    EXPECT_EQ(store->GetFloat("volume"), 0.2f);
    // An empty string is a stored value and not a missing key, so the default is not used.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("nul"), std::string("a\0b", 3));
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(store->GetInt("absent", -1), -1);
    EXPECT_EQ(store->GetFloat("absent", 1.5f), 1.5f);
    store->SetInt("count", 7);
    store->SetFloat("ratio", 2.0f);
    store->SetString("text", "12");
    // Getters do not convert between types: the int 7 is not read as 7.0, nor the text "12" as 12.
    EXPECT_EQ(store->GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("count", "x"), "x");
    EXPECT_EQ(store->GetInt("ratio", -1), -1);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    // A key may change type.
    store->SetString("count", "seven");
    EXPECT_EQ(store->GetString("count"), "seven");
    EXPECT_EQ(store->GetInt("count", -1), -1);
}

TEST_F(PrefsTest, DeletingKeys) {
    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    EXPECT_TRUE(store->DeleteKey("a"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    // Deleting a key that was never stored counts as success.
    EXPECT_TRUE(store->DeleteKey("never-there"));
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_F(PrefsTest, KeysAreDataNotSql) {
    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    // Pasted into a statement, this key would end the literal and drop the table. That "other" can
    // be written and read afterwards shows the table is still there.
    const std::string key = "x'); DROP TABLE prefs; --";
    EXPECT_TRUE(store->SetString(key, "'\"; DELETE FROM prefs"));
    store->SetInt("other", 1);
    EXPECT_EQ(store->GetString(key), "'\"; DELETE FROM prefs");
    EXPECT_EQ(store->GetInt("other"), 1);
    EXPECT_TRUE(store->SetString("", "empty key"));
    EXPECT_EQ(store->GetString(""), "empty key");
}

TEST_F(PrefsTest, BadFilesAreClearErrors) {
    {
        std::ofstream garbage(File());
        garbage << "this is not a preference store, just some text that is long enough to fill "
                   "the header of a database file and more, more, more, more, more.";
    }
    std::string error;
    EXPECT_EQ(PrefsStore::Open(File(), &error), nullptr);
    EXPECT_NE(error.find("prefs.db"), std::string::npos) << error;
    EXPECT_NE(error.find("not a database"), std::string::npos) << error;
    EXPECT_TRUE(Log::RecentContains(LogLevel::Error, "Prefs: cannot use"));
    // The bad file is left as it was for the user to look at.
    EXPECT_GT(fs::file_size(File()), 0u);

    error.clear();
    // The parent folders do not exist, and Open does not create them.
    EXPECT_EQ(PrefsStore::Open(dir_ / "missing" / "folder" / "prefs.db", &error), nullptr);
    EXPECT_NE(error.find("unable to open"), std::string::npos) << error;

    error.clear();
    EXPECT_EQ(PrefsStore::Open(dir_, &error), nullptr);  // a folder, not a file
    EXPECT_FALSE(error.empty());
}

TEST_F(PrefsTest, ReadOnlyFileIsAClearError) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    {
        auto store = PrefsStore::Open(File());
        ASSERT_NE(store, nullptr);
        store->SetInt("a", 1);
    }
    // fs::remove returns false without throwing if closing the store has already removed these.
    // With both gone and the folder not writable, SQLite cannot create them again.
    fs::remove(dir_ / "prefs.db-wal");
    fs::remove(dir_ / "prefs.db-shm");
    fs::permissions(File(), fs::perms::owner_read, fs::perm_options::replace);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    std::string error;
    EXPECT_EQ(PrefsStore::Open(File(), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(PrefsTest, FacadeForwardsToTheInstalledStore) {
    // With no store installed, reads give the default and writes return false and log a warning.
    EXPECT_EQ(Prefs::GetInt("level_reach", 9), 9);
    EXPECT_FALSE(Prefs::SetInt("level_reach", 2));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "no preference store"));

    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    Prefs::SetStore(store.get());
    EXPECT_EQ(Prefs::store(), store.get());
    EXPECT_TRUE(Prefs::SetInt("level_reach", 2));
    EXPECT_TRUE(Prefs::SetFloat("f", 0.5f));
    EXPECT_TRUE(Prefs::SetString("user_guid", "abc"));
    // Reading from the store itself shows that the facade wrote through to it.
    EXPECT_EQ(store->GetInt("level_reach"), 2);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.5f);
    EXPECT_EQ(Prefs::GetString("user_guid"), "abc");
    EXPECT_TRUE(Prefs::HasKey("user_guid"));
    EXPECT_TRUE(Prefs::DeleteKey("user_guid"));
    EXPECT_FALSE(Prefs::HasKey("user_guid"));
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(Prefs::DeleteAll());
    EXPECT_FALSE(Prefs::HasKey("f"));
}

// Gives an empty string if the file cannot be opened.
std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are written out before the call returns.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A value as SQLite stores it: its type name and its bytes.
struct RawValue {
    std::string type;
    std::string bytes;
    friend bool operator==(const RawValue&, const RawValue&) = default;
};

// Reads one value over its own read-only connection, past the store's typed getters. The type is
// needed beside the bytes because the int 42 and the text '42' give the same bytes when cast to
// BLOB. A key without a row comes back as "absent", which is no SQLite type name and so cannot be
// confused with a stored NULL, whose type is "null".
RawValue ReadRaw(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT typeof(value), CAST(value AS BLOB) FROM prefs WHERE key = ?1",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    RawValue raw{"absent", ""};
    if (sqlite3_step(statement) == SQLITE_ROW) {
        raw.type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // SQLite returns a null pointer for NULL and for an empty blob, with a byte count of 0.
        // The bytes are copied here because sqlite3_finalize frees the memory behind them.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 1));
        raw.bytes.assign(bytes ? bytes : "", size_t(sqlite3_column_bytes(statement, 1)));
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return raw;
}

TEST_F(PrefsTest, CopyKeyKeepsTheStoredTypeAndEveryByte) {
    {
        // Opening the store creates the file and the prefs table that the raw INSERT below needs.
        auto store = PrefsStore::Open(File());
        ASSERT_NE(store, nullptr);
    }
    // Values another program (or an older build) may have left under a key.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &db), SQLITE_OK);
    // The blob holds bytes that are not valid UTF-8, and char(0) puts a NUL inside the text, so a
    // copy that went through a C string or a text conversion would change them.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('blob', x'00ff7b2200c3'), ('int', 42), "
                           "('real', 2.5), ('null', NULL), ('text', 'a' || char(0) || 'b')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close_v2(db);

    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    for (const char* key : {"blob", "int", "real", "null", "text"}) {
        SCOPED_TRACE(key);
        // Refilled each round, so a copy that did nothing could not pass on the value left by the
        // round before.
        EXPECT_TRUE(store->SetString("copy", "an older copy"));
        EXPECT_TRUE(store->CopyKey(key, "copy"));
        EXPECT_EQ(ReadRaw(File(), "copy"), ReadRaw(File(), key));
    }
    EXPECT_EQ(ReadRaw(File(), "blob").type, "blob");
    EXPECT_EQ(ReadRaw(File(), "blob").bytes, std::string("\0\xff{\"\0\xc3", 6));
    // A failed copy leaves its target alone: it still holds the value of "text", the last key of
    // the loop.
    EXPECT_FALSE(store->CopyKey("absent", "copy"));
    EXPECT_EQ(ReadRaw(File(), "copy"), ReadRaw(File(), "text"));
}

// The store's files under a shim that counts syncs and keeps what a power cut leaves.
class PrefsSyncTest : public PrefsTest {
protected:
    // As a member of the fixture, the shim exists before the test body opens a store and outlives
    // the stores local to it.
    testing::SqliteShim shim;
};

TEST_F(PrefsSyncTest, ASaveCostsOneSyncOfTheLogFromTheFirstOn) {
    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    for (int save = 0; save < 6; ++save) {
        SCOPED_TRACE(save);
        // Counting restarts each round, which holds the first save after opening to the same
        // single sync as later ones. The value grows by 9000 bytes a round, so the count must not
        // depend on its size.
        shim.ResetCounts();
        // What Database::SaveData asks for: the document, then a flush.
        ASSERT_TRUE(store->SetString("GameData", std::string(20000 + save * 9000, 'a' + save)));
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(shim.logSyncs(), 1);
        // In WAL mode a commit is appended to the log; the main file is written when the log is
        // folded into it.
        EXPECT_EQ(shim.mainSyncs(), 0);
        EXPECT_EQ(shim.syncs(), 1);
    }
}

TEST_F(PrefsSyncTest, TheLogIsFoldedOnceItGrowsPastItsBound) {
    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    shim.ResetCounts();
    // Each save of 64 KB adds about 17 pages to the log.
    const int saves = PrefsStore::kLogFoldPages / 17 + 40;
    for (int save = 0; save < saves; ++save)
        ASSERT_TRUE(
            store->SetString("GameData", std::string(size_t(64) * 1024, char('a' + save % 26))));
    EXPECT_GE(shim.mainSyncs(), 1) << "the log was never folded";
    // Each frame in the log is a 24-byte header and one page of 4096 bytes. The 64 extra frames in
    // the check below leave room for the save that crosses the bound.
    const auto frame = std::uintmax_t(4096 + 24);
    EXPECT_LT(fs::file_size(dir_ / "prefs.db-wal"), (PrefsStore::kLogFoldPages + 64) * frame);
}

TEST_F(PrefsSyncTest, ThePowerCutAfterAnySaveKeepsThatSave) {
    const fs::path cut = dir_ / "cut";
    // Builds a folder holding only what had been synced and opens that copy, while the live store
    // stays open on the original. "none" means the key was lost and "unreadable" that the store
    // would not open, so a failed comparison tells which it was.
    const auto afterPowerCut = [&]() -> std::string {
        fs::remove_all(cut);
        fs::create_directories(cut);
        shim.WriteSyncedFilesTo(cut);
        auto survivor = PrefsStore::Open(cut / "prefs.db");
        return survivor ? survivor->GetString("GameData", "none") : "unreadable";
    };
    std::string value;
    // The second session opens the files that the first one closed. The session number at the end
    // of each value keeps a leftover from session 0 from passing for the same save in session 1.
    for (int session = 0; session < 2; ++session) {
        auto store = PrefsStore::Open(File());
        ASSERT_NE(store, nullptr);
        for (int save = 0; save < 12; ++save) {
            SCOPED_TRACE(::testing::Message() << "session " << session << ", save " << save);
            value = std::string(5000 + save * 7000, char('a' + save)) + std::to_string(session);
            ASSERT_TRUE(store->SetString("GameData", value));
            ASSERT_TRUE(store->Save());
            EXPECT_EQ(afterPowerCut(), value);
            // Folding the log in the middle of the run moves the saves into the main file.
            if (save == 5) {
                ASSERT_TRUE(store->Checkpoint());
                EXPECT_EQ(afterPowerCut(), value);
            }
        }
    }
    // Closing folds the log: the main file alone holds the last save.
    fs::remove_all(cut);
    fs::create_directories(cut);
    // The log is not copied, so a value that was still only in it would be missing from this
    // store.
    fs::copy_file(File(), cut / "prefs.db");
    auto alone = PrefsStore::Open(cut / "prefs.db");
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetString("GameData"), value);
}

TEST_F(PrefsSyncTest, AFullDiskIsNamedAndLosesNothing) {
    {
        auto store = PrefsStore::Open(File());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetString("GameData", "saved before"));
        shim.SetDiskFull(true);
        // The failed write has no partial effect: the earlier value can still be read from the
        // same open store.
        EXPECT_FALSE(store->SetString("GameData", std::string(50000, 'x')));
        EXPECT_NE(store->lastError().find("the disk is full"), std::string::npos)
            << store->lastError();
        // SQLite's own wording is "database or disk is full"; the store's message must name the
        // disk alone.
        EXPECT_EQ(store->lastError().find("database or disk"), std::string::npos);
        EXPECT_EQ(store->GetString("GameData"), "saved before");
    }
    std::string error;
    // Opening fails as well while the disk is full, so the caller learns of it before the first
    // save.
    EXPECT_FALSE(PrefsStore::Open(File(), &error)) << "a store that cannot take a write";
    EXPECT_NE(error.find("the disk is full"), std::string::npos) << error;
    EXPECT_NE(error.find("prefs.db"), std::string::npos) << error;

    shim.SetDiskFull(false);
    auto store = PrefsStore::Open(File(), &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetString("GameData"), "saved before");
    EXPECT_TRUE(store->SetString("GameData", "saved after"));
}

// Damaged files are kept whole under a dated name while a fresh store starts.
class PrefsDamageTest : public PrefsTest {
protected:
    void SetUp() override {
        PrefsTest::SetUp();
        // 2026-03-01 14:22:33 local time.
        clock_.SetUtcNow(*DateTime::TryCreate(2026, 3, 1, 13, 22, 33));
        // 13:22:33 UTC plus one hour is 14:22:33, the time expected in the names of files set
        // aside.
        clock_.SetLocalOffset(TimeSpan::FromHours(1));
        Clock::SetCurrent(&clock_);
    }
    void TearDown() override {
        // Uninstalled while clock_ still exists, so the global pointer does not outlive it.
        Clock::SetCurrent(nullptr);
        PrefsTest::TearDown();
    }

    // A store with a value, closed.
    void WriteStore() {
        auto store = PrefsStore::Open(File());
        ASSERT_NE(store, nullptr);
        // 30000 bytes need more than seven pages of 4096, so halving the file or overwriting its
        // second page hits real content.
        ASSERT_TRUE(store->SetString("GameData", std::string(30000, 's')));
    }

    ManualClock clock_;
};

TEST_F(PrefsDamageTest, ADamagedFileIsSetAsideWithItsCompanionsAndAFreshStoreStarts) {
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    std::string noise(8192, '\0');
    for (char& c : noise)
        c = char(random());
    struct Damage {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Damage> damages = {
        {"random bytes", [&] { WriteBytes(File(), noise); }},
        {"cut in half",
         [&] {
             WriteStore();
             const std::string whole = FileBytes(File());
             WriteBytes(File(), whole.substr(0, whole.size() / 2));
         }},
        {"cut in half, not on a page boundary",
         [&] {
             WriteStore();
             const std::string whole = FileBytes(File());
             // Half of a whole number of 4096-byte pages is a multiple of 2048, so 1000 bytes more
             // can never end on a page boundary.
             WriteBytes(File(), whole.substr(0, whole.size() / 2 + 1000));
         }},
        {"a page overwritten",
         [&] {
             WriteStore();
             std::string bytes = FileBytes(File());
             ASSERT_GT(bytes.size(), 8192u);
             // The first page with the database header stays intact, so the file still looks like
             // a database and the damage shows only when the second page is examined.
             bytes.replace(4096, 4096, noise.substr(0, 4096));
             WriteBytes(File(), bytes);
         }},
    };
    std::vector<fs::path> asides;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        damage.apply();
        // The companions get known text, so they can be recognised under their new names.
        WriteBytes(dir_ / "prefs.db-wal", "the log of the damaged file");
        WriteBytes(dir_ / "prefs.db-shm", "its index");
        const std::string damaged = FileBytes(File());

        // Finding the damage changes nothing: the file and its log stay as they were.
        std::string strictError;
        EXPECT_FALSE(PrefsStore::Open(File(), &strictError));
        EXPECT_EQ(FileBytes(File()), damaged);
        EXPECT_EQ(FileBytes(dir_ / "prefs.db-wal"), "the log of the damaged file");

        // In this mode damage is not reported as a failure: error stays empty, and setAside and
        // notice tell what was moved.
        PrefsStore::Opened opened = PrefsStore::Open(File(), PrefsStore::IfDamaged::SetAside);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        EXPECT_EQ(opened.error, "");
        // The same second twice gets a second name.
        const std::string expected =
            (dir_ / "prefs.db.damaged-20260301-142233").string() +
            (asides.empty() ? "" : "-" + std::to_string(asides.size() + 1));
        // The clock stands still and earlier files keep their names, so the first round expects no
        // suffix, the second "-2" and the third "-3".
        EXPECT_EQ(opened.setAside, fs::path(expected));
        asides.push_back(opened.setAside);
        EXPECT_EQ(FileBytes(opened.setAside), damaged);
        EXPECT_EQ(FileBytes(expected + "-wal"), "the log of the damaged file");
        // SQLite rebuilds its index file whenever it opens one: only its place is kept.
        EXPECT_TRUE(fs::exists(expected + "-shm"));
        EXPECT_NE(opened.notice.find(File().string()), std::string::npos) << opened.notice;
        EXPECT_NE(opened.notice.find(expected), std::string::npos) << opened.notice;
        EXPECT_NE(opened.notice.find("damaged"), std::string::npos) << opened.notice;

        EXPECT_FALSE(opened.store->HasKey("GameData"));
        EXPECT_TRUE(opened.store->SetString("GameData", "fresh"));
        // Closed first, so that the next open has to read the value from the file.
        opened.store.reset();
        auto reopened = PrefsStore::Open(File());
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetString("GameData"), "fresh");
        reopened.reset();
        // Clears the place for the next round, whose WriteStore would otherwise write into this
        // fresh store.
        fs::remove(File());
    }
    for (const fs::path& aside : asides)
        EXPECT_TRUE(fs::exists(aside)) << aside;
}

TEST_F(PrefsDamageTest, OnlyDamageIsSetAside) {
    // A sound store opens as it is.
    WriteStore();
    PrefsStore::Opened sound = PrefsStore::Open(File(), PrefsStore::IfDamaged::SetAside);
    ASSERT_NE(sound.store, nullptr);
    EXPECT_TRUE(sound.setAside.empty());
    EXPECT_TRUE(sound.notice.empty());
    EXPECT_EQ(sound.store->GetString("GameData"), std::string(30000, 's'));
    sound.store.reset();

    // A folder that cannot be reached is not the file's fault: nothing moves.
    PrefsStore::Opened missing =
        PrefsStore::Open(dir_ / "missing" / "prefs.db", PrefsStore::IfDamaged::SetAside);
    EXPECT_EQ(missing.store, nullptr);
    EXPECT_NE(missing.error.find("unable to open"), std::string::npos) << missing.error;
    EXPECT_TRUE(missing.setAside.empty());

    // Root is not bound by permission bits and could open the file for writing.
    if (geteuid() != 0) {
        fs::permissions(File(), fs::perms::owner_read, fs::perm_options::replace);
        PrefsStore::Opened readOnly = PrefsStore::Open(File(), PrefsStore::IfDamaged::SetAside);
        EXPECT_EQ(readOnly.store, nullptr);
        EXPECT_TRUE(readOnly.setAside.empty());
        EXPECT_TRUE(fs::exists(File()));
    }
    int files = 0;
    // Each name containing "damaged" adds one, so 0 shows that none of the opens above moved a
    // file.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_))
        files += entry.path().filename().string().find("damaged") != std::string::npos;
    EXPECT_EQ(files, 0);
}

// A large value spans many pages, so a half-written one would show.
std::string ValueNumber(int n) {
    // The number stands in front, where it can be parsed, and fills the body: 7 gives
    // "value-7:7,7,7," and so on to at least 64 KB. A value pieced together from two writes would
    // not match the text rebuilt from its own number.
    std::string value = "value-" + std::to_string(n) + ":";
    const std::string unit = std::to_string(n) + ",";
    while (value.size() < size_t(64) * 1024)
        value += unit;
    return value;
}

TEST_F(PrefsTest, KillDuringSavesLeavesOneWrittenValue) {
    // Far more writes than the parent waits for, so that the kill lands while the child is still
    // saving.
    constexpr int kWrites = 5000;
    constexpr int kKillAfter = 25;
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    // The fork comes before this test opens a store, because an SQLite connection must not be
    // carried into a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(progress[0]);
        // Has the kernel kill the child if the parent dies first, so no writer is left behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Log::SetStderrEnabled(false);
        auto store = PrefsStore::Open(File());
        // _exit ends the child without running the parent's teardown, which would delete the
        // folder, and without flushing copied buffers. The different codes tell which step failed.
        if (!store) _exit(2);
        for (int i = 0; i < kWrites; ++i) {
            if (!store->SetString("GameData", ValueNumber(i))) _exit(3);
            if (!store->SetInt("counter", i)) _exit(3);
            const char tick = 1;
            // Sent only after both writes returned true, so a tick means that value i and counter
            // i are stored.
            if (write(progress[1], &tick, 1) != 1) _exit(4);
        }
        pause();  // wait to be killed
        _exit(0);
    }
    // If the parent kept this end open, its read would never see the end of the pipe when the
    // child stops early.
    close(progress[1]);
    int acknowledged = 0;
    char tick;
    // read returns 0 once the child has exited, which ends the loop short of the target and fails
    // the assertion below instead of hanging.
    while (acknowledged < kKillAfter && read(progress[0], &tick, 1) == 1)
        ++acknowledged;
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped, its file locks are gone and the store can be opened.
    waitpid(child, &status, 0);
    close(progress[0]);
    ASSERT_EQ(acknowledged, kKillAfter) << "the child stopped early, status " << status;
    // A child that had exited by itself would not have tested a kill.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    const std::string value = store->GetString("GameData");
    const size_t colon = value.find(':');
    ASSERT_NE(colon, std::string::npos) << value.substr(0, 64);
    // "value-" is six characters long, so the digits run from index 6 up to the colon: "value-24:"
    // gives 24.
    const int written = std::atoi(value.substr(6, colon - 6).c_str());
    // Every acknowledged write is durable; at most the one in flight may have landed after.
    EXPECT_GE(written, kKillAfter - 1);
    EXPECT_LT(written, kWrites);
    EXPECT_EQ(value, ValueNumber(written));
    // The counter is a separate write made after the value, so a kill between the two leaves it
    // one behind and never ahead: value 30 with counter 29, for example.
    const int counter = store->GetInt("counter", -1);
    EXPECT_TRUE(counter == written || counter == written - 1) << counter << " vs " << written;
}

}  // namespace
}  // namespace engine
