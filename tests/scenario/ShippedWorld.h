// A world on the shipped project (its layers, scene list and assets) with a store of its own in
// a temporary folder, for tests that load the shipped scenes in process.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/session/ProjectSetup.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/TestWorld.h"
#include "game/quests/QuestManager.h"

namespace lumora::testing {

class ShippedWorldTest : public ::testing::Test {
protected:
    // `kind` names the temporary folder, beside the test's own name.
    explicit ShippedWorldTest(std::string kind) : kind_(std::move(kind)) {}

    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        dir = std::filesystem::temp_directory_path() /
              ("lumora-scenario-" + kind_ + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = engine::PrefsStore::Open(dir / "prefs.db");
        ASSERT_NE(store, nullptr);
        engine::Prefs::SetStore(store.get());
        world = std::make_unique<engine::testing::TestWorld>();
        ProjectSetup::Apply(*world, std::filesystem::path(LUMORA_SOURCE_DIR) / "assets");
    }
    void TearDown() override {
        world.reset();
        engine::Prefs::SetStore(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
        engine::Log::SetStderrEnabled(true);
    }

    static constexpr float kFrame = 1.0f / 60;

    // Loads the start scene and plays until the first level's quests are active.
    void StartLevel() {
        ASSERT_TRUE(engine::SceneManager::LoadScene(0));
        for (int frame = 0; frame < 60 * 20 && !LevelStarted(); ++frame)
            world->Step(kFrame);
        ASSERT_TRUE(LevelStarted()) << "the level did not start";
    }
    static bool LevelStarted() {
        game::QuestManager* quests = game::QuestManager::Instance();
        return quests && !quests->ActiveQuests().empty();
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            world->Step(kFrame);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::PrefsStore> store;
    std::unique_ptr<engine::testing::TestWorld> world;

private:
    std::string kind_;
};

}  // namespace lumora::testing
