// A test world with the audio system's recording backend at hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace engine::audio_testing {

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Log::ClearRecent();
    }
    void TearDown() override { Log::SetStderrEnabled(true); }

    NullAudioBackend& backend() { return AudioSystem::Of(world).nullBackend(); }

    // A tone clip of `seconds` (440 Hz), kept alive by the fixture.
    AudioClip* Clip(const std::string& name, float seconds) {
        clips.push_back(AudioClip::FromTones(name, {Tone{440, seconds}}));
        return clips.back().get();
    }

    // A source on an object of its own, with playOnAwake off unless asked.
    AudioSource* Source(const std::string& name, AudioClip* clip = nullptr,
                        bool playOnAwake = false) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->SetPlayOnAwake(playOnAwake);
        go->SetActive(true);
        return source;
    }

    testing::TestWorld world;
    std::vector<std::unique_ptr<AudioClip>> clips;
};

}  // namespace engine::audio_testing
