/*
 * Checks how a sound configuration is read from JSON and how GetAudio looks up a clip, first on
 * small texts in a test world and then on the shipped file. A lookup takes the first entry listed
 * for an id, falls back to the Button clip when there is none, and gives null when Button is not
 * listed either. The shipped file is tested for completeness, so adding a TypeSound value also
 * means adding a clip for it.
 */
#include "game/config/SoundConfig.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/audio/SoundTestSupport.h"

namespace game {
namespace {

using SoundConfigTest = sound_testing::SoundFixture;

TEST_F(SoundConfigTest, GetAudioFindsTheClipOfAnIdElseTheButtonClip) {
    SoundConfig* cfg = UseConfig();
    EXPECT_EQ(cfg->GetAudio(TypeSound::OpenDoor), ClipOf("Door"));
    EXPECT_EQ(cfg->GetAudio(TypeSound::ButtonClick), ClipOf("Click"));  // authored as 15
    EXPECT_EQ(cfg->GetAudio(TypeSound::Button), ClipOf("Button"));
    // EarnMoney is a real id that the test configuration does not list, so it gets the fallback
    // just as None does.
    EXPECT_EQ(cfg->GetAudio(TypeSound::EarnMoney), ClipOf("Button"));
    EXPECT_EQ(cfg->GetAudio(TypeSound::None), ClipOf("Button"));
}

TEST_F(SoundConfigTest, MissingFieldsKeepTheirDefaults) {
    SoundConfig* cfg = UseConfig(R"({"type": "SoundConfig"})");
    EXPECT_FLOAT_EQ(cfg->volumeBgm, 0.5f);
    EXPECT_FLOAT_EQ(cfg->volumeBgmClosed, 0.65f);
    EXPECT_FLOAT_EQ(cfg->volumeSfx, 1);
    EXPECT_TRUE(cfg->listBgm.empty());
    EXPECT_EQ(cfg->GetAudio(TypeSound::Button), nullptr);  // no Button clip to fall back on
}

TEST_F(SoundConfigTest, ARepeatedIdKeepsItsFirstClip) {
    SoundConfig* cfg = UseConfig(R"({"type": "SoundConfig", "listSfx": [
        {"audioClip": {"asset": "audio/Test.json#Door"}, "typeSound": "Impact"},
        {"audioClip": {"asset": "audio/Test.json#Click"}, "typeSound": "Impact"}]})");
    // Door stands first in the list and wins over Click; the repetition costs a warning but does
    // not fail the load.
    EXPECT_EQ(cfg->GetAudio(TypeSound::Impact), ClipOf("Door"));
    EXPECT_TRUE(
        engine::Log::RecentContains(engine::LogLevel::Warning, "Impact is listed more than once"));
    EXPECT_EQ(cfg->GetAudio(TypeSound::Drink), nullptr);
}

TEST_F(SoundConfigTest, AnUnknownIdNameFailsTheLoad) {
    world.content().AddFile(SoundConfig::kPath, R"({"type": "SoundConfig", "listSfx": [
        {"audioClip": null, "typeSound": "Meow"}]})");
    // Loaded without UseConfig, which would report the expected failure as an error of its own.
    auto loaded = world.content().Load<SoundConfig>(SoundConfig::kPath);
    EXPECT_FALSE(loaded.ok());
    // The error has to name the entry and field at fault, here index 0 of listSfx.
    EXPECT_NE(loaded.ErrorText().find("listSfx[0].typeSound"), std::string::npos)
        << loaded.ErrorText();
}

// The shipped configuration, read from the assets folder.
class ShippedSoundConfigTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
};

TEST_F(ShippedSoundConfigTest, NamesEveryIdWithAClipThatSounds) {
    auto loaded = world.content().Load<SoundConfig>(SoundConfig::kPath);
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    SoundConfig* cfg = loaded.value.get();

    std::set<TypeSound> listed;
    for (const Sfx& sfx : cfg->listSfx) {
        // The set's insert reports false for an id already present, which exposes a duplicate.
        EXPECT_TRUE(listed.insert(sfx.typeSound).second) << int(sfx.typeSound);
        // Stops the test on a null clip, since the next checks dereference it.
        ASSERT_TRUE(sfx.audioClip) << int(sfx.typeSound);
        EXPECT_GT(sfx.audioClip->length(), 0) << sfx.audioClip->name();
        EXPECT_LE(sfx.audioClip->length(), 2.0f) << sfx.audioClip->name();
        EXPECT_FALSE(sfx.audioClip->samples().empty()) << sfx.audioClip->name();
    }
    for (const auto& entry : engine::EnumEntries<TypeSound>()) {
        // None stands for no sound and must stay unlisted, as the check after the loop confirms.
        if (entry.value == TypeSound::None) continue;
        EXPECT_TRUE(listed.count(entry.value)) << entry.name;
    }
    EXPECT_EQ(listed.count(TypeSound::None), 0u);

    ASSERT_FALSE(cfg->listBgm.empty());
    for (const Bgm& bgm : cfg->listBgm) {
        EXPECT_FALSE(bgm.name.empty());
        ASSERT_TRUE(bgm.track) << bgm.name;
        // Music has to last more than 5 seconds, while effects may last 2 at most.
        EXPECT_GT(bgm.track->length(), 5.0f) << bgm.name;
    }
    EXPECT_FLOAT_EQ(cfg->volumeBgm, 0.5f);
    EXPECT_FLOAT_EQ(cfg->volumeBgmClosed, 0.65f);
    EXPECT_FLOAT_EQ(cfg->volumeSfx, 1);
}

}  // namespace
}  // namespace game
