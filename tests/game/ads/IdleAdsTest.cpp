// The idle watch: 30 s without a touch asks for the idle countdown; a touch, or a finger resting
// on the screen, is play; with no ad to show the check repeats 5 s later.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/ads/AdCountDown.h"
#include "game/ads/IdleAdsController.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

class IdleAdsTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        BreakAdsFixture::SetUp();
        ads->interCooldownOverrideMap["BreakAds"] = 1000;  // no break ads here
        ads->interCooldownOverrideMap["Idle"] = 0;
        InterstitialLoaded(true);
        idle = engine::GameObject::Create("Idle")->AddComponent<IdleAdsController>();
        start = engine::Time::time();
    }
    // When the idle countdowns were asked for, in seconds from the start.
    void Record() {
        events->OnCountDownInter.Add(&times, [this](AdCountDown type) {
            if (type == AdCountDown::IdleAds) times.push_back(engine::Time::time() - start);
        });
    }
    void At(float seconds) { Until(start + seconds); }

    IdleAdsController* idle = nullptr;
    float start = 0;
    std::vector<float> times;
};

TEST_F(IdleAdsTest, ThirtySecondsWithoutATouchAskForTheCountdownAndATouchStartsThemAgain) {
    Record();
    At(29.9f);
    EXPECT_TRUE(times.empty());
    At(30.2f);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 30, 0.1f);
    At(40);
    in.TouchBegan(0, {100, 100});
    in.TouchEnded(0, {100, 100});
    At(69.9f);
    EXPECT_EQ(times.size(), 1u);
    At(70.2f);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[1], 70, 0.1f);
}

TEST_F(IdleAdsTest, AFingerHeldOnTheScreenIsNotIdleTime) {
    Record();
    in.TouchBegan(0, {100, 100});
    At(60);
    EXPECT_TRUE(times.empty());
    EXPECT_LT(idle->IdleTime(), 0.1f);
    in.TouchEnded(0, {100, 100});
    At(89.9f);
    EXPECT_TRUE(times.empty());
    At(90.2f);
    EXPECT_EQ(times.size(), 1u);
    // The mouse's button the same.
    in.MouseButtonDown();
    At(150);
    EXPECT_EQ(times.size(), 1u);
}

// On a desktop the mouse and the keys drive the look pad and the joystick: looking around is play.
TEST_F(IdleAdsTest, LookingAroundIsNotIdleTime) {
    Record();
    while (engine::Time::time() < start + 60) {
        in.Look({4, 0});
        Frame();
    }
    EXPECT_TRUE(times.empty());
    EXPECT_LT(idle->IdleTime(), 0.1f);
}

TEST_F(IdleAdsTest, WithNoAdLoadedTheCheckRepeatsEveryFiveSeconds) {
    Record();
    InterstitialLoaded(false);
    At(33);
    EXPECT_TRUE(times.empty());
    EXPECT_NEAR(idle->IdleTime(), 28, 0.1f);
    InterstitialLoaded(true);
    At(34.9f);
    EXPECT_TRUE(times.empty());
    At(35.2f);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 35, 0.2f);
}

TEST_F(IdleAdsTest, NoIdleAdWhileAdsAreOffOrTheCooldownRuns) {
    Record();
    AdsEnabled(false);
    At(62);
    EXPECT_TRUE(times.empty());
    AdsEnabled(true);
    ads->interCooldownOverrideMap["Idle"] = 1000;
    At(124);
    EXPECT_TRUE(times.empty());
}

TEST_F(IdleAdsTest, ARunningCountdownHoldsTheWatchAtZero) {
    Record();
    At(29);
    breaks->EnableCountingDown();
    At(31);
    // Past 30 s during the countdown the watch started again from zero.
    EXPECT_TRUE(times.empty());
    EXPECT_NEAR(idle->IdleTime(), 1, 0.1f);
    breaks->ResetShowCountDownFlag();
    At(59.9f);
    EXPECT_TRUE(times.empty());
    At(60.2f);
    EXPECT_EQ(times.size(), 1u);
}

}  // namespace
}  // namespace game
