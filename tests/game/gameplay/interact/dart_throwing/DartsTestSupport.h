// The darts' test room: the interaction fixture's world with the project's dart-board scoring
// layer, the shipped dart sounds, and makers of a board and a preview built in code.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/dart_throwing/DartBoard.h"
#include "game/gameplay/interact/interact_items/dart_throwing/ProjectileThrow.h"
#include "game/gameplay/interact/interact_items/dart_throwing/TrajectoryPredictor.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::dart_testing {

using engine::GameObject;
using engine::Vector3;

inline constexpr int kScoreLayer = 10;

inline constexpr const char* kDartSoundsPath = "config/DartSounds.json";
inline constexpr const char* kDartSounds = R"({"type": "SoundConfig",
    "listSfx": [{"audioClip": {"asset": "audio/Interact.json#Throw"}, "typeSound": "ThrowItem"},
                {"audioClip": {"asset": "audio/Interact.json#Pick"}, "typeSound": "PickItem"},
                {"audioClip": {"asset": "audio/Sfx.json#DartArrowHit"},
                 "typeSound": "DartArrowHit"}]})";

class DartFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        world.SetLayerName(kScoreLayer, "DartBoardScore");
        world.content().AddFile(kDartSoundsPath, kDartSounds);
        ConfigManager::Instance()->audioCfg = Load<SoundConfig>(kDartSoundsPath);
        AudioAssistant* assistant = AudioAssistant::Instance();
        ASSERT_NE(assistant, nullptr);
        assistant->SetEnabled(false);
        assistant->SetEnabled(true);
    }

    // A board with its effect, its perfect sound (the shipped clip) and a launcher; it notes
    // each turn's r and each result.
    DartBoard* MakeBoard() {
        GameObject* go = GameObject::Create("Board");
        go->SetActive(false);
        auto* board = go->AddComponent<DartBoard>();
        auto* effect = go->AddComponent<engine::ParticleSystem>();
        effect->playOnAwake = false;
        board->perfectEffect = effect;
        auto* source = go->AddComponent<engine::AudioSource>();
        source->SetClip(Load<engine::AudioClip>("audio/Games.json#DartPerfect"));
        auto* sound = go->AddComponent<InteractSoundBase>();
        sound->source = source;
        board->perfectSound = sound;
        GameObject* launcher = GameObject::Create("Launcher", go);
        board->projectileThrow = launcher->AddComponent<ProjectileThrow>();
        board->onStart.AddListener(this, [this](float r) { turns.push_back(r); });
        board->onGoodResult.AddListener(this, [this](bool perfect) { results.push_back(perfect); });
        go->SetActive(true);
        return board;
    }

    // A preview line with its marker, not yet drawn.
    TrajectoryPredictor* MakePredictor() {
        GameObject* go = GameObject::Create("Preview");
        go->SetActive(false);
        go->AddComponent<engine::LineRenderer>();
        auto* predictor = go->AddComponent<TrajectoryPredictor>();
        predictor->hitMarker = GameObject::Create("Marker")->transform();
        go->SetActive(true);
        return predictor;
    }

    // A wall on `layer` facing the player (its front face at z = `z`).
    GameObject* MakeWall(const std::string& name, float z, int layer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({0, 1.5f, z});
        go->AddComponent<engine::BoxCollider>()->SetSize({3, 3, 0.02f});
        return go;
    }

    std::vector<float> turns;
    std::vector<bool> results;
};

}  // namespace game::dart_testing
