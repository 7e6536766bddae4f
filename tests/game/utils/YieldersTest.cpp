/*
 * Checks cached waits for routines: a duration is rounded to two decimals, equal results share one
 * wait object, and awaiting it follows the scaled game clock. The table covers rounding, address
 * comparisons cover sharing, and a small behaviour covers the awaiting.
 */
#include "game/utilities/Yielders.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/TestWorld.h"

namespace game {
namespace {

struct RoundCase {
    float seconds;
    float waits;
};

class YieldersRoundTest : public ::testing::TestWithParam<RoundCase> {};

// Two decimals; a midpoint of the float's own value goes to the even digit.
TEST_P(YieldersRoundTest, RoundsToTwoDecimals) {
    EXPECT_EQ(Yielders::Get(GetParam().seconds).seconds, GetParam().waits);
}

// 0.125f, 0.375f and 0.625f are exact, so they are true midpoints and go to 12, 38 and 62
// hundredths. 0.135f lies slightly above its decimal and 0.145f slightly below, so both give 0.14.
INSTANTIATE_TEST_SUITE_P(Table, YieldersRoundTest,
                         ::testing::Values(RoundCase{0.125f, 0.12f}, RoundCase{0.12f, 0.12f},
                                           RoundCase{0.135f, 0.14f}, RoundCase{0.375f, 0.38f},
                                           RoundCase{0.625f, 0.62f}, RoundCase{0.145f, 0.14f},
                                           RoundCase{1.0f, 1.0f}, RoundCase{0.004f, 0.0f},
                                           RoundCase{2.555f, 2.56f}, RoundCase{-0.125f, -0.12f}));

TEST(YieldersTest, EqualRoundedDurationsShareOneWait) {
    EXPECT_EQ(&Yielders::Get(0.125f), &Yielders::Get(0.12f));
    EXPECT_EQ(&Yielders::Get(0.135f), &Yielders::Get(0.14f));
    EXPECT_NE(&Yielders::Get(0.12f), &Yielders::Get(0.14f));
}

TEST(YieldersTest, NotANumberWaitsNothing) {
    // NaN is unequal even to itself, so it could not be found again as a cache key.
    EXPECT_EQ(Yielders::Get(NAN).seconds, 0.0f);
}

class Waiter : public engine::Behaviour {
public:
    int stage = 0;
    engine::Routine Run() {
        co_await Yielders::Get(0.5f);
        stage = 1;
        co_await Yielders::EndOffFrame;
        stage = 2;
    }
};

TEST(YieldersTest, WaitsCountGameTime) {
    engine::testing::TestWorld world;
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Run());

    engine::Time::SetTimeScale(0.0f);
    world.StepFrames(60, 0.1f);
    EXPECT_EQ(waiter->stage, 0);  // stopped with the game clock

    engine::Time::SetTimeScale(1.0f);
    // Four steps make 0.4 s, short of 0.5. Two more pass it and also reach the end of a frame,
    // hence stage 2.
    world.StepFrames(4, 0.1f);
    EXPECT_EQ(waiter->stage, 0);
    world.StepFrames(2, 0.1f);
    EXPECT_EQ(waiter->stage, 2);
}

}  // namespace
}  // namespace game
