/*
 * Checks how the game data tree is saved to and loaded from a preferences store kept in an SQLite
 * file. Database reaches the store through the static Prefs, which uses whatever SetStore was last
 * given, so the fixture opens a store in a directory of its own and attaches it. SaveData writes
 * the tree as JSON under dataKey. LoadData reads it back and, when the stored value is unreadable
 * or partly bad, keeps the original under backupKey. One test goes around the store and writes to
 * the file with SQLite directly.
 */
#include "game/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/ManualClock.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/GameManager.h"
#include "game/data/GameDataJson.h"

namespace game {
namespace {

using engine::Prefs;

class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest() {
        // The process id and the test name keep tests that run side by side from sharing a file.
        dir_ = std::filesystem::temp_directory_path() /
               ("lumora-gamedata-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a directory left by an interrupted run may already be here.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // A clock moved by hand replaces the real one, so dates taken from it do not shift while a
        // test runs.
        engine::Clock::SetCurrent(&clock_);
        Reopen();
        engine::Log::SetStderrEnabled(false);
        // Recent messages are static state that outlives a test; without this, RecentContains
        // could match a line logged by an earlier one. It comes after Reopen, so messages from
        // opening the store are dropped too.
        engine::Log::ClearRecent();
    }
    ~DatabaseTest() override {
        // Prefs holds a plain pointer, so it is detached before the store is destroyed. The
        // directory is removed last, once the store is gone.
        Prefs::SetStore(nullptr);
        store_.reset();
        engine::Clock::SetCurrent(nullptr);
        engine::Log::SetStderrEnabled(true);
        std::filesystem::remove_all(dir_);
    }

    // A new process reading the same file.
    void Reopen() {
        // The old store is detached and destroyed before the new one opens, so what is read
        // afterwards comes from the file and not from memory.
        Prefs::SetStore(nullptr);
        store_.reset();
        std::string error;
        store_ = engine::PrefsStore::Open(dir_ / "prefs.db", &error);
        // A failed ASSERT returns from this function only; the calling test or constructor carries
        // on.
        ASSERT_TRUE(store_) << error;
        Prefs::SetStore(store_.get());
    }

    engine::ManualClock clock_;
    std::filesystem::path dir_;
    std::unique_ptr<engine::PrefsStore> store_;
};

TEST_F(DatabaseTest, NothingStoredLoadsNothing) {
    EXPECT_FALSE(Database::LoadData().has_value());
    // An empty store does not count as damage, so no backup is made.
    EXPECT_FALSE(Prefs::HasKey(Database::backupKey));
}

TEST_F(DatabaseTest, SavedTreeSurvivesReopeningTheStore) {
    GameData data;
    data.VerifyData();
    data.user.money = 250;
    data.user.sessionPlayed = 3;
    ASSERT_TRUE(Database::SaveData(data));
    EXPECT_EQ(Prefs::GetString(Database::dataKey), GameDataJson::Write(data));

    Reopen();
    std::optional<GameData> loaded = Database::LoadData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->user.money, 250);
    // Comparing the written text of both trees covers all written members in one check.
    EXPECT_EQ(GameDataJson::Write(*loaded), GameDataJson::Write(data));
    EXPECT_FALSE(Prefs::HasKey(Database::backupKey));
}

TEST_F(DatabaseTest, UnreadableDocumentIsKeptUnderTheBackupKey) {
    // Cut off in the middle: neither brace is closed.
    const std::string broken = R"({"user":{"money":12)";
    ASSERT_TRUE(Prefs::SetString(Database::dataKey, broken));

    EXPECT_FALSE(Database::LoadData().has_value());
    EXPECT_EQ(Prefs::GetString(Database::backupKey), broken);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Error, "cannot be read"));

    // The caller starts fresh and saves; the backup stays.
    GameData fresh;
    fresh.VerifyData();
    // Saving replaces the value under dataKey and leaves backupKey alone, so after reopening the
    // fresh tree loads while the broken text is still there.
    ASSERT_TRUE(Database::SaveData(fresh));
    Reopen();
    EXPECT_EQ(Prefs::GetString(Database::backupKey), broken);
    EXPECT_TRUE(Database::LoadData().has_value());
}

TEST_F(DatabaseTest, DocumentWithBadValuesLoadsTheRestAndIsBackedUp) {
    // money has the wrong type and score is good. The load yields 0 and 7, and the full text goes
    // to the backup because the tree no longer holds "many".
    const std::string text = R"({"user":{"money":"many","score":7}})";
    ASSERT_TRUE(Prefs::SetString(Database::dataKey, text));

    std::optional<GameData> loaded = Database::LoadData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->user.money, 0);
    EXPECT_EQ(loaded->user.score, 7);
    EXPECT_EQ(Prefs::GetString(Database::backupKey), text);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "$.user.money"));
}

// The type and bytes SQLite holds under a key of the file.
std::string StoredAs(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    // Opened read-only, so that looking at the file cannot change it.
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Type and bytes together tell apart values that look alike as text: the integer 1219 gives
    // "integer:31323139", while the string '1219' gives "text:31323139".
    sqlite3_prepare_v2(db, "SELECT typeof(value) || ':' || hex(value) FROM prefs WHERE key = ?1",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // Stays when no row is found. It has no colon, so a missing backup cannot equal the
    // description of a stored value.
    std::string stored = "absent";
    // Copied into the string before the statement is finalized, because SQLite's text pointer is
    // not valid after that.
    if (sqlite3_step(statement) == SQLITE_ROW)
        stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return stored;
}

TEST_F(DatabaseTest, AStoredValueThatIsNotTextIsBackedUpExactly) {
    const std::filesystem::path file = dir_ / "prefs.db";
    // What another program or a damaged write may leave under the key.
    for (const char* value : {"x'7b22757365720022'", "x''", "1219", "2.5", "NULL"}) {
        SCOPED_TRACE(value);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
        // The value is spliced in without quotes, so SQLite reads it as a blob, integer, real or
        // NULL literal.
        const std::string sql =
            "INSERT OR REPLACE INTO prefs VALUES ('" + Database::dataKey + "', " + value + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before LoadData, so this second connection is out of the way when the store uses
        // the file.
        sqlite3_close_v2(db);
        // Read back after the insert, so the backup is compared with what SQLite really stored,
        // whatever the column made of the literal.
        const std::string original = StoredAs(file, Database::dataKey);

        EXPECT_FALSE(Database::LoadData().has_value());
        EXPECT_EQ(StoredAs(file, Database::backupKey), original);
        EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "was kept under"));
    }
}

TEST_F(DatabaseTest, SaveWithoutAStoreFails) {
    Prefs::SetStore(nullptr);
    GameData data;
    EXPECT_FALSE(Database::SaveData(data));
}

TEST_F(DatabaseTest, SaveWritesTheGameManagersTree) {
    engine::testing::TestWorld world;
    EXPECT_FALSE(Database::SaveData());  // no manager: nothing to write, and none is made
    EXPECT_FALSE(GameManager::HasInstance());
    EXPECT_FALSE(Prefs::HasKey(Database::dataKey));

    // Adding the component is enough to register the manager; SaveData without arguments then
    // finds its tree through the instance.
    auto* manager = engine::GameObject::Create("manager")->AddComponent<GameManager>();
    ASSERT_TRUE(GameManager::HasInstance());
    manager->data.user.money = 77;
    ASSERT_TRUE(Database::SaveData());
    std::optional<GameData> loaded = Database::LoadData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->user.money, 77);
}

}  // namespace
}  // namespace game
