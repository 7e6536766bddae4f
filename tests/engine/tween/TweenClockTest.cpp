// Game time against unscaled time and fixed steps, and the default for new tweens.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tweentest {
namespace {

using Clocks = TweenFixture;

TEST_F(Clocks, OnlyUnscaledTweensAndCallsRunAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    Tween game = TweenX(1.0f, 1.0f).Easing(Ease::Linear);
    Tween real = TweenY(1.0f, 1.0f).Easing(Ease::Linear).Unscaled();
    Tweens::DelayedCall(0.5f, Note("game call"));
    Tweens::DelayedCall(0.5f, Note("real call")).Unscaled();
    Run(0.75f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_NEAR(y, 0.75f, 1e-4);
    EXPECT_EQ(log, std::vector<std::string>{"real call"});
    EXPECT_TRUE(game.isPlaying()) << "waiting, not finished";

    Time::SetTimeScale(2.0f);
    Run(0.25f);
    EXPECT_NEAR(x, 0.5f, 1e-4) << "game time runs at the time scale";
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(Count("game call"), 1);
    EXPECT_FALSE(real.alive());
}

TEST_F(Clocks, DelaysCountTheTweensOwnClock) {
    Time::SetTimeScale(0.0f);
    TweenX(1.0f, 0.5f).Delay(0.5f).Unscaled();
    TweenY(1.0f, 0.5f).Delay(0.5f);
    Run(1.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(Clocks, DefaultUpdateTimeAppliesToTweensMadeAfterwards) {
    Tween before = TweenX(1.0f, 1.0f);
    EXPECT_FALSE(Tweens::defaultUnscaled());
    Tweens::SetDefaultUnscaled(true);
    EXPECT_TRUE(Tweens::defaultUnscaled());
    Tween after = TweenY(1.0f, 1.0f);
    Tween delayed = Tweens::DelayedCall(0.1f, Note("call"));
    Time::SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_GT(y, 0.0f);
    EXPECT_EQ(Count("call"), 1);
    EXPECT_TRUE(before.alive());

    Tweens::SetDefaultEase(Ease::Linear);
    TweenX(1.0f, 1.0f).Unscaled();
    Run(0.5f);
    EXPECT_NEAR(x, 0.5f, 1e-4);
}

TEST_F(Clocks, TweensMadeDuringUpdateMoveInTheSameFrame) {
    // Made before the tween stage of a frame (as in an Update hook), a tween moves in that frame.
    TweenX(1.0f, 1.0f).Easing(Ease::Linear);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(Clocks, FixedStepTweensMoveOnlyWithTheFixedSteps) {
    // Steps and lengths a float holds exactly: the tween takes four fixed steps.
    const float step = 1.0f / 64;
    Time::SetFixedDeltaTime(step);
    Tween fixed =
        TweenX(1.0f, 4 * step).Easing(Ease::Linear).FixedStep().OnCompleted(Note("fixed done"));
    TweenY(1.0f, 4 * step).Easing(Ease::Linear);
    struct Case {
        float frame;  // in fixed steps
        float x;      // fixed steps so far / 4
        float y;      // game time so far / 4 steps
    };
    const Case cases[] = {
        {0.5f, 0.0f, 0.125f},   // no fixed step yet
        {0.5f, 0.25f, 0.25f},   // the first one
        {2.5f, 0.75f, 0.875f},  // two, the rest waits
        {0.5f, 1.0f, 1.0f},     // the last
    };
    for (const Case& c : cases) {
        Frame(c.frame * step);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    EXPECT_EQ(Count("fixed done"), 1);
    EXPECT_FALSE(fixed.alive());
}

TEST_F(Clocks, FixedStepTweensStandStillWhileTimeDoes) {
    Tween fixed = TweenX(1.0f, 0.1f).FixedStep().Unscaled();
    Time::SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_EQ(x, 0.0f) << "no fixed steps run at time scale 0";
    EXPECT_TRUE(fixed.isPlaying());
    Time::SetTimeScale(1.0f);
    Run(0.2f);
    EXPECT_EQ(x, 1.0f);
}

}  // namespace
}  // namespace engine::tweentest
