// A world with a small sound configuration, the sound player on two sources and, when a test
// asks, a game manager with saved settings in a preference file of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/config/SoundConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/utils/AudioAssistant.h"

namespace game::sound_testing {

// Clips of the test configuration: effects are short, songs are long.
inline constexpr const char* kClips = R"({"assets": [
    {"id": "Button", "type": "AudioClip", "tones": [{"frequency": 880, "duration": 0.05}]},
    {"id": "Door", "type": "AudioClip", "tones": [{"frequency": 220, "duration": 0.2}]},
    {"id": "Click", "type": "AudioClip", "tones": [{"frequency": 1200, "duration": 0.03}]},
    {"id": "SongA", "type": "AudioClip", "length": 60},
    {"id": "SongB", "type": "AudioClip", "length": 60},
    {"id": "SongC", "type": "AudioClip", "length": 60}]})";

inline constexpr const char* kConfig = R"({"type": "SoundConfig",
    "listBgm": [{"name": "Home", "track": {"asset": "audio/Test.json#SongA"}},
                {"name": "Home", "track": {"asset": "audio/Test.json#SongB"}},
                {"name": "Garden", "track": {"asset": "audio/Test.json#SongC"}}],
    "listSfx": [{"audioClip": {"asset": "audio/Test.json#Button"}, "typeSound": "Button"},
                {"audioClip": {"asset": "audio/Test.json#Door"}, "typeSound": "OpenDoor"},
                {"audioClip": {"asset": "audio/Test.json#Click"}, "typeSound": 15}]})";

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        world.content().AddFile("audio/Test.json", kClips);
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        if (store) {
            engine::Prefs::SetStore(nullptr);
            store.reset();
            std::filesystem::remove_all(dir);
        }
    }

    // The configuration the sound player finds, from `text` (the test configuration by default).
    SoundConfig* UseConfig(const char* text = kConfig) {
        world.content().AddFile(SoundConfig::kPath, text);
        auto loaded = world.content().Load<SoundConfig>(SoundConfig::kPath);
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        config = loaded.value.get();
        ConfigManager::Instance()->audioCfg = config;
        return config;
    }

    // The sound player on an object with a music and an effects source below it.
    AudioAssistant* MakeAssistant(const std::string& name = "Audio") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* assistant = go->AddComponent<AudioAssistant>();
        assistant->music = Source("Music", go);
        assistant->sfx = Source("Sfx", go);
        go->SetActive(true);
        return assistant;
    }

    static engine::AudioSource* Source(const std::string& name, engine::GameObject* parent) {
        auto* source =
            engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        return source;
    }

    // A started game manager whose saved settings are `sound` and `music` (its Start, which
    // loads the gameplay scene, is held back).
    GameManager* MakeGameManager(float sound = 1, float music = 1) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("lumora-sound-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = engine::PrefsStore::Open(dir / "prefs.db");
        EXPECT_NE(store, nullptr);
        engine::Prefs::SetStore(store.get());

        auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->SetEnabled(false);
        gm->data.setting.soundVolume = sound;
        gm->data.setting.musicVolume = music;
        return gm;
    }

    EventGlobalManager* Hub() { return EventGlobalManager::Instance(); }
    engine::NullAudioBackend& backend() { return engine::AudioSystem::Of(world).nullBackend(); }
    engine::AudioClip* ClipOf(const std::string& id) {
        return engine::Assets::Load<engine::AudioClip>("audio/Test.json#" + id).get();
    }

    engine::testing::TestWorld world;
    SoundConfig* config = nullptr;

private:
    std::filesystem::path dir;
    std::unique_ptr<engine::PrefsStore> store;
};

}  // namespace game::sound_testing
