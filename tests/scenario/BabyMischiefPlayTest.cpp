// The baby's mischief played headless: levels 1 to 9 by their steps, then down the slide, the
// drawings on the walls wiped off with the mop, the puddles dried, the muddy baby sprayed clean.
// The clean-up of one mischief quest completes that quest only: the next one still comes and
// is played.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Json.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"

namespace {

using lumora::testing::ExpectInOrder;
using lumora::testing::GameRun;
using lumora::testing::Inspected;
using lumora::testing::Lumora;
using BabyMischiefPlayTest = lumora::testing::ScriptedPlayTest;

void ExpectClean(const std::string& output) {
    EXPECT_EQ(output.find("error"), std::string::npos) << output;
    EXPECT_EQ(output.find("warning"), std::string::npos) << output;
}

float Distance2D(const engine::Json& a, const engine::Json& b) {
    const float dx = a[0].get<float>() - b[0].get<float>();
    const float dz = a[2].get<float>() - b[2].get<float>();
    return std::sqrt(dx * dx + dz * dz);
}

TEST_F(BabyMischiefPlayTest, TheBabySlidesDrawsPeesAndPlaysInTheMudAndIsCleanedUpAfter) {
    const GameRun run = Lumora(Args("play-baby-mischief.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectClean(run.output);
    ExpectInOrder(run.output,
                  {
                      "level loaded: level 10",
                      "quest added: Down the slide",
                      "step done: Pick up the baby [Down the slide]",
                      "step done: Let the baby down the slide [Down the slide]",
                      "quest complete: Down the slide (reward 60)",
                      "quest added: Drawings on the walls",
                      "step done: Take the mop from the kitchen [Drawings on the walls]",
                      "step done: Clean up after the baby [Drawings on the walls]",
                      "quest complete: Drawings on the walls (reward 80)",
                      // The drawings' clean-up left this one to be played.
                      "quest added: Puddles everywhere",
                      "step done: Take the mop from the kitchen [Puddles everywhere]",
                      "step done: Clean up after the baby [Puddles everywhere]",
                      "quest complete: Puddles everywhere (reward 80)",
                      "quest added: Mud pie",
                      "step done: Wash the dirt off the baby [Mud pie]",
                      "step done: Pick up the baby [Mud pie]",
                      "quest complete: Mud pie (reward 70)",
                  });
    EXPECT_EQ(run.output.find("quest complete: Puddles everywhere"),
              run.output.rfind("quest complete: Puddles everywhere"));
}

}  // namespace
