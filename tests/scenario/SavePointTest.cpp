// The application pause is a save point: a game killed right after it keeps what it had.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/scenario/LiveGame.h"

namespace {

namespace fs = std::filesystem;
using lumora::testing::LiveGame;

TEST(SavePointTest, AGameKilledAfterThePauseKeepsWhatItHad) {
    // The process id keeps two runs of this test at the same time from sharing a folder.
    const fs::path data =
        fs::temp_directory_path() / ("lumora-scenario-save-point-" + std::to_string(getpid()));
    fs::remove_all(data);
    {
        // The inner block ends this game's handle before the next one opens the same folder.
        LiveGame game(data);
        ASSERT_TRUE(game.running());
        ASSERT_TRUE(game.WaitFor("game started")) << game.seen();
        game.Send("money add 70 Test");
        game.Send("pause");
        // The answer to the pause is awaited before more money is added, so the 70 and the later 5
        // fall on different sides of the save point.
        ASSERT_TRUE(game.WaitFor("pause: paused")) << game.seen();
        // Money reaches storage only at save points: this one is lost with the process.
        game.Send("money add 5 Test");
        // 70 + 5 = 75 proves the second amount was really in the game before the kill. Without
        // this wait, a final 70 could just mean the command was never read.
        ASSERT_TRUE(game.WaitFor("balance 75")) << game.seen();
        const int status = game.Kill();
        // The process must have died from the signal; a normal exit could have saved on the way
        // out and proved nothing about the pause.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
    }
    LiveGame again(data);
    ASSERT_TRUE(again.running());
    ASSERT_TRUE(again.WaitFor("game started")) << again.seen();
    again.Send("status");
    ASSERT_TRUE(again.WaitFor("status:")) << again.seen();
    EXPECT_NE(again.seen().find("money 70, stars 0"), std::string::npos) << again.seen();
    EXPECT_NE(again.seen().find("session 2"), std::string::npos) << again.seen();
    again.Send("quit");
    EXPECT_TRUE(again.WaitFor("quit:")) << again.seen();
    fs::remove_all(data);
}

// The three signals share one data folder, so the money adds up: each round must load what the
// last one saved, then add 9.
TEST(SavePointTest, AnInterruptedGameQuitsThroughItsSavePoint) {
    const fs::path data =
        fs::temp_directory_path() / ("lumora-scenario-interrupt-" + std::to_string(getpid()));
    fs::remove_all(data);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        LiveGame game(data);
        ASSERT_TRUE(game.running());
        ASSERT_TRUE(game.WaitFor("game started")) << game.seen();
        game.Send("money add 9 Test");
        ASSERT_TRUE(game.WaitFor("money: added 9")) << game.seen();
        // Waiting for the next command, the game hears the signal and quits.
        const int status = game.Kill(signal);
        // Here the signal must lead to a normal exit with code 0, the opposite of the killed game
        // above.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(game.WaitFor("quit: interrupted (a save point)")) << game.seen();
    }
    LiveGame again(data);
    ASSERT_TRUE(again.WaitFor("game started")) << again.seen();
    again.Send("status");
    ASSERT_TRUE(again.WaitFor("status:")) << again.seen();
    // 9 + 9 + 9 = 27; had one signal skipped the save, 18 would be left.
    EXPECT_NE(again.seen().find("money 27, stars 0"), std::string::npos) << again.seen();
    again.Send("quit");
    fs::remove_all(data);
}

}  // namespace
