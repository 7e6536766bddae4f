/*
 * Checks how a drawer slides between its two resting places and when it raises onOpen and
 * onClosed. The fixture's listeners count those events in `opened` and `closed`, which the tests
 * set back to zero before the part they measure. Opening raises its event at once, closing only
 * when the drawer is fully in, and enabling raises the one that matches the current state. The
 * looping tests keep using the same drawer, so each case first brings it to the state it needs.
 */
#include "game/gameplay/interact/interact_items/door/Drawer.h"

#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/core/Time.h"
#include "tests/game/gameplay/interact/door/DoorTestSupport.h"

namespace game {
namespace {

using door_testing::DoorFixture;
using door_testing::kDrawerIn;
using door_testing::kDrawerOut;
using engine::Vector3;

class DrawerTest : public DoorFixture {
protected:
    void SetUp() override {
        DoorFixture::SetUp();
        drawer = MakeDrawer(true);
        home = drawer->transform()->localPosition();
        Frame();
        // Activating the drawer in MakeDrawer has already raised onClosed once, so the counts are
        // cleared for the tests to start from zero.
        opened = closed = 0;
    }
    // How far the drawer stands from a resting place.
    float From(Vector3 rest) { return glm::length(drawer->pivot->localPosition() - home - rest); }

    Drawer* drawer = nullptr;
    // The shut position, (0, 0.8, 2), from which both resting places are measured. Fully out is
    // 0.4 nearer the player, at z 1.6, where From(kDrawerOut) is 0 and From(kDrawerIn) is 0.4.
    Vector3 home;
};

TEST_F(DrawerTest, ItRaisesOnOpenAsItSlidesOutAndOnClosedOnceItIsIn) {
    drawer->Interact(data);
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_EQ(opened, 1) << "at once";
    EXPECT_EQ(Plays("OpenDoor"), 1);
    world.Advance(0.15f);
    EXPECT_GT(From(kDrawerOut), 0.01f);
    EXPECT_FALSE(Carving(drawer));  // only once it stands out
    world.Advance(0.2f);
    EXPECT_LT(From(kDrawerOut), 1e-4f);
    EXPECT_TRUE(Carving(drawer));

    drawer->Interact(data);
    EXPECT_FALSE(drawer->IsOpen());
    EXPECT_EQ(Plays("CloseDoor"), 1);
    world.Advance(0.15f);
    // The drawer already counts as not open here, yet onClosed waits for the slide to finish, and
    // so does the end of carving.
    EXPECT_EQ(closed, 0) << "not before it is in";
    EXPECT_TRUE(Carving(drawer));
    world.Advance(0.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_LT(From(kDrawerIn), 1e-4f);
    EXPECT_FALSE(Carving(drawer));
    EXPECT_EQ(opened, 1);
}

TEST_F(DrawerTest, ItMovesOnlyWithThePhysicsSteps) {
    drawer->Interact(data);
    int steps = 0;
    int moves = 0;
    // Frames a quarter of a fixed step long: it moves in those that ran a fixed step.
    const float frame = engine::Time::fixedDeltaTime() / 4;
    // The limit of 40 fixed steps ends the loop if the drawer never arrives; the check on the
    // total time would then fail.
    while (From(kDrawerOut) > 1e-4f && steps < 40) {
        const double fixedBefore = world.time().fixedTime;
        const Vector3 before = drawer->pivot->localPosition();
        world.Step(frame);
        // A change in fixedTime shows that this frame ran a fixed step. With frames a quarter of a
        // step long, most frames run none, and the drawer has to stay still in them.
        const bool stepped = world.time().fixedTime != fixedBefore;
        const bool moved = drawer->pivot->localPosition() != before;
        EXPECT_EQ(moved, stepped) << "after " << steps << " fixed steps";
        steps += stepped;
        moves += moved;
    }
    EXPECT_EQ(moves, steps);
    // Holds only while kMotionTime is a whole number of fixed steps, to within the tolerance.
    EXPECT_NEAR(steps * engine::Time::fixedDeltaTime(), Drawer::kMotionTime, 1e-4f);
}

TEST_F(DrawerTest, OpeningAnOpenDrawerOrClosingAClosedOneDoesNothing) {
    struct Case {
        const char* name;
        bool startOpen;
    };
    const Case cases[] = {{"closing a closed drawer", false}, {"opening an open drawer", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case finds the drawer shut and does nothing here; the second has to open it.
        if (drawer->IsOpen() != c.startOpen) drawer->Interact(data);
        world.Advance(0.4f);
        // Cleared once the slide is over, so the events of getting into the starting state are not
        // counted.
        opened = closed = 0;
        const int opens = Plays("OpenDoor");
        const int closes = Plays("CloseDoor");
        const bool carving = Carving(drawer);
        const Vector3 at = drawer->pivot->localPosition();

        if (c.startOpen) {
            drawer->Open(player->transform()->position());
        } else {
            drawer->Close();
        }
        EXPECT_EQ(drawer->IsOpen(), c.startOpen);
        EXPECT_FALSE(Moving(drawer->pivot.get()));
        world.Advance(0.4f);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(Plays("OpenDoor"), opens);
        EXPECT_EQ(Plays("CloseDoor"), closes);
        EXPECT_EQ(Carving(drawer), carving);
        EXPECT_EQ(drawer->pivot->localPosition(), at);
    }
}

TEST_F(DrawerTest, InteractingWhileItSlidesHeadsForTheNewEnd) {
    drawer->Interact(data);
    world.Advance(0.1f);
    // Taken just before the drawer is turned back, so the next check proves that it heads inward
    // from where it was, not from the far end.
    const float outBefore = From(kDrawerIn);
    drawer->Interact(data);  // back in, from part way out
    world.Advance(0.1f);
    EXPECT_LT(From(kDrawerIn), outBefore);
    const float inBefore = From(kDrawerOut);
    drawer->Interact(data);  // out again before it got in
    // Every opening raises the event, even one that interrupts a close, so the first use and this
    // one make two.
    EXPECT_EQ(opened, 2);
    world.Advance(0.1f);
    EXPECT_LT(From(kDrawerOut), inBefore);
    world.Advance(0.25f);
    EXPECT_LT(From(kDrawerOut), 1e-4f);
    EXPECT_EQ(closed, 0) << "it never got all the way in";
    EXPECT_TRUE(Carving(drawer));
}

TEST_F(DrawerTest, EnablingItRaisesTheEventOfItsState) {
    struct Case {
        const char* name;
        bool open;
        bool wholeObject;  // deactivating its object instead of disabling it
    };
    const Case cases[] = {{"closed, re-enabled", false, false},
                          {"open, re-enabled", true, false},
                          {"closed, reactivated", false, true},
                          {"open, reactivated", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (drawer->IsOpen() != c.open) drawer->Interact(data);
        // Lets a close finish first. Its onClosed comes at the end of the slide and would
        // otherwise fall into the counts below.
        world.Advance(0.4f);
        opened = closed = 0;
        if (c.wholeObject) {
            drawer->gameObject()->SetActive(false);
            drawer->gameObject()->SetActive(true);
        } else {
            drawer->SetEnabled(false);
            drawer->SetEnabled(true);
        }
        // No frame runs between the switching and these checks, so the event has to be raised
        // during the enabling itself.
        EXPECT_EQ(opened, c.open ? 1 : 0);
        EXPECT_EQ(closed, c.open ? 0 : 1);
    }
}

TEST_F(DrawerTest, AFreshDrawerTellsItIsClosed) {
    opened = closed = 0;
    // The new drawer reports to the same counters as the one from SetUp, which stays untouched
    // here, so the single onClosed comes from activating the new one.
    MakeDrawer();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace game
