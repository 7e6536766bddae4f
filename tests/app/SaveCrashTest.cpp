// Saves survive a process killed at any moment: the store then holds a whole document that was
// written, never a torn one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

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
    data.user.name = "save " + std::to_string(number) + " " +
                     std::string(64 * 1024 + size_t(number % 13) * 4096, char('a' + number % 26));
    return data;
}

// The child: every document goes to the side file before it is saved, so the side file holds
// every document that may have reached the store. It saves until it is killed.
[[noreturn]] void SaveForever(const fs::path& dir, long long first, int ready) {
    engine::Log::SetStderrEnabled(false);
    auto store = engine::PrefsStore::Open(dir / "prefs.db");
    if (!store) _exit(3);
    engine::Prefs::SetStore(store.get());
    std::ofstream written(dir / "written.txt", std::ios::app);
    for (long long n = first;; ++n) {
        const game::GameData data = Numbered(n);
        written << game::GameDataJson::Write(data) << '\n';
        written.flush();
        if (!game::Database::SaveData(data)) _exit(4);
        if (n == first) {
            const char byte = 1;
            if (write(ready, &byte, 1) != 1) _exit(5);
        }
    }
}

std::set<std::string> WrittenDocuments(const fs::path& dir) {
    std::set<std::string> documents;
    std::ifstream in(dir / "written.txt");
    std::string line;
    while (std::getline(in, line))
        documents.insert(line);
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
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(dir, (kill + 1) * 1000000LL, pipeEnds[1]);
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

        // A new connection recovers the store as a new process would.
        auto store = engine::PrefsStore::Open(dir / "prefs.db");
        ASSERT_NE(store, nullptr) << "kill " << kill;
        engine::Prefs::SetStore(store.get());
        const std::string stored = engine::Prefs::GetString(game::Database::dataKey);
        const auto loaded = game::Database::LoadData();
        const bool backedUp = engine::Prefs::HasKey(game::Database::backupKey);
        engine::Prefs::SetStore(nullptr);

        EXPECT_TRUE(WrittenDocuments(dir).count(stored))
            << "kill " << kill << ": the stored document (" << stored.size()
            << " bytes) is none of those written";
        ASSERT_TRUE(loaded) << "kill " << kill;
        EXPECT_TRUE(game::GameDataJson::Read(stored).problems.empty()) << "kill " << kill;
        EXPECT_GE(loaded->user.money, (kill + 1) * 1000000) << "kill " << kill;
        EXPECT_FALSE(backedUp) << "kill " << kill << ": the stored document was not read whole";
    }
}

}  // namespace
