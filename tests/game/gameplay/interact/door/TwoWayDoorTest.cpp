/*
 * Checks a hinged door that opens to either side: which way the leaf turns, when its sounds play
 * and when its obstacle carves the navigation mesh. The tests place a door, stand the player on
 * one side, and call Interact, which opens a shut door and shuts an open one, or call Open and
 * Close directly. Simulated time then runs, and the pivot's turn is compared with the shut, front
 * and back poses. Sound counts belong to the fixture and grow over a test, so loops that play
 * sounds compare against a count taken beforehand.
 */
#include "game/gameplay/interact/interact_items/door/TwoWayDoor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/navigation/testing/TestHouse.h"
#include "tests/game/gameplay/interact/door/DoorTestSupport.h"

namespace game {
namespace {

using door_testing::DoorFixture;
using door_testing::kBack;
using door_testing::kDoorAt;
using door_testing::kFront;
using door_testing::kShut;
using engine::Vector3;

using TwoWayDoorTest = DoorFixture;

TEST_F(TwoWayDoorTest, ItSwingsAwayFromWhoeverOpensItAndBackShut) {
    struct Case {
        const char* name;
        Vector3 at;  // the door
        float yaw;
        Vector3 player;
        bool front;  // the player's side
    };
    const Case cases[] = {
        {"from its front", kDoorAt, 0, {0.2f, 0, 3.5f}, true},
        {"from behind", kDoorAt, 0, {0.2f, 0, 0.5f}, false},
        {"from its front, beside the hinge", kDoorAt, 0, {-1, 0, 2.3f}, true},
        {"from behind, beside the latch", kDoorAt, 0, {1, 0, 1.7f}, false},
        {"a door facing +x, from its front", {6, 0, 2}, 90, {7.5f, 0, 2.2f}, true},
        {"a door facing +x, from behind", {6, 0, 2}, 90, {4.5f, 0, 2.2f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoWayDoor* door = MakeTwoWayDoor(false, true, c.at, c.yaw);
        Frame();
        EXPECT_FALSE(door->IsOpen());
        EXPECT_EQ(door->InFront(c.player), c.front);
        // Earlier cases in this loop have already played both sounds, so the expected value is one
        // more than the count so far.
        const int opens = Plays("OpenDoor");
        const int closes = Plays("CloseDoor");
        StandAt(c.player);
        ASSERT_TRUE(door->CanInteract(data));
        door->Interact(data);
        EXPECT_TRUE(door->IsOpen());
        EXPECT_EQ(Plays("OpenDoor"), opens + 1);
        // The same 0.35 s is enough for a whole swing in either direction; the pose checks after
        // it allow a difference of only 0.01.
        world.Advance(0.35f);
        EXPECT_LT(Off(door->pivot.get(), c.front ? kFront : kBack), 0.01f);
        EXPECT_EQ(LeafSide(door) > 0, !c.front) << "the leaf swings away from the player";
        // The sign alone would also pass for a leaf that had barely left the door's plane, so its
        // distance to that side is checked too.
        EXPECT_GT(std::abs(LeafSide(door)), 0.4f);
        EXPECT_TRUE(Carving(door));

        // The player has not moved, so this second use differs from the first only in that the
        // door is now open.
        door->Interact(data);
        EXPECT_FALSE(door->IsOpen());
        EXPECT_EQ(Plays("CloseDoor"), closes + 1);
        world.Advance(0.35f);
        EXPECT_LT(Off(door->pivot.get(), kShut), 0.01f);
        EXPECT_FALSE(Carving(door));
    }
}

// Near the hinge, in front: while the leaf still stands turned most of the way open, the player
// is behind it in the leaf's own space, though she is in front of the door.
TEST_F(TwoWayDoorTest, ReopenedWhileItClosesItStillSwingsAwayFromThePlayer) {
    TwoWayDoor* door = MakeTwoWayDoor();
    const Vector3 nearHinge{-0.75f, 0, 2.3f};
    StandAt(nearHinge);
    door->Interact(data);
    world.Advance(0.35f);
    ASSERT_LT(Off(door->pivot.get(), kFront), 0.01f);

    // This starts the closing swing, and the short advance after it leaves the leaf partly turned
    // instead of shut.
    door->Interact(data);
    world.Advance(0.05f);
    ASSERT_LT(door->pivot->InverseTransformPoint(nearHinge).z, 0) << "the case this test is for";
    // The side has to come from the door itself, not from the turning pivot. Judged in the pivot's
    // space the player has a negative z here, which would count as behind and send the leaf to the
    // back pose, toward her.
    door->Interact(data);
    EXPECT_TRUE(door->IsOpen());
    world.Advance(0.35f);
    EXPECT_LT(Off(door->pivot.get(), kFront), 0.01f);
    EXPECT_LT(LeafSide(door), -0.4f);
}

TEST_F(TwoWayDoorTest, ADoorOpenOnStartStandsOpenAtOnceAndCarvesLikeOneOpenedLater) {
    struct Case {
        const char* name;
        bool openOnStart;
        bool hasObstacle;
    };
    const Case cases[] = {{"open on start", true, true},
                          {"open on start, no obstacle", true, false},
                          {"closed on start", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoWayDoor* door = MakeTwoWayDoor(c.openOnStart, c.hasObstacle);
        // One frame is all the door gets: the open pose must be there at once, with no swing under
        // way and no sound played.
        Frame();
        EXPECT_EQ(door->IsOpen(), c.openOnStart);
        EXPECT_LT(Off(door->pivot.get(), c.openOnStart ? kFront : kShut), 0.01f);
        EXPECT_FALSE(Moving(door->pivot.get()));
        // Without an obstacle there is nothing to carve, so the open door of the second case must
        // still report false.
        EXPECT_EQ(Carving(door), c.openOnStart && c.hasObstacle);
        EXPECT_EQ(Plays("OpenDoor"), 0);
        EXPECT_EQ(Plays("CloseDoor"), 0);
    }
}

TEST_F(TwoWayDoorTest, ADoorOpenOnStartIsCutOutOfTheNavigationMeshUntilItIsShut) {
    // The house comes first because its doorway gives the door its position.
    const engine::testing::TestHouse house = engine::testing::TestHouse::Build();
    // In the house's doorway, facing the east room.
    TwoWayDoor* door = MakeTwoWayDoor(true, true, house.doorway, 90);
    Frame();
    EXPECT_TRUE(door->obstacle->isCarved());

    // At yaw 90 the door faces +x, so 1.5 along x puts the player in front of it. The door starts
    // open, so the first use shuts it and the second opens it again.
    StandAt(house.doorway + Vector3(1.5f, 0, 0));
    door->Interact(data);
    world.Advance(0.35f);
    EXPECT_FALSE(door->obstacle->isCarved());

    door->Interact(data);
    world.Advance(0.35f);
    EXPECT_TRUE(door->obstacle->isCarved()) << "as when it stood open from the start";
}

TEST_F(TwoWayDoorTest, OpeningAnOpenDoorOrClosingAClosedOneDoesNothing) {
    struct Case {
        const char* name;
        bool openOnStart;
        bool openFirst;
        bool closeAgain;  // else open again, from behind
    };
    const Case cases[] = {
        {"closing a closed door", false, false, true},
        {"opening an open door", false, true, false},
        {"opening a door open on start", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoWayDoor* door = MakeTwoWayDoor(c.openOnStart);
        // Opened from the front here, the door is later asked to open from behind. If that second
        // call were obeyed, the leaf would leave the front pose for the back one, which the
        // rotation check at the end would catch.
        if (c.openFirst) door->Open(kDoorAt + Vector3(0, 0, 1));
        // Any first swing must be over before the state is recorded, or its own movement would
        // look like an effect of the repeated call.
        world.Advance(0.4f);
        const bool open = door->IsOpen();
        const int opens = Plays("OpenDoor");
        const int closes = Plays("CloseDoor");
        const bool carving = Carving(door);
        const engine::Quaternion at = door->pivot->localRotation();

        if (c.closeAgain) {
            door->Close();
        } else {
            door->Open(kDoorAt - Vector3(0, 0, 1));
        }
        EXPECT_EQ(door->IsOpen(), open);
        // Tested before time passes, so a swing that was started and led back to the same pose
        // would still be noticed. The wait that follows gives a late sound or carving change time
        // to appear.
        EXPECT_FALSE(Moving(door->pivot.get()));
        world.Advance(0.4f);
        EXPECT_EQ(Plays("OpenDoor"), opens);
        EXPECT_EQ(Plays("CloseDoor"), closes);
        EXPECT_EQ(Carving(door), carving);
        EXPECT_LT(engine::QuaternionMath::Angle(door->pivot->localRotation(), at), 0.01f);
    }
}

TEST_F(TwoWayDoorTest, InteractingWhileItMovesTurnsItTowardTheNewTarget) {
    struct Case {
        const char* name;
        int uses;  // interactions 0.1 s apart, from in front
        bool open;
    };
    const Case cases[] = {{"open, then close", 2, false}, {"open, close, open", 3, true}};
    StandAt({0.2f, 0, 3.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoWayDoor* door = MakeTwoWayDoor();
        Frame();
        float before = 0;
        for (int i = 0; i < c.uses; ++i) {
            if (i > 0) world.Advance(0.1f);
            // The distance is taken just before the use, to the pose that use will choose: an open
            // door is about to shut, a shut one to open. After the loop it holds the distance at
            // the last change of direction, for example to the front pose after three uses.
            before = Off(door->pivot.get(), door->IsOpen() ? kShut : kFront);
            door->Interact(data);
        }
        EXPECT_EQ(door->IsOpen(), c.open);
        const Vector3 target = c.open ? kFront : kShut;
        world.Advance(0.1f);
        EXPECT_LT(Off(door->pivot.get(), target), before);  // heading there from where it stood
        EXPECT_FALSE(Carving(door));                        // no opening ran to its end
        // Together with the 0.1 s above this makes 0.35 s since the last use, the time a full
        // swing is given in the other tests.
        world.Advance(0.25f);
        EXPECT_LT(Off(door->pivot.get(), target), 0.01f);
        EXPECT_EQ(Carving(door), c.open);
    }
}

}  // namespace
}  // namespace game
