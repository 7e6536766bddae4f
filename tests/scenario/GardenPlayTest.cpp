// The garden and the pool played headless across two runs on one data dir: a bag of seeds bought,
// planted and watered before quitting; half an hour later the plant has grown, a vegetable is
// picked and sold, the sand is dug until the energy runs out, and a swim in the pool and out.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"

namespace {

using lumora::testing::ComponentOf;
using lumora::testing::ExpectClean;
using lumora::testing::ExpectInOrder;
using lumora::testing::GameRun;
using lumora::testing::Inspected;
using lumora::testing::Lumora;
using GardenPlayTest = lumora::testing::ScriptedPlayTest;

TEST_F(GardenPlayTest, APlantSownBeforeQuittingIsHarvestedAndSoldHalfAnHourLater) {
    const GameRun first = Lumora(Args("play-garden-1.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ExpectInOrder(first.output, {
                                    "quest added: Grow your own vegetables",
                                    "step done: Buy a bag of seeds at the garden shelf",
                                    "step done: Dig a hole in a garden bed with the shovel",
                                    "step done: Plant the seeds in the hole",
                                    "step done: Water the young plant",
                                    "quest complete: Grow your own vegetables (reward 60)",
                                });
    ExpectClean(first.output);

    const GameRun second = Lumora(Args("play-garden-2.txt"));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ExpectInOrder(second.output, {
                                     "quest added: Harvest day",
                                     "step done: Pick a grown vegetable [Harvest day]",
                                     "step done: Sell it in the harvest machine [Harvest day]",
                                     "quest complete: Harvest day (reward 60)",
                                     "step done: Take the sand shovel [Treasure in the sand]",
                                     "step done: Dig in the sand pit [Treasure in the sand]",
                                     "popup PopupEnergyCooldown",
                                 });
    ExpectClean(second.output);

    // Out of energy, the popup counts down to the next charge, less than its 5 minutes away.
    const engine::Json timer = Inspected(second.output, 0);
    ASSERT_TRUE(timer.is_object()) << second.output;
    const std::string left = ComponentOf(timer, "Text")["fields"]["text"].get<std::string>();
    EXPECT_TRUE(std::regex_match(left, std::regex("0[0-4]:[0-5][0-9]"))) << left;

    // In the pool she swims on a floating body, her walking switched off.
    const engine::Json swimming = Inspected(second.output, 1);
    ASSERT_TRUE(swimming.is_object()) << second.output;
    EXPECT_EQ(ComponentOf(swimming, "PlayerRigidBodyMovement")["enabled"], true);
    EXPECT_EQ(ComponentOf(swimming, "PlayerMovement")["enabled"], false);
    EXPECT_EQ(ComponentOf(swimming, "Rigidbody")["kinematic"], false);
    EXPECT_LT(swimming["position"][1].get<float>(), -0.3f) << "in the water";

    // She swims to the ladder, which lifts her out onto the east deck, walking again.
    const engine::Json out = Inspected(second.output, 2);
    ASSERT_TRUE(out.is_object()) << second.output;
    EXPECT_EQ(ComponentOf(out, "PlayerRigidBodyMovement")["enabled"], false);
    EXPECT_EQ(ComponentOf(out, "PlayerMovement")["enabled"], true);
    EXPECT_EQ(ComponentOf(out, "Rigidbody")["kinematic"], true);
    EXPECT_NEAR(out["position"][1].get<float>(), 0.0f, 0.1f) << "on the deck";
    EXPECT_GT(out["position"][0].get<float>(), 12.2f) << "beside the ladder, east of the pool";
    ExpectInOrder(second.output, {"goto: on the way to Pool/ExitLadder",
                                  "the game took her controls", "goto: at Pool/Deck/DeckNorth"});
}

}  // namespace
