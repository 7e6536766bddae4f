#include <gtest/gtest.h>

#include "game/utils/AudioAssistant.h"
#include "tests/game/audio/SoundTestSupport.h"

namespace game {
namespace {

class AssistantLifecycleTest : public sound_testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        UseConfig();
    }
    // Frames, from now, in which an id asked for every frame sounds.
    std::vector<int> ShotFrames(int frames) {
        backend().ClearPlays();
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            world.StepFrames(1);
            AudioAssistant::Shot(TypeSound::Button);
        }
        for (const auto& r : backend().plays())
            out.push_back(r.frame);
        return out;
    }
};

TEST_F(AssistantLifecycleTest, TheFirstPlayerIsTheInstanceAndASecondRemovesItself) {
    EXPECT_EQ(AudioAssistant::Instance(), nullptr);
    AudioAssistant* first = MakeAssistant("First");
    EXPECT_EQ(AudioAssistant::Instance(), first);
    EXPECT_EQ(first->soundConfig(), config);

    engine::Ref<AudioAssistant> second = MakeAssistant("Second");
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "'Second' is a second sound player"));
    world.StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioAssistant::Instance(), first);
}

TEST_F(AssistantLifecycleTest, TheInstanceIsClearedWhenItIsDestroyed) {
    AudioAssistant* first = MakeAssistant("First");
    engine::Object::Destroy(first->gameObject());
    world.StepFrames(1);
    EXPECT_EQ(AudioAssistant::Instance(), nullptr);
    AudioAssistant::Shot(TypeSound::Button);  // nothing to play it on
    EXPECT_TRUE(backend().plays().empty());

    AudioAssistant* next = MakeAssistant("Next");  // takes over instead of removing itself
    EXPECT_EQ(AudioAssistant::Instance(), next);
    world.StepFrames(3);
    AudioAssistant::Shot(TypeSound::Button);
    EXPECT_EQ(backend().plays().size(), 1u);
}

TEST_F(AssistantLifecycleTest, TheClockRunsOnceAfterTheComponentOrItsObjectIsSwitched) {
    AudioAssistant* assistant = MakeAssistant();
    world.StepFrames(4);  // out of step with the clock, so a second one would show
    // Only the component: its clock goes on, and enabling it again starts no second one.
    assistant->SetEnabled(false);
    assistant->SetEnabled(true);
    EXPECT_EQ(ShotFrames(9), (std::vector<int>{5, 6, 9, 12}));

    // The object: its clock stopped with it and starts again.
    assistant->gameObject()->SetActive(false);
    assistant->gameObject()->SetActive(true);
    const std::vector<int> frames = ShotFrames(9);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1] - frames[0], 3);
    EXPECT_EQ(frames[2] - frames[1], 3);
}

}  // namespace
}  // namespace game
