/*
 * Checks that the Layer accessors take their numbers from the layer names of the current world,
 * with -1 for a name that has no layer.
 */
#include "game/Layer.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

namespace game {
namespace {

TEST(LayerTest, NumbersComeFromTheWorldsLayerNames) {
    engine::testing::TestWorld world;
    world.SetLayerName(6, "FPV");
    world.SetLayerName(9, "DartBoardScore");
    world.SetLayerName(12, "Sand");
    EXPECT_EQ(Layer::FPV(), 6);
    // The accessor and the layer name are spelled differently: the lookup goes by
    // "DartBoardScore".
    EXPECT_EQ(Layer::DashBoardScore(), 9);
    EXPECT_EQ(Layer::Sand(), 12);
    EXPECT_EQ(Layer::Wall(), -1);  // not set up in this project
}

}  // namespace
}  // namespace game
