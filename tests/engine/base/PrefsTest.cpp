#include "engine/base/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/PrefsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumora-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Log::SetStderrEnabled(false);
        Log::ClearRecent();
    }
    void TearDown() override {
        Prefs::SetStore(nullptr);
        Log::SetStderrEnabled(true);
        std::error_code ignored;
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
        EXPECT_TRUE(store->SetString("nul", std::string_view("a\0b", 3)));
        EXPECT_TRUE(store->SetInt("days_playing", 4));
        EXPECT_TRUE(store->Save());
    }
    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("GameData"), R"({"user":{"money":5}})");
    EXPECT_EQ(store->GetInt("days_playing"), 4);
    EXPECT_EQ(store->GetFloat("volume"), 0.2f);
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
    EXPECT_TRUE(store->DeleteKey("never-there"));
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_F(PrefsTest, KeysAreDataNotSql) {
    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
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
    fs::remove(dir_ / "prefs.db-wal");
    fs::remove(dir_ / "prefs.db-shm");
    fs::permissions(File(), fs::perms::owner_read, fs::perm_options::replace);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    std::string error;
    EXPECT_EQ(PrefsStore::Open(File(), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(PrefsTest, FacadeForwardsToTheInstalledStore) {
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

// A large value spans many pages, so a half-written one would show.
std::string ValueNumber(int n) {
    std::string value = "value-" + std::to_string(n) + ":";
    const std::string unit = std::to_string(n) + ",";
    while (value.size() < 64 * 1024)
        value += unit;
    return value;
}

TEST_F(PrefsTest, KillDuringSavesLeavesOneWrittenValue) {
    constexpr int kWrites = 5000;
    constexpr int kKillAfter = 25;
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(progress[0]);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Log::SetStderrEnabled(false);
        auto store = PrefsStore::Open(File());
        if (!store) _exit(2);
        for (int i = 0; i < kWrites; ++i) {
            if (!store->SetString("GameData", ValueNumber(i))) _exit(3);
            if (!store->SetInt("counter", i)) _exit(3);
            const char tick = 1;
            if (write(progress[1], &tick, 1) != 1) _exit(4);
        }
        pause();  // wait to be killed
        _exit(0);
    }
    close(progress[1]);
    int acknowledged = 0;
    char tick;
    while (acknowledged < kKillAfter && read(progress[0], &tick, 1) == 1)
        ++acknowledged;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(progress[0]);
    ASSERT_EQ(acknowledged, kKillAfter) << "the child stopped early, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = PrefsStore::Open(File());
    ASSERT_NE(store, nullptr);
    const std::string value = store->GetString("GameData");
    const size_t colon = value.find(':');
    ASSERT_NE(colon, std::string::npos) << value.substr(0, 64);
    const int written = std::atoi(value.substr(6, colon - 6).c_str());
    // Every acknowledged write is durable; at most the one in flight may have landed after.
    EXPECT_GE(written, kKillAfter - 1);
    EXPECT_LT(written, kWrites);
    EXPECT_EQ(value, ValueNumber(written));
    const int counter = store->GetInt("counter", -1);
    EXPECT_TRUE(counter == written || counter == written - 1) << counter << " vs " << written;
}

}  // namespace
}  // namespace engine
