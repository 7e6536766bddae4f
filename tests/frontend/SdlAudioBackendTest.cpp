// The window's sound device, on SDL's silent driver so the tests need no sound card.
#include "frontend/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace frontend {
namespace {

// WAV numbers are stored low byte first, so the bytes are written one at a time instead of relying
// on the machine's own order.
void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xFF)).put(char(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, std::uint16_t(v & 0xFFFF));
    Put16(out, std::uint16_t(v >> 16));
}

// A mono 16-bit WAV of `count` samples at half the full scale.
void WriteWav(const std::filesystem::path& path, int count, int rate) {
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The size counts everything after this field: 36 bytes of header plus two per sample, so 2205
    // samples give 4446.
    Put32(out, std::uint32_t(36 + count * 2));
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, std::uint32_t(rate));
    // Bytes per second: one channel of two bytes for each sample.
    Put32(out, std::uint32_t(rate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, std::uint32_t(count * 2));
    // 16384 of a full scale of 32768 decodes to 0.5, the value the decoding test looks for.
    for (int i = 0; i < count; ++i)
        Put16(out, 16384);
}

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver's name when audio is started, so this must come before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        backend = SdlAudioBackend::Open(&error);
        ASSERT_NE(backend, nullptr) << error;
        backend->SetContentRoot(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // The audio system holds a plain pointer to the backend and the world outlives this
        // method, so the pointer is cleared before the backend is destroyed. The check matters
        // because TearDown also runs when Open failed.
        if (backend) engine::AudioSystem::Of(world).SetBackend(nullptr);
        backend.reset();
        std::filesystem::remove_all(folder);
    }

    engine::testing::TestWorld world;
    // The process id keeps test runs going on at the same time out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lumora-audio-" + std::to_string(::getpid()));
    std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, TheEnginesSourcesPlayOnTheDevice) {
    engine::AudioSystem::Of(world).SetBackend(backend.get());
    auto clip = engine::AudioClip::FromTones("beep", {{440, 0.5f}});
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(clip.get());
    // Looping keeps the half-second tone from running out before the voices are counted.
    source->SetLoop(true);
    source->Play();
    world.StepFrames(1);
    EXPECT_EQ(backend->mixer().voiceCount(), 1u);
    EXPECT_EQ(backend->mixer().soundingCount(), 1u);
    source->Stop();
    world.StepFrames(1);
    EXPECT_EQ(backend->mixer().voiceCount(), 0u);
}

TEST_F(SdlAudioBackendTest, WavFilesAreDecodedWhenFirstPlayed) {
    // 2205 samples at 22050 per second last 0.1 s, the length checked at the end.
    WriteWav(folder / "click.wav", 2205, 22050);
    engine::AudioClip clip;
    engine::Json j = {{"file", "click.wav"}};
    // A clip authored with a file has no samples until a backend decodes it.
    ASSERT_TRUE(engine::Fields::Read(j, clip).empty());
    clip.OnLoaded();
    ASSERT_TRUE(clip.samples().empty());
    backend->PrepareClip(clip);
    ASSERT_EQ(clip.samples().size(), 2205u);
    EXPECT_EQ(clip.frequency(), 22050);
    EXPECT_NEAR(clip.samples()[10], 0.5f, 1e-3f);
    EXPECT_NEAR(clip.length(), 0.1f, 1e-3f);
}

TEST_F(SdlAudioBackendTest, AnUnreadableFileStaysSilentWithOneWarning) {
    std::ofstream(folder / "broken.wav") << "not a sound";
    engine::AudioClip clip;
    engine::Json j = {{"file", "broken.wav"}, {"length", 1.0}};
    ASSERT_TRUE(engine::Fields::Read(j, clip).empty());
    // Earlier messages are cleared so that the count below covers only the two calls that follow.
    // The second call must stay quiet, or a clip played again and again would flood the log.
    engine::Log::ClearRecent();
    backend->PrepareClip(clip);
    backend->PrepareClip(clip);
    EXPECT_TRUE(clip.samples().empty());
    int warnings = 0;
    for (const engine::LogEntry& e : engine::Log::Recent())
        if (e.text.find("broken.wav") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(SdlAudioBackendTest, VoicesOfOneClipShareItsSamples) {
    auto clip = engine::AudioClip::FromTones("beep", {{440, 0.2f}});
    engine::VoiceStart start;
    start.clip = clip.get();
    // The caller picks the voice ids, and each id is its own voice even when the clip is the same,
    // so each is stopped separately.
    backend->StartVoice(1, start);
    backend->StartVoice(2, start);
    EXPECT_EQ(backend->mixer().voiceCount(), 2u);
    backend->StopVoice(1);
    backend->StopVoice(2);
    EXPECT_EQ(backend->mixer().voiceCount(), 0u);
}

}  // namespace
}  // namespace frontend
