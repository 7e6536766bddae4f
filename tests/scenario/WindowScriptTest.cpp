// The window: a script drives the game as it does headless, so a scripted run can be watched
// and its last frame kept; a hang-up closes it through the save point.
#include <gtest/gtest.h>
#include <signal.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/PrefsStore.h"
#include "game/Database.h"

namespace {

namespace fs = std::filesystem;

// A folder of this run's own: two checkouts running the suite at once do not share it.
fs::path RunFolder(const std::string& name) {
    const fs::path root = fs::temp_directory_path() /
                          ("lumora-scenario-window-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

// The window run to its end with the arguments: what it printed and its exit code (4 when no
// window can be opened here).
int RunWindow(const std::string& arguments, std::string& output) {
    // Without a display the window draws off screen. The GL driver's own allocations at exit
    // are not the game's.
    const char* display = std::getenv("DISPLAY");
    const std::string driver = display && *display ? "" : "SDL_VIDEODRIVER=offscreen ";
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 " + driver + LUMORA_EXE + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // The share of pixels in the box (fractions of the picture, from the top left) that pass.
    template <class Test>
    float ShareIn(float left, float top, float right, float bottom, Test test) const {
        int passed = 0;
        int total = 0;
        for (int y = int(top * height); y < int(bottom * height); ++y) {
            for (int x = int(left * width); x < int(right * width); ++x) {
                const unsigned char* p = &rgba[size_t(y * width + x) * 4];
                passed += test(p[0], p[1], p[2]) ? 1 : 0;
                ++total;
            }
        }
        return total ? float(passed) / float(total) : 0;
    }
    // Brightness of the pixel at (x, y) from the top left, 0 to 255.
    int Luma(int x, int y) const {
        const unsigned char* p = &rgba[size_t(y * width + x) * 4];
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }
    size_t DistinctColours() const {
        std::set<unsigned> colours;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4)
            colours.insert(unsigned(rgba[i]) << 16 | unsigned(rgba[i + 1]) << 8 | rgba[i + 2]);
        return colours.size();
    }
};

Picture Load(const fs::path& file) {
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data) return picture;
    picture.rgba.assign(data, data + size_t(picture.width) * size_t(picture.height) * 4);
    stbi_image_free(data);
    return picture;
}

TEST(WindowScriptTest, TheWindowRunsAScriptAndWritesItsLastFrame) {
    const fs::path root = RunFolder("script");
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

TEST(WindowScriptTest, TheWindowShowsTheHouseInFirstPersonAndTheCupInTheHands) {
    const fs::path root = RunFolder("first-person");
    const std::string door = (root / "door.png").string();
    const std::string empty = (root / "empty.png").string();
    const std::string held = (root / "held.png").string();
    // From the front door to the kitchen counter, then the cup picked up; first the first
    // session's app-open ad runs its 3 s over the house.
    std::ofstream(root / "script.txt")
        << "seconds 3\nframes 60\nscreenshot " << door
        << "\ngoto Kitchen/Cup\naim Kitchen/Cup\nscreenshot " << empty
        << "\nbutton interact\nframes 20\nscreenshot " << held << "\nquit\n";
    std::string output;
    const int code = RunWindow("--strict --data-dir '" + (root / "data").string() + "' --script '" +
                                   (root / "script.txt").string() + "'",
                               output);
    if (code == 4) GTEST_SKIP() << "no window can be opened here:\n" << output;
    ASSERT_EQ(code, 0) << output;
    EXPECT_NE(output.find("button: pressed interact; carrying Player/VCams/CameraPivot/Hands/"
                          "RightHandLoose/Cup"),
              std::string::npos)
        << output;

    // The view from the front door: a house of many surfaces and lights, not a flat colour,
    // and the crosshair, a light dot in a dark ring, at the centre (on the back door at the
    // hall's end, itself dark: the ring is darker than the dot).
    const Picture hall = Load(door);
    ASSERT_GT(hall.width, 0) << output;
    EXPECT_GT(hall.DistinctColours(), 1000u);
    const int cx = hall.width / 2, cy = hall.height / 2;
    EXPECT_GT(hall.Luma(cx, cy), 180);
    EXPECT_LT(hall.Luma(cx - 3, cy) * 4, hall.Luma(cx, cy) * 3);
    EXPECT_LT(hall.Luma(cx + 3, cy) * 4, hall.Luma(cx, cy) * 3);

    // At the counter, the white cup appears in the right hand once it is picked up: where the
    // hand holds things the picture turns white, over whatever stood behind.
    const Picture before = Load(empty);
    const Picture after = Load(held);
    ASSERT_GT(before.width, 0);
    ASSERT_GT(after.width, 0);
    const auto white = [](int r, int g, int b) {
        return std::min({r, g, b}) > 150 && std::max({r, g, b}) - std::min({r, g, b}) < 30;
    };
    // The heads-up display at the counter: the quest panel at the top left (its expanded card
    // a dark box), the cup's quest marker (yellow) at the middle of the view and the use button
    // lit; once the cup is held its marker is gone from there.
    const auto dark = [](int r, int g, int b) { return std::max({r, g, b}) < 90; };
    const auto marker = [](int r, int g, int b) { return r > 200 && g > 140 && b < 90; };
    const auto lit = [](int r, int g, int b) { return r > 200 && g > 140 && b < 110; };
    EXPECT_GT(before.ShareIn(0.03f, 0.29f, 0.2f, 0.35f, dark), 0.8f);
    const float markerThen = before.ShareIn(0.4f, 0.3f, 0.6f, 0.6f, marker);
    const float markerNow = after.ShareIn(0.4f, 0.3f, 0.6f, 0.6f, marker);
    EXPECT_GT(markerThen, 0.01f);
    EXPECT_LT(markerNow * 4, markerThen) << "before " << markerThen << ", after " << markerNow;
    EXPECT_GT(before.ShareIn(0.9f, 0.76f, 0.93f, 0.82f, lit), 0.8f);
    const float cupThen = before.ShareIn(0.67f, 0.62f, 0.73f, 0.8f, white);
    const float cupNow = after.ShareIn(0.67f, 0.62f, 0.73f, 0.8f, white);
    EXPECT_GT(cupNow, 0.25f);
    EXPECT_GT(cupNow, cupThen + 0.2f) << "before " << cupThen << ", after " << cupNow;
    fs::remove_all(root);
}

TEST(WindowScriptTest, ThePlayScreenShowsItsControlsAndItsSettingsOpenAndClose) {
    const fs::path root = RunFolder("play-screen");
    const std::string play = (root / "play.png").string();
    const std::string settings = (root / "settings.png").string();
    // Once the first session's app-open ad has run its 3 s, a first step on the joystick ends
    // the control hint; then the settings button, then the settings' close button.
    std::ofstream(root / "script.txt")
        << "seconds 3\nframes 30\nstick 0 1\nframes 3\nstick 0 0\nseconds 1\nscreenshot " << play
        << "\nclick Managers/UI/LayerScreen/PlayScreen/Menu/SettingsButton\nseconds 0.5\n"
           "panels\nscreenshot "
        << settings
        << "\nclick Managers/UI/LayerPopup/PopupSetting/Box/CloseButton\nseconds 0.5\npanels\n"
           "quit\n";
    std::string output;
    const int code = RunWindow("--strict --data-dir '" + (root / "data").string() + "' --script '" +
                                   (root / "script.txt").string() + "'",
                               output);
    if (code == 4) GTEST_SKIP() << "no window can be opened here:\n" << output;
    ASSERT_EQ(code, 0) << output;
    const size_t opened = output.find("panels: screens PlayScreen(7); popups PopupSetting(2)");
    ASSERT_NE(opened, std::string::npos) << output;
    EXPECT_NE(output.find("panels: screens PlayScreen(7); popups none", opened), std::string::npos)
        << output;

    const Picture hud = Load(play);
    ASSERT_GT(hud.width, 0) << output;
    const auto coin = [](int r, int g, int b) { return r > 200 && g > 150 && b < 110; };
    const auto orange = [](int r, int g, int b) { return r > 170 && g > 110 && b < 120; };
    const auto grey = [](int r, int g, int b) {
        return std::max({r, g, b}) - std::min({r, g, b}) < 25;
    };
    // The money counter's coin at the top right, the use button at the bottom right and the
    // joystick's knob at the bottom left.
    EXPECT_GT(hud.ShareIn(0.81f, 0.12f, 0.83f, 0.16f, coin), 0.8f);
    EXPECT_GT(hud.ShareIn(0.9f, 0.76f, 0.93f, 0.82f, orange), 0.8f);
    EXPECT_GT(hud.ShareIn(0.12f, 0.7f, 0.16f, 0.78f, grey), 0.8f);

    // The settings box over a dimmed house.
    const Picture popup = Load(settings);
    ASSERT_GT(popup.width, 0);
    const auto cream = [](int r, int g, int b) { return r > 220 && g > 210 && b > 190; };
    EXPECT_GT(popup.ShareIn(0.4f, 0.35f, 0.6f, 0.45f, cream), 0.5f);
    int litBefore = 0, litAfter = 0;
    for (int x = 40; x < 200; x += 8) {
        litBefore += hud.Luma(x, hud.height / 4);
        litAfter += popup.Luma(x, popup.height / 4);
    }
    EXPECT_LT(litAfter * 3, litBefore * 2) << litBefore << " " << litAfter;
    fs::remove_all(root);
}

TEST(WindowScriptTest, AHangUpClosesTheWindowThroughTheSavePoint) {
    const fs::path data = RunFolder("hangup");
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
