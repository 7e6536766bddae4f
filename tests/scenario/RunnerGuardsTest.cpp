// What the game refuses before it runs: command lines that name nothing, a missing display, a
// data folder another game is using, a full disk.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/scenario/GameRun.h"
#include "tests/scenario/LiveGame.h"

namespace {

namespace fs = std::filesystem;

using lumora::testing::GameRun;
using lumora::testing::Shell;

// Wraps the path in single quotes, so spaces and most shell characters in it reach the game
// unchanged. The path itself must hold no single quote, which would end the quoting early.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

const std::string kGame = LUMORA_EXE;

// Gives each test a scratch folder named after the test, so two tests of this class running side
// by side in separate processes do not share files.
class RunnerGuardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("lumora-guards-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run left behind if it ended before TearDown; an old store or lock
        // would change what the game does here.
        fs::remove_all(root);
        fs::create_directories(root);
        // Only named here, not created, so a test can tell from the files under it whether the
        // game got as far as opening its store.
        data = root / "data";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    fs::path data;
};

// Runs each command line through the shell and checks three things: the exit code (2 for a bad
// argument, 4 for no display), the message, and that no store was written. The cases share one
// data folder, so a prefs.db left by one would fail those after it too.
TEST_F(RunnerGuardsTest, CommandLinesThatNameNothingAreErrorsBeforeAnythingRuns) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string says;
    };
    const std::string dataDir = " --data-dir " + Quoted(data);
    const Case cases[] = {
        {"--headless --data-dir ''", 2, "lumora: --data-dir needs a path"},
        {"--headless --script ''" + dataDir, 2, "lumora: --script needs a path"},
        {"--headless --script " + Quoted(root) + dataDir, 2,
         "the script " + root.string() + " is a folder"},
        {"--script " + Quoted(root) + dataDir, 2, "is a folder"},
        {"--window-size 100x100" + dataDir, 2, "--window-size takes WIDTHxHEIGHT"},
        {"--window-size 720by1280" + dataDir, 2, "--window-size takes WIDTHxHEIGHT"},
        {"--window-size 720x1280x2" + dataDir, 2, "(\"720x1280x2\" is not)"},
        // No display and no --headless: said so, not run without a window.
        {"--frames 1" + dataDir, 4, "run lumora --headless to play without a window"},
    };
    for (const Case& c : cases) {
        // Unsetting these variables makes the machine look as if it had no display. Otherwise the
        // last case would depend on where the tests run: on a desktop, or with a dummy video
        // driver set, a window could open.
        const GameRun run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + kGame +
                                  " " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
        EXPECT_FALSE(fs::exists(data / "prefs.db")) << c.arguments;
    }
}

TEST_F(RunnerGuardsTest, ASecondGameOnADataFolderInUseRefusesToStartInBothModes) {
    // This game stays alive while the others try to start, and so holds the folder. Waiting for
    // its start line matters: without it the two would race for the folder and either could be
    // refused.
    lumora::testing::LiveGame first(data);
    ASSERT_TRUE(first.running());
    ASSERT_TRUE(first.WaitFor("game started")) << first.seen();

    // The message carries the process id of the running game, so the match also proves that the
    // refusal names the real holder.
    const std::string inUse = "lumora: the data folder " + data.string() +
                              " is in use by another game (process " + std::to_string(first.pid()) +
                              ")";
    // The second mode, --strict, leaves out --headless and so takes the windowed path.
    for (const std::string mode : {"--headless", "--strict"}) {
        // The window is refused before it needs a display.
        const GameRun second = Shell("SDL_VIDEODRIVER=dummy " + kGame + " " + mode +
                                     " --frames 1 --data-dir " + Quoted(data));
        EXPECT_EQ(second.exitCode, 2) << mode << "\n" << second.output;
        EXPECT_NE(second.output.find(inUse), std::string::npos) << mode << "\n" << second.output;
    }

    first.Send("quit");
    ASSERT_TRUE(first.WaitFor("quit:")) << first.seen();
    // Wait gives a raw wait status, not an exit code, so WIFEXITED has to hold before WEXITSTATUS
    // means anything.
    const int status = first.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const GameRun after =
        Shell(kGame + " --headless --data-dir " + Quoted(data) + " --script " +
              Quoted(fs::path(LUMORA_SOURCE_DIR) / "assets" / "scripts" / "status.txt"));
    EXPECT_EQ(after.exitCode, 0) << after.output;
    // The first game was session 1 and this one is session 2. Had the two refused starts been
    // counted, the number would be higher, so this also shows they left the record alone.
    EXPECT_NE(after.output.find("session 2"), std::string::npos) << after.output;
}

// Each case runs the game on a small file system of its own (a user and mount namespace),
// filled before the game starts.
TEST_F(RunnerGuardsTest, AFullDiskAtStartIsSaidToBeFull) {
    // Probes for the right to make namespaces, which some systems and containers deny; there the
    // test is skipped, not failed.
    if (Shell("unshare -rm true").exitCode != 0) {
        GTEST_SKIP() << "no user and mount namespaces here to make a small file system in";
    }
    struct Case {
        const char* what;
        std::string mountOptions;
        std::string fill;  // shell commands run in the mounted folder first
    };
    // The sizes decide how far the game gets. 64k is 16 blocks of 4k: dd without a count writes
    // until none is left, while 13 blocks (52k) leave 12k. With nr_inodes=2 the mounted root takes
    // one entry, so the data folder can be made but no file inside it. The closing "true" hides
    // dd's expected failure, which would otherwise stop the && chain.
    const Case cases[] = {
        {"no space at all", "size=64k", "dd if=/dev/zero of=fill bs=4k 2>/dev/null; true"},
        // Room for the folder and its lock, not for the store.
        {"room for a little", "size=64k",
         "dd if=/dev/zero of=fill bs=4k count=13 2>/dev/null; true"},
        {"no file entries left", "size=1m,nr_inodes=2", "true"},
    };
    const fs::path mount = root / "disk";
    fs::create_directories(mount);
    for (const Case& c : cases) {
        // The steps are chained so that nothing runs outside the small disk: the fill file must
        // land in the mounted folder, hence the cd first. The exec makes the game's exit code that
        // of the whole command. The mount goes away with its namespace, so the next case can mount
        // on the same folder.
        const std::string script = "mount -t tmpfs -o " + c.mountOptions + " tmpfs " +
                                   Quoted(mount) + " && cd " + Quoted(mount) + " && { " + c.fill +
                                   "; } && exec " + kGame + " --headless --frames 1 --data-dir " +
                                   Quoted(mount / "data");
        const GameRun run = Shell("unshare -rm sh -c \"" + script + "\"");
        EXPECT_EQ(run.exitCode, 2) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find("lumora: the disk holding the data folder " +
                                  (mount / "data").string() + " is full"),
                  std::string::npos)
            << c.what << "\n"
            << run.output;
        // The storage layer's bare error text must not end a line of the output; the player is
        // told about the full disk instead.
        EXPECT_EQ(run.output.find("disk I/O error\n"), std::string::npos) << run.output;
    }
}

}  // namespace
