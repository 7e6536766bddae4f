// A world with the project's layers, a floor and the shipped player template copied into the
// scene, for the player's tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameManager.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerModelController.h"
#include "game/gameplay/player/movement/PlayerMovement.h"

namespace game::player_testing {

inline constexpr const char* kPlayerTemplate = "templates/player/Player.json";
inline constexpr float kFrame = 1.0f / 60;

// The layers the game's project names.
inline void NameLayers(engine::World& world) {
    world.SetLayerName(0, "Default");
    world.SetLayerName(2, "Ignore Raycast");
    world.SetLayerName(6, "FPV");
    world.SetLayerName(7, "Interactable");
    world.SetLayerName(9, "Ground");
}

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        NameLayers(world);
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        if (store) {
            engine::Prefs::SetStore(nullptr);
            store.reset();
            std::filesystem::remove_all(dir);
        }
    }

    // A game manager with a fresh saved game in a folder of its own; its Start (which loads the
    // gameplay scene) is held back.
    GameManager* MakeGameManager() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("lumora-player-") + info->test_suite_name() + "-" + info->name() + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = engine::PrefsStore::Open(dir / "prefs.db");
        EXPECT_NE(store, nullptr);
        engine::Prefs::SetStore(store.get());
        auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->SetEnabled(false);
        return gm;
    }

    // A floor whose top is at height 0.
    engine::GameObject* Floor() {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
        return floor;
    }

    // A copy of the shipped template standing at `at`, awake and enabled.
    Player* SpawnPlayer(engine::Vector3 at = {0, 0, 0}) {
        auto tpl = world.content().LoadTemplate(kPlayerTemplate);
        EXPECT_TRUE(tpl.ok()) << tpl.ErrorText();
        if (!tpl.ok()) return nullptr;
        engine::GameObject* go =
            engine::Instantiate(tpl.value, at, engine::QuaternionMath::identity(), nullptr);
        player = go->GetComponent<Player>();
        movement = player ? player->Movement() : nullptr;
        animation = player ? player->Animation() : nullptr;
        model = player ? player->ModelController() : nullptr;
        return player;
    }

    engine::Transform* Find(const std::string& path) const {
        return player ? player->transform()->Find(path) : nullptr;
    }
    engine::Transform* Pivot() const { return Find("VCams/CameraPivot"); }

    std::filesystem::path dir;
    std::unique_ptr<engine::PrefsStore> store;
    engine::testing::TestWorld world;
    Player* player = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerAnimation* animation = nullptr;
    PlayerModelController* model = nullptr;
};

}  // namespace game::player_testing
