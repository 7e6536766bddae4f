// A world with its own preference file and a manual clock, for start-up tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/testing/TestWorld.h"
#include "game/Database.h"
#include "game/data/GameData.h"

namespace game::testing {

// A folder under the system temp folder, removed again when the test ends. The process id
// keeps runs of the same test from two checkouts (or two ctest runs) out of each other's way.
inline std::filesystem::path FreshTempDir(const std::string& tag) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    auto dir = std::filesystem::temp_directory_path() /
               ("lumora-" + tag + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A world with its own preference file and a set wall clock.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        // 2026-03-01 10:00 local time, two hours east of UTC.
        world.clock().SetUtcNow(engine::DateTime(2026, 3, 1, 8, 0, 0, engine::DateTimeKind::Utc));
        world.clock().SetLocalOffset(engine::TimeSpan::FromHours(2));
        dir = FreshTempDir("prefs");
        OpenStore();
    }
    void TearDown() override {
        engine::Prefs::SetStore(nullptr);
        store.reset();
        engine::Log::SetStderrEnabled(true);
        std::filesystem::remove_all(dir);
    }

    void OpenStore() {
        store = engine::PrefsStore::Open(dir / "prefs.db");
        ASSERT_NE(store, nullptr);
        engine::Prefs::SetStore(store.get());
    }

    std::optional<GameData> Stored() { return Database::LoadData(); }
    void Store(const GameData& data) { ASSERT_TRUE(Database::SaveData(data)); }

    engine::testing::TestWorld world;
    std::filesystem::path dir;
    std::unique_ptr<engine::PrefsStore> store;
};

}  // namespace game::testing
