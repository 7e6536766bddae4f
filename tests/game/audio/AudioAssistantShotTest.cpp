/*
 * Checks the rule that keeps one effect from piling up on itself: Shot records each id it accepts
 * in a shared buffer and drops an id already in it, and a running player empties that buffer on
 * every third frame. The backend logs plays with their clip, source and frame, which the tests
 * compare with the frames they step by hand. Recording does not depend on sound coming out, so the
 * buffer also fills without a player or a configuration.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/utils/AudioAssistant.h"
#include "tests/game/audio/SoundTestSupport.h"

namespace game {
namespace {

class ShotTest : public sound_testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        UseConfig();
        assistant = MakeAssistant();
    }
    // Frames in which a play of `clip` started.
    std::vector<int> FramesOf(const std::string& clip) {
        std::vector<int> frames;
        for (const auto& r : backend().PlaysOf(clip))
            frames.push_back(r.frame);
        return frames;
    }
    AudioAssistant* assistant = nullptr;
};

TEST_F(ShotTest, OneIdTwiceInAFramePlaysOnceAndAgainThreeFramesLater) {
    // Brings the world to frame 3, so the shots that follow start on an empty buffer with a full
    // three frames ahead of them.
    world.StepFrames(3);  // the buffer has just been emptied
    AudioAssistant::Shot(TypeSound::Button);
    AudioAssistant::Shot(TypeSound::Button);
    ASSERT_EQ(backend().plays().size(), 1u);
    EXPECT_EQ(backend().plays()[0].clip, "Button");
    EXPECT_TRUE(backend().plays()[0].oneShot);
    EXPECT_EQ(backend().plays()[0].source, "Sfx");

    // Asked for every frame, it sounds every third frame, whatever the frame time.
    for (float dt : {1.0f / 60, 1.0f / 60, 0.5f, 0.001f, 1.0f / 30, 0.2f, 1.0f / 60, 1.0f / 60}) {
        world.StepFrames(1, dt);
        AudioAssistant::Shot(TypeSound::Button);
    }
    // The loop asks in frames 4 to 11. Frames 4 and 5 find the id still recorded from frame 3, the
    // emptying at 6 lets it through, 7 and 8 are dropped again, 9 plays, and 10 and 11 are
    // dropped.
    EXPECT_EQ(FramesOf("Button"), (std::vector<int>{3, 6, 9}));
}

TEST_F(ShotTest, DifferentIdsInOneFrameEachPlay) {
    AudioAssistant::Shot(TypeSound::OpenDoor);
    AudioAssistant::Shot(TypeSound::ButtonClick);
    AudioAssistant::Shot(TypeSound::OpenDoor);
    ASSERT_EQ(backend().plays().size(), 2u);
    EXPECT_EQ(backend().plays()[0].clip, "Door");
    EXPECT_EQ(backend().plays()[1].clip, "Click");
    // The second OpenDoor leaves no entry, and the buffer keeps the order in which the ids were
    // first asked for.
    EXPECT_EQ(AudioAssistant::MixBuffer(),
              (std::vector<TypeSound>{TypeSound::OpenDoor, TypeSound::ButtonClick}));
    EXPECT_EQ(assistant->sfx->oneShotCount(), 2);  // laid over each other
}

TEST_F(ShotTest, NoneIsNeitherPlayedNorRecorded) {
    AudioAssistant::Shot(TypeSound::None);
    EXPECT_TRUE(backend().plays().empty());
    EXPECT_TRUE(AudioAssistant::MixBuffer().empty());
}

TEST_F(ShotTest, AnIdWithoutAClipPlaysTheButtonClip) {
    AudioAssistant::Shot(TypeSound::Drink);
    AudioAssistant::Shot(static_cast<TypeSound>(77));  // not an id at all
    // Both fall back to the same clip yet both play, because repeats are recognised by id and not
    // by clip.
    ASSERT_EQ(backend().plays().size(), 2u);
    EXPECT_EQ(backend().plays()[0].clip, "Button");
    EXPECT_EQ(backend().plays()[1].clip, "Button");
}

TEST_F(ShotTest, TheBufferIsEmptiedOnEveryThirdFrame) {
    AudioAssistant::Shot(TypeSound::PickItem);
    world.StepFrames(2);
    EXPECT_EQ(AudioAssistant::MixBuffer().size(), 1u);
    world.StepFrames(1);
    EXPECT_TRUE(AudioAssistant::MixBuffer().empty());
}

class ShotWithoutPlayerTest : public sound_testing::SoundFixture {};

TEST_F(ShotWithoutPlayerTest, IsRecordedButSilentUntilAPlayerRunsItsClock) {
    UseConfig();
    AudioAssistant::Shot(TypeSound::Button);
    EXPECT_EQ(AudioAssistant::MixBuffer().size(), 1u);
    world.StepFrames(5);
    EXPECT_EQ(AudioAssistant::MixBuffer().size(), 1u);  // nothing empties it
    EXPECT_TRUE(backend().plays().empty());

    MakeAssistant();
    // The id recorded before the player existed still blocks this shot. Only after the player has
    // run for three frames is the buffer empty and the next shot heard.
    AudioAssistant::Shot(TypeSound::Button);
    EXPECT_TRUE(backend().plays().empty());
    world.StepFrames(3);
    AudioAssistant::Shot(TypeSound::Button);
    EXPECT_EQ(backend().plays().size(), 1u);
}

TEST_F(ShotWithoutPlayerTest, ASilentPlayerWithoutConfigurationStillRecords) {
    // The broken file is added directly because UseConfig expects its load to succeed.
    world.content().AddFile(SoundConfig::kPath, "not json");
    AudioAssistant* assistant = MakeAssistant();
    EXPECT_EQ(assistant->soundConfig(), nullptr);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "no sound configuration"));
    AudioAssistant::Shot(TypeSound::Button);
    EXPECT_EQ(AudioAssistant::MixBuffer().size(), 1u);
    EXPECT_TRUE(backend().plays().empty());
}

}  // namespace
}  // namespace game
