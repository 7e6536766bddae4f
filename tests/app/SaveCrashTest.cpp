// Saves survive a process killed at any moment: the store then holds a whole document that was
// written, never a torn one, and no save that returned is lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "game/Database.h"
#include "game/data/GameData.h"
#include "game/data/GameDataJson.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace {

namespace fs = std::filesystem;

// A document large enough that a write spans many pages, told apart by its number.
game::GameData Numbered(long long number) {
    game::GameData data;
    data.user.money = static_cast<int>(number % 2000000000);
    data.user.name =
        "save " + std::to_string(number) + " " +
        std::string(size_t(64) * 1024 + size_t(number % 13) * 4096, char('a' + number % 26));
    return data;
}

// The records of one saver, each in a file of its own: a saver killed in the middle of a record
// leaves a torn last line there, which no other saver's record can join.
fs::path WrittenFile(const fs::path& dir, int saver) {
    return dir / ("written-" + std::to_string(saver) + ".txt");
}
fs::path SavedFile(const fs::path& dir, int saver) {
    return dir / ("saved-" + std::to_string(saver) + ".txt");
}

// Appends one line with a single write, so that a kill tears at most that line.
void Record(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) != ssize_t(text.size())) _exit(6);
}

// The child: every document goes to its side file before it is saved, so the side file holds
// every document that may have reached the store; each save that returned is noted after it.
// It saves until it is killed.
[[noreturn]] void SaveForever(const fs::path& dir, int saver, long long first, int ready) {
    engine::Log::SetStderrEnabled(false);
    auto store = engine::PrefsStore::Open(dir / "prefs.db");
    if (!store) _exit(3);
    engine::Prefs::SetStore(store.get());
    const int written = open(WrittenFile(dir, saver).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int saved = open(SavedFile(dir, saver).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (written < 0 || saved < 0) _exit(7);
    for (long long n = first;; ++n) {
        const game::GameData data = Numbered(n);
        Record(written, game::GameDataJson::Write(data));
        if (!game::Database::SaveData(data)) _exit(4);
        Record(saved, std::to_string(n));
        if (n == first) {
            const char byte = 1;
            if (write(ready, &byte, 1) != 1) _exit(5);
        }
    }
}

// The whole lines of a file; a torn last line is left out.
std::vector<std::string> WholeLines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::set<std::string> WrittenDocuments(const fs::path& dir, int savers) {
    std::set<std::string> documents;
    for (int saver = 0; saver < savers; ++saver) {
        for (std::string& line : WholeLines(WrittenFile(dir, saver)))
            documents.insert(std::move(line));
    }
    return documents;
}

class SaveCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        dir = game::testing::FreshTempDir("crash");
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(SaveCrashTest, AKilledSaverLeavesAWholeDocumentThatWasWritten) {
    std::mt19937 random(20260301);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    for (int kill = 0; kill < 20; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const long long first = (kill + 1) * 1000000LL;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(dir, kill, first, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        char byte = 0;
        const bool ready = read(pipeEnds[0], &byte, 1) == 1;
        close(pipeEnds[0]);
        if (ready) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(ready) << "the saver stopped before its first save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        const std::vector<std::string> saved = WholeLines(SavedFile(dir, kill));
        ASSERT_FALSE(saved.empty()) << "kill " << kill;
        const long long lastSaved = std::stoll(saved.back());

        // A new connection recovers the store as a new process would.
        auto store = engine::PrefsStore::Open(dir / "prefs.db");
        ASSERT_NE(store, nullptr) << "kill " << kill;
        engine::Prefs::SetStore(store.get());
        const std::string stored = engine::Prefs::GetString(game::Database::dataKey);
        const auto loaded = game::Database::LoadData();
        const bool backedUp = engine::Prefs::HasKey(game::Database::backupKey);
        engine::Prefs::SetStore(nullptr);

        EXPECT_TRUE(WrittenDocuments(dir, kill + 1).count(stored))
            << "kill " << kill << ": the stored document (" << stored.size()
            << " bytes) is none of those written";
        ASSERT_TRUE(loaded) << "kill " << kill;
        EXPECT_TRUE(game::GameDataJson::Read(stored).problems.empty()) << "kill " << kill;
        // Nothing that was saved is lost: the last save that returned, or the one after it.
        EXPECT_GE(loaded->user.money, lastSaved) << "kill " << kill;
        EXPECT_LE(loaded->user.money, lastSaved + 1) << "kill " << kill;
        EXPECT_FALSE(backedUp) << "kill " << kill << ": the stored document was not read whole";
    }
}

}  // namespace
