// The window: a script drives the game as it does headless, so a scripted run can be watched
// and its last frame kept; a hang-up closes it through the save point.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/PrefsStore.h"
#include "game/Database.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowScriptTest, TheWindowRunsAScriptAndWritesItsLastFrame) {
    const fs::path root = fs::temp_directory_path() / "lumora-scenario-window-script";
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "script.txt") << "status\nframes 10\nquit\nstatus\n";

    // Without a display the window draws off screen. The GL driver's own allocations at exit
    // are not the game's.
    const char* display = std::getenv("DISPLAY");
    const std::string driver = display && *display ? "" : "SDL_VIDEODRIVER=offscreen ";
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + driver + LUMORA_EXE +
                                " --data-dir '" + (root / "data").string() + "' --script '" +
                                (root / "script.txt").string() + "' --screenshot '" +
                                (root / "last.png").string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 4) GTEST_SKIP() << "no window can be opened here:\n" << output;

    EXPECT_EQ(code, 0) << output;
    size_t at = 0;
    for (const std::string text :
         {"scene loaded: Gameplay", "game started: level 1", "status: level 1, money 0",
          "frames: 10 frames", "quit: the game quit (a save point)", "screenshot written"}) {
        const size_t found = output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << text << "\n" << output;
        at = found;
    }
    // The commands after the quit do not run.
    EXPECT_EQ(output.find("status:"), output.rfind("status:")) << output;
    std::error_code ec;
    EXPECT_GT(fs::file_size(root / "last.png", ec), 1000u) << ec.message();
    EXPECT_TRUE(fs::exists(root / "data" / "prefs.db"));
    fs::remove_all(root);
}

TEST(WindowScriptTest, AHangUpClosesTheWindowThroughTheSavePoint) {
    const fs::path data = fs::temp_directory_path() / "lumora-scenario-window-hangup";
    fs::remove_all(data);
    const char* display = std::getenv("DISPLAY");
    const bool offscreen = !(display && *display);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execl(LUMORA_EXE, LUMORA_EXE, "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    // The store is opened after the signals are caught.
    int status = 0;
    bool exited = false;
    for (int i = 0; i < 600 && !fs::exists(data / "prefs.db"); ++i) {
        if (waitpid(game, &status, WNOHANG) == game) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (exited && WIFEXITED(status) && WEXITSTATUS(status) == 4)
        GTEST_SKIP() << "no window can be opened here";
    ASSERT_FALSE(exited) << "the game ended by itself, status " << status;
    ::kill(game, SIGHUP);
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    // The first start stored the new game with no session played; the quit save point counts it.
    engine::Log::SetStderrEnabled(false);
    auto store = engine::PrefsStore::Open(data / "prefs.db");
    engine::Log::SetStderrEnabled(true);
    ASSERT_NE(store, nullptr);
    const std::string saved = store->GetString(game::Database::dataKey);
    EXPECT_NE(saved.find("\"sessionPlayed\":1"), std::string::npos) << saved.substr(0, 400);
    store.reset();
    fs::remove_all(data);
}

}  // namespace
