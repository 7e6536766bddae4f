// The baby's mischief played headless: levels 1 to 9 by their steps, then down the slide, the
// drawings on the walls and the puddles wiped off with the mop, and the mud pie washed off the
// baby with the water sprayer.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/gameplay/interact/human/baby/BabyMischiefPoint.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

using lumora::testing::ExpectClean;
using lumora::testing::ExpectInOrder;
using lumora::testing::GameRun;
using lumora::testing::Lumora;
using BabyMischiefPlayTest = lumora::testing::ScriptedPlayTest;

// The game runs as a separate process, so the test can judge it only by its exit code and by what
// it printed. One run plays all the way through to level 11.
TEST_F(BabyMischiefPlayTest,
       TheBabySlidesDrawsOnTheWallsPuddlesAndPlaysInTheMudAndIsCleanedUpAfter) {
    const GameRun run = Lumora(Args("play-baby-mischief.txt"));
    // A run that could not be started, or that did not exit normally, comes back with exit code -1
    // and stops the test here, with the output as the message.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectClean(run.output);
    // The quest's name in brackets belongs to each step's line: "Take the mop from the kitchen"
    // and "Clean up after the baby" are steps of two quests, and only the brackets tell them
    // apart.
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
                      "quest removed: Drawings on the walls",
                      // The mop still in hand counts for its first step.
                      "quest added: Puddles everywhere",
                      "step done: Take the mop from the kitchen [Puddles everywhere]",
                      "step done: Clean up after the baby [Puddles everywhere]",
                      "quest complete: Puddles everywhere (reward 80)",
                      "quest removed: Puddles everywhere",
                      "quest added: Mud pie",
                      "step done: Wash the dirt off the baby [Mud pie]",
                      "step done: Pick up the baby [Mud pie]",
                      "quest complete: Mud pie (reward 70)",
                      "level up: level 11",
                  });
    // The first and the last place of the line are the same only when it was printed once, so the
    // quest cannot complete a second time when more mess is wiped up later. The list above is what
    // requires the line to be there at all.
    EXPECT_EQ(run.output.find("quest complete: Drawings on the walls"),
              run.output.rfind("quest complete: Drawings on the walls"));
}

class ShippedMischiefTest : public lumora::testing::ShippedWorldTest {
protected:
    ShippedMischiefTest() : ShippedWorldTest("mischief") {}
};

TEST_F(ShippedMischiefTest, EverySpotIsCrawledToFromTheCradleAndFacesAWallToDrawOn) {
    StartLevel();
    // The position and path queries below need the mesh; without this stop, a missing mesh would
    // look like badly placed spots.
    ASSERT_TRUE(engine::NavMesh::isBaked());
    engine::GameObject* out = engine::GameObject::Find("BabyRoom/Cradle/Out");
    ASSERT_NE(out, nullptr);
    engine::NavMeshHit start;
    // The start is moved onto the mesh once, from at most 0.3 away, and each path below begins at
    // that point.
    ASSERT_TRUE(engine::NavMesh::SamplePosition(out->transform()->position(), start, 0.3f));
    const auto spots = engine::Object::FindObjectsOfType<game::BabyMischiefPoint>();
    // An empty list would let the loop pass without checking anything.
    EXPECT_GE(spots.size(), 5u);
    for (game::BabyMischiefPoint* spot : spots) {
        engine::Transform* t = spot->transform();
        // Names the spot in a failure message by its parent and itself; a spot therefore needs a
        // parent.
        SCOPED_TRACE(t->parent()->gameObject()->name() + "/" + spot->gameObject()->name());
        engine::NavMeshHit hit;
        // Spots are held closer to the mesh than the cradle's exit is, 0.1 against 0.3. A failed
        // assert in this loop ends the whole test, leaving later spots unchecked.
        ASSERT_TRUE(engine::NavMesh::SamplePosition(t->position(), hit, 0.1f)) << "off the mesh";
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(start.position, hit.position,
                                                   engine::NavMeshArea::AllAreas, path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
        // A wall within reach where the crayon goes.
        engine::RaycastHit wall;
        // The ray starts 0.36 above the spot and runs 0.45 along its forward direction. With the
        // check below, a wall 0.4 ahead passes, one at 0.5 is missed, and one at 0.25 is too
        // close.
        ASSERT_TRUE(engine::Physics::Raycast(t->position() + engine::Vector3(0, 0.36f, 0),
                                             t->forward(), wall, 0.45f));
        EXPECT_GT(wall.distance, 0.3f);
    }
}

}  // namespace
