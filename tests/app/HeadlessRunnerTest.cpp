/*
 * Runs the whole headless game on temporary data folders and checks what a caller can see of it:
 * the exit code, the error text, the transcript and what is left in the store. Most tests hand a
 * string of commands to the fixture, which runs them to the end and keeps the transcript for
 * searching. Where something must happen between two commands, a stream buffer feeds the lines one
 * by one and calls back before each. The stored state is read by opening prefs.db again after the
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "app/session/DataFolder.h"
#include "app/session/DataFolderLock.h"
#include "app/session/GameSession.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "game/Database.h"
#include "tests/app/StoreWriteLock.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace {

namespace fs = std::filesystem;

// The session count stored in a data folder's prefs.db.
int StoredSessions(const fs::path& dir) {
    auto store = engine::PrefsStore::Open(dir / "prefs.db");
    if (!store) return -1;
    // LoadData reads through the global Prefs, so the store is set there for the call and taken
    // out again before the local store is destroyed. A store that does not open and a missing
    // document both give -1.
    engine::Prefs::SetStore(store.get());
    auto data = game::Database::LoadData();
    engine::Prefs::SetStore(nullptr);
    return data ? data->user.sessionPlayed : -1;
}

// Commands served a line at a time; `before(n)` runs just before line n is read, and
// `before(0)` when the lines have run out.
class CommandFeed : public std::streambuf {
public:
    // The callback gets line numbers counted from 1, as the runner's error messages count them,
    // which leaves 0 free to mean the end.
    CommandFeed(std::vector<std::string> lines, std::function<void(size_t)> before)
        : lines_(std::move(lines)), before_(std::move(before)) {}

protected:
    // The stream calls this when its buffer is used up. Handing over one line per call is what
    // ties the callback to the moment the runner asks for the next command.
    int_type underflow() override {
        if (next_ >= lines_.size()) {
            // A stream may ask again after the end, so the flag keeps the end callback to a single
            // call.
            if (!ended_) before_(0);
            ended_ = true;
            return traits_type::eof();
        }
        before_(next_ + 1);
        // The stream reads straight out of current_, so the line has to live in a member and not
        // in a local. The added newline also means that it is never empty, and current_[0] exists
        // even for a blank line.
        current_ = lines_[next_++] + "\n";
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_[0]);
    }

private:
    std::vector<std::string> lines_;
    std::function<void(size_t)> before_;
    std::string current_;
    size_t next_ = 0;
    bool ended_ = false;
};

// Shares one temporary folder per test; the transcript of the latest run is in `output`, which the
// next run replaces.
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

    // Runs the game on the shipped content (unless `options` names other assets) with the
    // commands, into `output`.
    lumora::RunResult RunCommands(const std::string& commands, lumora::RunOptions options = {}) {
        std::istringstream in(commands);
        std::ostringstream out;
        // A test that names no data folder gets one below the temporary folder. Two runs in one
        // test therefore continue the same saved game unless the folder is removed in between.
        if (options.dataDir.empty()) options.dataDir = dir / "data";
        options.commands = &in;
        options.out = &out;
        lumora::RunResult result = lumora::HeadlessRunner().Run(options);
        output = out.str();
        return result;
    }

    // A folder of content holding the given files.
    fs::path Assets(std::initializer_list<std::pair<const char*, const char*>> files) {
        const fs::path root = dir / "assets";
        for (const auto& [path, text] : files) {
            fs::create_directories((root / path).parent_path());
            // The stream is a temporary, so each file is flushed and closed by the end of the
            // statement, before a run reads it.
            std::ofstream(root / path) << text;
        }
        return root;
    }

    bool Printed(const std::string& text) const { return output.find(text) != std::string::npos; }

    fs::path dir;
    std::string output;
};

TEST_F(HeadlessRunnerTest, TwoRunsOnOnePrefsFileCountSessionsOneAndTwo) {
    lumora::RunOptions options;
    // No commands are given here, so the run is bounded by its frame count alone.
    options.frames = 120;
    options.dataDir = dir / "data";  // created when missing
    std::ostringstream out;
    options.out = &out;

    lumora::RunResult first = lumora::HeadlessRunner().Run(options);
    ASSERT_EQ(first.exitCode, 0) << first.error;
    EXPECT_EQ(first.sessionCount, 1);
    EXPECT_EQ(first.framesRun, 120);
    // The count is checked twice, as the run reports it and as it is stored, so a count that was
    // never saved would show.
    EXPECT_EQ(StoredSessions(options.dataDir), 1);

    lumora::RunResult second = lumora::HeadlessRunner().Run(options);
    ASSERT_EQ(second.exitCode, 0) << second.error;
    EXPECT_EQ(second.sessionCount, 2);
    EXPECT_EQ(StoredSessions(options.dataDir), 2);
}

TEST_F(HeadlessRunnerTest, AFolderThatCannotBeMadeIsAClearErrorBeforeAnythingRuns) {
    std::ofstream(dir / "file") << "not a folder";
    lumora::RunOptions options;
    // The parent of this path is a plain file, so the folder cannot be created whatever the user's
    // rights are.
    options.dataDir = dir / "file" / "data";

    lumora::RunResult result = lumora::HeadlessRunner().Run(options);

    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.error.find("cannot be created"), std::string::npos) << result.error;
    EXPECT_EQ(result.framesRun, 0);
}

TEST_F(HeadlessRunnerTest, CommandsAnswerAndBadOnesNameTheirLineWhileTheRunGoesOn) {
    const lumora::RunResult result = RunCommands(
        "# a comment\n"
        "status\n"
        "jump\n"
        "done take_bread\n"
        "done no_such_step\n"
        "done config/quests/NoSuchFile.json#step\n"
        "money add 70 Test\n"
        "money spend 100 Shop\n"
        "money spend 30 Shop\n"
        "stars add 2 Quest\n"
        "press <Keyboard>/space\n"
        "press <Keyboard>/noSuchKey\n"
        "stick 0 1\n"
        "status\n"
        "press <Joystick>/fire\n"
        "stick 1e30 -1e30\n"
        "look 3e38 0\n"
        "help\n");
    ASSERT_EQ(result.exitCode, 0) << output;
    EXPECT_EQ(result.scriptErrors, 8) << output;
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(Printed("status: level 1, money 0, stars 0")) << output;
    EXPECT_TRUE(Printed("line 3: error: unknown command 'jump'")) << output;
    EXPECT_TRUE(
        Printed("done: Take the bread from the fridge "
                "(config/quests/MakeBreakfast.json#take_bread)"))
        << output;
    EXPECT_TRUE(Printed("line 5: error: done: no active quest has a step 'no_such_step'"))
        << output;
    EXPECT_TRUE(Printed("line 6: error: done: no quest step 'config/quests/NoSuchFile.json#step'"))
        << output;
    EXPECT_TRUE(Printed("money: added 70 (\"Test\"), balance 70")) << output;
    EXPECT_TRUE(Printed("line 8: error: money: not enough money to spend 100 (balance 70)"))
        << output;
    EXPECT_TRUE(Printed("money: spent 30 (\"Shop\"), balance 40")) << output;
    EXPECT_TRUE(Printed("stars changed: 2")) << output;
    EXPECT_TRUE(Printed("press: tapped <Keyboard>/space")) << output;
    EXPECT_TRUE(
        Printed("line 12: error: press: control path '<Keyboard>/noSuchKey': the keyboard has no "
                "key 'noSuchKey'"))
        << output;
    EXPECT_TRUE(Printed("stick: at")) << output;
    EXPECT_TRUE(Printed("status: level 1, money 40, stars 2")) << output;
    EXPECT_TRUE(
        Printed("line 15: error: press: the control path '<Joystick>/fire' names no device"))
        << output;
    EXPECT_TRUE(Printed("line 16: error: stick: '1e30' '-1e30' are beyond the control's range"))
        << output;
    EXPECT_TRUE(Printed("line 17: error: look: '3e38' '0' are beyond the control's range"))
        << output;
    EXPECT_TRUE(Printed("e.g. press <Keyboard>/space")) << output;
    EXPECT_TRUE(Printed("<Gamepad>/leftStick")) << output;
    EXPECT_TRUE(Printed("quit: end of the commands (a save point)")) << output;
}

TEST_F(HeadlessRunnerTest, StrictStopsAtTheFirstBadCommandAndExitsNonZero) {
    lumora::RunOptions options;
    options.strict = true;
    const lumora::RunResult result = RunCommands("status\nframes -3\nstatus\n", options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Printed("line 2: error: frames: '-3' is not a whole number")) << output;
    // The first and the last match are at the same place when the text was printed no more than
    // once, so the second `status` did not run.
    EXPECT_EQ(output.find("status:"), output.rfind("status:")) << "ran past the error:\n" << output;
    EXPECT_TRUE(Printed("quit: stopped at the first error (a save point)")) << output;
}

TEST_F(HeadlessRunnerTest, QuitEndsTheRunBeforeTheRestOfTheCommands) {
    const lumora::RunResult result = RunCommands("quit\nstatus\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(Printed("quit: the game quit (a save point)")) << output;
    EXPECT_FALSE(Printed("status:")) << output;
}

TEST_F(HeadlessRunnerTest, AFolderInUseByAnotherGameIsRefusedBeforeAnythingIsWritten) {
    fs::create_directories(dir / "data");
    lumora::DataFolderLock other;
    // Take returns a problem when it fails, so false means the lock is held. It stays held until
    // `other` goes at the end of the test.
    ASSERT_FALSE(other.Take(dir / "data"));

    const lumora::RunResult result = RunCommands("status\n");

    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.error.find("the data folder " + (dir / "data").string() +
                                " is in use by another game"),
              std::string::npos)
        << result.error;
    EXPECT_FALSE(Printed("status:")) << output;
    // No store file exists, so the refusal came before the store was opened.
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.db"));
}

TEST_F(HeadlessRunnerTest, SavePointsThatFailAreErrorsAndTheRunEndsNonZero) {
    struct Case {
        std::vector<std::string> lines;
        size_t lockBefore;  // the line before which the store stops taking writes; 0: the end
        std::vector<std::string> printed;
    };
    // In the first case the lock comes after `status`, so both the pause and the quit fail to
    // save. In the second it comes when the lines have run out, so only the save at the end fails.
    const Case cases[] = {
        {{"status", "pause", "quit"},
         2,
         {"line 2: error: pause: paused, but the game could not be saved: Prefs: writing "
          "'GameData' failed",
          "line 3: error: quit: the game quit, but it could not be saved"}},
        {{"status"}, 0, {"quit: end of the commands; the game could not be saved"}},
    };
    for (const Case& c : cases) {
        std::optional<lumora::testing::StoreWriteLock> storeLock;
        CommandFeed feed(c.lines, [&](size_t line) {
            // The lock is taken in the middle of the run because the game must first open its
            // store and start normally.
            if (line == c.lockBefore) storeLock.emplace(dir / "data" / "prefs.db");
        });
        std::istream in(&feed);
        std::ostringstream out;
        lumora::RunOptions options;
        options.dataDir = dir / "data";
        options.commands = &in;
        options.out = &out;
        const lumora::RunResult result = lumora::HeadlessRunner().Run(options);
        output = out.str();

        // Without this check a lock that was never taken would show up only as confusing failures
        // further down.
        ASSERT_TRUE(storeLock && storeLock->held()) << output;
        EXPECT_EQ(result.exitCode, lumora::kNotSaved) << output;
        EXPECT_NE(result.error.find("the game could not be saved when it quit: Prefs:"),
                  std::string::npos)
            << result.error;
        for (const std::string& text : c.printed)
            EXPECT_TRUE(Printed(text)) << text << "\n" << output;
        EXPECT_FALSE(Printed("(a save point)")) << output;
        // The lock has to let go of prefs.db before the folder is removed, and the next case then
        // starts without a saved game.
        storeLock.reset();
        fs::remove_all(dir / "data");
    }
}

TEST_F(HeadlessRunnerTest, AnUnreadableSavedGameIsKeptAndReportedNotSilentlyReplaced) {
    fs::create_directories(dir / "data");
    {
        auto store = engine::PrefsStore::Open(dir / "data" / "prefs.db");
        ASSERT_NE(store, nullptr);
        // The JSON breaks off inside the user object, so the store itself is sound and only the
        // document cannot be read. The block closes the store before the game opens it.
        ASSERT_TRUE(store->SetString(game::Database::dataKey, "{\"user\": {\"money\": 12"));
    }
    const lumora::RunResult result = RunCommands("status\n");
    ASSERT_EQ(result.exitCode, 0) << output;
    EXPECT_TRUE(Printed("error: Database: the saved game cannot be read")) << output;
    EXPECT_TRUE(Printed("GameData.corrupt")) << output;

    auto store = engine::PrefsStore::Open(dir / "data" / "prefs.db");
    ASSERT_NE(store, nullptr);
    // The backup must be the broken text exactly, while the usual key now holds a new game in its
    // first session.
    EXPECT_EQ(store->GetString(game::Database::backupKey), "{\"user\": {\"money\": 12");
    EXPECT_NE(store->GetString(game::Database::dataKey).find("\"sessionPlayed\":1"),
              std::string::npos);
}

TEST_F(HeadlessRunnerTest, ADamagedPreferenceFileIsKeptAsideWholeAndAFreshGameStarts) {
    fs::create_directories(dir / "data");
    // Here the file as a whole is no database, unlike a sound store with a broken document in it.
    // The log beside it must be kept too, since it belongs to the old file.
    std::ofstream(dir / "data" / "prefs.db") << "these are somebody's notes, not a store";
    std::ofstream(dir / "data" / "prefs.db-wal") << "and their log";
    // Recent log entries outlive a test, so they are cleared to make sure that the warnings found
    // below come from this run.
    engine::Log::ClearRecent();
    const lumora::RunResult result = RunCommands("status\n");
    ASSERT_EQ(result.exitCode, 0) << result.error;
    EXPECT_TRUE(result.started);
    EXPECT_EQ(StoredSessions(dir / "data"), 1);

    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir / "data")) {
        if (entry.path().filename().string().starts_with("prefs.db.damaged-")) {
            kept.push_back(entry.path());
        }
    }
    // A directory is listed in no fixed order. Sorted, the plain name comes first because the
    // "-shm" and "-wal" names only add to it.
    std::sort(kept.begin(), kept.end());
    // The file, the index SQLite made beside it while finding it damaged, and its log.
    ASSERT_EQ(kept.size(), 3u);
    const auto text = [](const fs::path& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(text(kept[0]), "these are somebody's notes, not a store");
    EXPECT_EQ(kept[1].string(), kept[0].string() + "-shm");
    EXPECT_EQ(kept[2].string(), kept[0].string() + "-wal");
    EXPECT_EQ(text(kept[2]), "and their log");
    // The player is told, with the place of the old file.
    EXPECT_TRUE(
        engine::Log::RecentContains(engine::LogLevel::Warning, "lumora: the preference store"));
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, kept[0].string()));
}

TEST_F(HeadlessRunnerTest, MissingScriptsAssetsAndStartScenesAreClearErrors) {
    // Four ways to fail before play: a script that is missing or is a folder, and assets without a
    // start scene, end with 2 before the game begins. A start scene that is there but cannot be
    // loaded ends with 3.
    lumora::RunOptions noScript;
    noScript.scriptFile = dir / "missing.txt";
    const lumora::RunResult unread = RunCommands("", noScript);
    EXPECT_EQ(unread.exitCode, 2);
    EXPECT_NE(unread.error.find("missing.txt cannot be read"), std::string::npos) << unread.error;

    lumora::RunOptions folderScript;
    folderScript.scriptFile = dir;
    const lumora::RunResult folder = RunCommands("", folderScript);
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.error.find("is a folder"), std::string::npos) << folder.error;

    lumora::RunOptions noAssets;
    // Nothing creates this folder, so it stands for assets that are not there at all.
    noAssets.assetsDir = dir / "empty";
    const lumora::RunResult missing = RunCommands("", noAssets);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.error.find("holds no scenes/Splash.json"), std::string::npos)
        << missing.error;

    lumora::RunOptions badScene;
    badScene.assetsDir = Assets({{"scenes/Splash.json",
                                  "{\"objects\": [{\"components\": "
                                  "[{\"type\": \"NoSuchType\"}]}]}"}});
    const lumora::RunResult broken = RunCommands("", badScene);
    EXPECT_EQ(broken.exitCode, 3);
    // The details of a broken scene are looked for in the transcript, not in the result's error.
    EXPECT_TRUE(Printed("scenes/Splash.json")) << output;
    EXPECT_TRUE(Printed("NoSuchType")) << output;
}

TEST_F(HeadlessRunnerTest, AGameThatNeverStartsIsReported) {
    lumora::RunOptions options;
    options.strict = true;
    options.startTimeoutSeconds = 2;
    // A start scene without the gameplay scene it loads.
    options.assetsDir = Assets({{"scenes/Splash.json",
                                 "{\"objects\": [{\"components\": [{\"type\": "
                                 "\"LoadingManager\"}, {\"type\": \"GameManager\"}]}]}"}});
    // The two seconds are game time, counted in frames stepped. Under strict the missing start
    // ends the run with 1, so the `status` command is never carried out.
    const lumora::RunResult result = RunCommands("status\n", options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(result.started);
    EXPECT_TRUE(Printed("error: the game did not start within 2 s of game time")) << output;
    EXPECT_FALSE(Printed("status:")) << output;
}

TEST(HeadlessRunnerDefaults, DataFolderFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer be good once the variable
    // is changed. The pointer itself serves later only to tell whether the variable was set.
    const std::string keepXdg = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(lumora::DataFolder::Default(), fs::path("/tmp/xdg-here/lumora"));
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Without a HOME there is no path to compare with, so this half is skipped.
    if (home && *home) {
        EXPECT_EQ(lumora::DataFolder::Default(), fs::path(home) / ".local" / "share" / "lumora");
    }
    // If the variable was not set to begin with, the unsetenv above has already put that state
    // back.
    if (savedXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
}

}  // namespace
