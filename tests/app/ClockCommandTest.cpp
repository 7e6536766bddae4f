/*
 * Moves the wall clock through a ClockCommand on a test world and checks that the moves add up,
 * that world time still counts, and that the move ends with the command.
 */
#include "app/headless/ClockCommand.h"

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/core/testing/TestWorld.h"

namespace lumora {
namespace {

TEST(ClockCommandTest, MovesTheWallClockOnAndGivesTheFormerClockBack) {
    engine::testing::TestWorld world;
    const engine::DateTime start = engine::DateTime::UtcNow();
    {
        ClockCommand clock;
        EXPECT_NE(clock.Move(world, 30).find("moved on 30 minutes"), std::string::npos);
        EXPECT_EQ(engine::DateTime::UtcNow(), start.AddMinutes(30));
        clock.Move(world, 0.5);
        EXPECT_EQ(engine::DateTime::UtcNow(), start.AddMinutes(30.5));
        // The base clock still runs underneath.
        world.clock().Advance(engine::TimeSpan::FromSeconds(10));
        // 30 and 0.5 minutes plus 10 seconds make 30 minutes 40 seconds.
        EXPECT_EQ(engine::DateTime::UtcNow(), start.AddMinutes(30.5).AddSeconds(10));
    }
    EXPECT_EQ(engine::DateTime::UtcNow(), start.AddSeconds(10));
}

}  // namespace
}  // namespace lumora
