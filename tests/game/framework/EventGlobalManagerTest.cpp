/*
 * Steps a test world frame by frame and counts the hub's one-second ticks, which follow game time
 * and so stop or slow down with the time scale. The last test checks that events pass on their
 * values and call listeners in the order they were added.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/testing/TestWorld.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {
namespace {

class EventGlobalManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        hub = EventGlobalManager::Instance();
        ASSERT_NE(hub, nullptr);
        // Added before any frame runs, so the hub's very first tick is counted as well.
        hub->OnEverySecondTick.Add(this, [this] { ++ticks; });
    }

    engine::testing::TestWorld world;
    EventGlobalManager* hub = nullptr;
    int ticks = 0;
};

TEST_F(EventGlobalManagerTest, FirstTickComesInTheFrameTheHubStartsThenOncePerSecond) {
    EXPECT_EQ(ticks, 0);  // not started before its first frame
    world.StepFrames(1, 0.1f);
    EXPECT_EQ(ticks, 1);

    world.StepFrames(8, 0.1f);  // 0.9 s after the start
    EXPECT_EQ(ticks, 1);
    world.StepFrames(2, 0.1f);  // past 1 s
    EXPECT_EQ(ticks, 2);

    world.StepFrames(100, 0.1f);  // ten more seconds
    EXPECT_EQ(ticks, 12);
}

TEST_F(EventGlobalManagerTest, NoTickWhileTheTimeScaleIsZero) {
    world.StepFrames(1, 0.1f);
    ASSERT_EQ(ticks, 1);

    engine::Time::SetTimeScale(0);
    world.StepFrames(50, 0.1f);
    EXPECT_EQ(ticks, 1);

    engine::Time::SetTimeScale(1);
    // Eleven frames make 1.1 seconds, safely past the next tick without relying on an exact float
    // sum.
    world.StepFrames(11, 0.1f);
    EXPECT_EQ(ticks, 2);
}

TEST_F(EventGlobalManagerTest, HalfTimeScaleHalvesTheTickRate) {
    engine::Time::SetTimeScale(0.5f);
    world.StepFrames(1, 0.1f);
    world.StepFrames(40, 0.1f);  // 4 s of real time, 2 s of game time
    // One tick at the start plus two for the two seconds of game time.
    EXPECT_EQ(ticks, 3);
}

TEST_F(EventGlobalManagerTest, EventsCarryTheirValuesInOrderAdded) {
    std::vector<int> calls;
    hub->OnMoneyChange.Add(this, [&](bool changed) { calls.push_back(changed ? 1 : 0); });
    // Different numbers per listener make the order visible: raising false gives 0 from the first
    // and 10 from the second.
    hub->OnMoneyChange.Add(&calls, [&](bool changed) { calls.push_back(changed ? 11 : 10); });
    hub->OnMoneyChange.Invoke(false);
    EXPECT_EQ(calls, (std::vector<int>{0, 10}));

    // Raising an event nobody listens to does nothing.
    hub->OnShowEarnMoneyFadeNoti.Invoke(5);
    hub->onStarCollected.Invoke();
}

}  // namespace
}  // namespace game
