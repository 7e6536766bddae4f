// The one start-up of both runners, driven here as the headless game drives it.
#include "app/session/GameSession.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "app/session/DiskFull.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/GameManager.h"
#include "tests/app/StoreWriteLock.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder, and its games keep their data in "data" below it, so two games
// opened with Options() in one test share saves and lock.
class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        dir = game::testing::FreshTempDir("session");
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        fs::remove_all(dir);
    }

    SessionOptions Options() const { return {dir / "data", {}, {}}; }

    // Steps frames until the level has started; the frames it took, or -1.
    static int RunUntilStarted(GameSession& game, int limit = 60 * 60) {
        // The check comes before the step, so 0 means the level had started before any frame. With
        // the default limit it gives up after 3600 steps, and a start on the very last step still
        // returns -1.
        for (int frame = 0; frame < limit; ++frame) {
            if (game.hasStarted()) return frame;
            game.world().Step(GameSession::kFrameSeconds);
        }
        return -1;
    }

    fs::path dir;
};

TEST_F(GameSessionTest, StartsTheShippedGameAndSaysOnceThatTheLevelStarted) {
    GameSession game;
    ASSERT_FALSE(game.Open(Options()));
    int raised = 0;
    bool questsAtStart = false;
    // The listener is added between Open and Start, so a start raised at any point from there on
    // is counted. The flag records whether a GameManager existed at that moment.
    game.started.Add(this, [&] {
        ++raised;
        questsAtStart = game::GameManager::HasInstance();
    });
    ASSERT_FALSE(game.Start());
    EXPECT_EQ(game.sessionCount(), 1);
    EXPECT_FALSE(game.hasStarted());

    const int frames = RunUntilStarted(game);
    ASSERT_GT(frames, 0) << "the level did not start";
    // 120 more frames give a second, mistaken start event the time to show up in the count.
    for (int i = 0; i < 120; ++i)
        game.world().Step(GameSession::kFrameSeconds);

    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(questsAtStart);
    EXPECT_TRUE(game.Quit());
    EXPECT_TRUE(game.quitting());
    game.Close();

    // The lock went with the session: the next one opens and counts the second session.
    GameSession again;
    ASSERT_FALSE(again.Open(Options()));
    ASSERT_FALSE(again.Start());
    // The count can reach 2 only if the first session's count was stored in the folder.
    EXPECT_EQ(again.sessionCount(), 2);
}

TEST_F(GameSessionTest, ASecondGameOnTheDataFolderIsRefusedNamingIt) {
    GameSession first;
    ASSERT_FALSE(first.Open(Options()));

    GameSession second;
    const auto problem = second.Open(Options());
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->exitCode, kCannotBegin);
    // Both games live in this process, so the process named as the holder is the test's own.
    EXPECT_NE(problem->text.find("the data folder " + (dir / "data").string() +
                                 " is in use by another game (process " +
                                 std::to_string(::getpid()) + ")"),
              std::string::npos)
        << problem->text;

    first.Close();
    // The refused game object can be opened again once the folder is free.
    EXPECT_FALSE(second.Open(Options()));
}

TEST_F(GameSessionTest, SavePointsThatFailSaySoAndWhy) {
    GameSession game;
    ASSERT_FALSE(game.Open(Options()));
    ASSERT_FALSE(game.Start());
    ASSERT_GT(RunUntilStarted(game), 0);
    EXPECT_TRUE(game.SetPaused(true));
    EXPECT_TRUE(game.SetPaused(false));

    // Holding the store's write lock from outside makes the next save fail while the game itself
    // runs on.
    testing::StoreWriteLock other(dir / "data" / "prefs.db");
    ASSERT_TRUE(other.held());
    EXPECT_FALSE(game.SetPaused(true));
    EXPECT_TRUE(game.SetPaused(false));  // resuming saves nothing
    EXPECT_FALSE(game.Quit());
    EXPECT_NE(game.saveError().find("database is locked"), std::string::npos) << game.saveError();
}

TEST(DiskFullRule, AFailureIsPutDownToAFullDiskOnlyWhenSomethingSaysSo) {
    struct Case {
        int errorNumber;
        const char* reason;
        std::optional<std::uintmax_t> freeBytes;
        bool full;
    };
    // ENOSPC, EDQUOT and the "is full" text decide alone, even with 1ull << 40 bytes free. "disk
    // I/O error" and EIO count only when little space is known to be left: 4096 bytes is full, an
    // unknown amount is not. EACCES is never put down to the disk, even with 0 bytes free.
    const Case cases[] = {
        {ENOSPC, "", std::nullopt, true},
        {EDQUOT, "", 1ull << 40, true},
        {0, "database or disk is full", 1ull << 40, true},
        {0, "disk I/O error", 4096, true},
        {0, "disk I/O error", 1ull << 40, false},
        {0, "disk I/O error", std::nullopt, false},
        {EIO, "", 0, true},
        {EACCES, "", 0, false},
        {EACCES, "", 1ull << 40, false},
        {0, "file is not a database", 1ull << 40, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiskFull::Explains(c.errorNumber, c.reason, c.freeBytes), c.full)
            << c.errorNumber << " '" << c.reason << "'";
    }
    EXPECT_NE(DiskFull::Text("/x/data").find("the disk holding the data folder /x/data is full"),
              std::string::npos);
    // The folders in this path do not exist, yet an amount must come back, since a data folder may
    // be asked about before it is made.
    EXPECT_TRUE(DiskFull::FreeBytes(fs::temp_directory_path() / "no" / "such" / "folder"));
}

}  // namespace
}  // namespace lumora
