#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/headless/DataFolder.h"
#include "app/headless/HeadlessRunner.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "game/Database.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace {

namespace fs = std::filesystem;

// The session count stored in a data folder's prefs.db.
int StoredSessions(const fs::path& dir) {
    auto store = engine::PrefsStore::Open(dir / "prefs.db");
    if (!store) return -1;
    engine::Prefs::SetStore(store.get());
    auto data = game::Database::LoadData();
    engine::Prefs::SetStore(nullptr);
    return data ? data->user.sessionPlayed : -1;
}

class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        dir = game::testing::FreshTempDir("runner");
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(HeadlessRunnerTest, TwoRunsOnOnePrefsFileCountSessionsOneAndTwo) {
    lumora::RunOptions options;
    options.frames = 120;
    options.dataDir = dir / "data";  // created when missing

    lumora::RunResult first = lumora::HeadlessRunner().Run(options);
    ASSERT_EQ(first.exitCode, 0) << first.error;
    EXPECT_EQ(first.sessionCount, 1);
    EXPECT_EQ(first.framesRun, 120);
    EXPECT_EQ(StoredSessions(options.dataDir), 1);

    lumora::RunResult second = lumora::HeadlessRunner().Run(options);
    ASSERT_EQ(second.exitCode, 0) << second.error;
    EXPECT_EQ(second.sessionCount, 2);
    EXPECT_EQ(StoredSessions(options.dataDir), 2);
}

TEST_F(HeadlessRunnerTest, AFolderThatCannotBeMadeIsAClearErrorBeforeAnythingRuns) {
    std::ofstream(dir / "file") << "not a folder";
    lumora::RunOptions options;
    options.dataDir = dir / "file" / "data";

    lumora::RunResult result = lumora::HeadlessRunner().Run(options);

    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.error.find("cannot be created"), std::string::npos) << result.error;
    EXPECT_EQ(result.framesRun, 0);
}

TEST(HeadlessRunnerDefaults, DataFolderFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::string keepXdg = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(lumora::DataFolder::Default(), fs::path("/tmp/xdg-here/lumora"));
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(lumora::DataFolder::Default(), fs::path(home) / ".local" / "share" / "lumora");
    }
    if (savedXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
}

}  // namespace
