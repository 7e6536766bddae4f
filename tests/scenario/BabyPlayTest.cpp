// A day with the baby played headless across two runs on one data dir: out of the cradle, a
// fresh diaper on the changing table, a bath, the bottle washed, filled and mixed and given in
// the high chair; the next run finds the baby in the high chair and puts it to sleep, then plays
// with it on the swing and the seesaw, whose stars open the growth popup, and dresses it.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Json.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"

namespace {

using lumora::testing::ExpectClean;
using lumora::testing::ExpectInOrder;
using lumora::testing::GameRun;
using lumora::testing::Inspected;
using lumora::testing::Lumora;
using BabyPlayTest = lumora::testing::ScriptedPlayTest;

TEST_F(BabyPlayTest, TheBabyIsChangedBathedFedAndFoundInItsChairToBePutToSleep) {
    const GameRun first = Lumora(Args("play-baby-1.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ExpectClean(first.output);
    ExpectInOrder(first.output,
                  {
                      "level loaded: level 8 (config/levels/Level8.json#level)",
                      "quest added: A fresh diaper",
                      "step done: Take the baby out of the cradle [A fresh diaper]",
                      "step done: Lay the baby on the changing table [A fresh diaper]",
                      "step done: Take off the dirty diaper [A fresh diaper]",
                      "step done: Throw the diaper in the bin [A fresh diaper]",
                      "step done: Pick up the baby powder [A fresh diaper]",
                      "step done: Dust the baby with powder [A fresh diaper]",
                      "step done: Pick up a new diaper [A fresh diaper]",
                      "step done: Put the new diaper on [A fresh diaper]",
                      "quest complete: A fresh diaper (reward 60)",
                      "quest added: Bath time",
                      "step done: Pick up the baby [Bath time]",
                      "step done: Put the baby in the bathtub [Bath time]",
                      "step done: Pick up the soap [Bath time]",
                      "step done: Bathe the baby with soap [Bath time]",
                      "step done: Turn on the shower [Bath time]",
                      "step done: Rinse the baby [Bath time]",
                      "quest complete: Bath time (reward 70)",
                      "quest added: Milk for the baby",
                      "step done: Pick up the baby [Milk for the baby]",
                      "step done: Sit the baby in the high chair [Milk for the baby]",
                      "step done: Pick up the milk bottle [Milk for the baby]",
                      "step done: Wash the bottle at the sink [Milk for the baby]",
                      "step done: Fill the bottle with warm water [Milk for the baby]",
                      "step done: Mix the milk powder in the bottle [Milk for the baby]",
                      "step done: Feed the baby with the bottle [Milk for the baby]",
                      "quest complete: Milk for the baby (reward 70)",
                      "quest added: Nap time",
                  });
    // A new day starts with the baby in its cradle.
    const engine::Json cradled = Inspected(first.output, 0);
    ASSERT_TRUE(cradled.is_object()) << first.output;
    EXPECT_EQ(cradled["parent"], "BabyRoom/Cradle/BabyPoint");

    const GameRun second = Lumora(Args("play-baby-2.txt"));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ExpectClean(second.output);
    ExpectInOrder(second.output,
                  {
                      "level loaded: level 8 (config/levels/Level8.json#level)",
                      "quest added: Nap time",
                      "step done: Pick up the baby [Nap time]",
                      "step done: Put the baby in the cradle [Nap time]",
                      "quest complete: Nap time (reward 60)",
                      "quest added: Swing time",
                      // Asleep it cannot be taken; awake it can (the swing's first step).
                      "carrying: nothing",
                      "step done: Pick up the baby [Swing time]",
                      "carrying: Player/VCams/CameraPivot/Hands/TwoHand/Baby",
                      "step done: Sit the baby in the swing [Swing time]",
                      "step done: Push the swing [Swing time]",
                      "quest complete: Swing time (reward 50)",
                      "quest added: Seesaw fun",
                      "step done: Pick up the baby [Seesaw fun]",
                      "step done: Sit the baby on the seesaw [Seesaw fun]",
                      // Its stars pass the first milestone: flagged as they
                      // come, celebrated once the bar has filled.
                      "BabyGrowController: the baby grows into milestone 2",
                      "quest complete: Seesaw fun (reward 50)",
                      "StarProgress: baby growth milestone 1 reached (Newborn)",
                      "popup PopupBabyGrow(30) shown",
                      "quest added: Dress the baby",
                      "status: level 8, money 2115, stars 10",
                      "popup PopupBabyGrow(30) closed",
                      "step done: Pick up the baby [Dress the baby]",
                      "step done: Sit the baby on the dressing cabinet [Dress the baby]",
                      "popup PopupChangeClothes(22) shown",
                      "step done: Choose the baby's outfit [Dress the baby]",
                      "quest complete: Dress the baby (reward 60)",
                      "level up: level 9",
                  });
    // Saved where it was left, in the high chair; in the cradle it falls asleep.
    const engine::Json seated = Inspected(second.output, 0);
    ASSERT_TRUE(seated.is_object()) << second.output;
    EXPECT_EQ(seated["parent"], "BabyRoom/HighChair/BabyPoint");
    const engine::Json sleeping = Inspected(second.output, 1);
    EXPECT_EQ(sleeping["path"], "BabyRoom/Cradle/BabyPoint/Baby/Zzz") << second.output;
    EXPECT_EQ(sleeping["active"], true) << second.output;
    // The growth popup names the milestone reached; the wardrobe's blue diaper is worn.
    EXPECT_NE(Inspected(second.output, 2).dump().find("\"text\":\"Newborn\""), std::string::npos)
        << second.output;
    const engine::Json blue = Inspected(second.output, 3);
    EXPECT_EQ(blue["path"], "BabyRoom/BabyCabinet/BabyPoint/Baby/Model/Diaper/Clean/Blue")
        << second.output;
    EXPECT_EQ(blue["active"], true) << second.output;
}

}  // namespace
