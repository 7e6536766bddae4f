/*
 * Drives a one-way door built in code through Interact, Open and Close, and checks its angle,
 * sounds and navigation carving as the world's time advances. IsOpen changes as soon as the door
 * is used, the pivot then turns over time, and carving changes only when a motion reaches its end.
 * SetUp leaves one door in `door`; the tests that loop over cases build a fresh one for each case.
 * Sound counts keep growing within a test, so a loop has to compare them with counts it took
 * beforehand.
 */
#include "game/gameplay/interact/interact_items/door/OneWayDoor.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/base/QuaternionMath.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/tween/Tweens.h"
#include "tests/game/gameplay/interact/kitchen/ApplianceTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::QuaternionMath;
using engine::Vector3;

// A fridge-like door: hinged on its left, it swings out to -105 degrees.
class DoorTest : public appliance_testing::ApplianceFixture {
protected:
    void SetUp() override {
        ApplianceFixture::SetUp();
        door = MakeDoor(true);
        Frame();
    }

    OneWayDoor* MakeDoor(bool hasObstacle) {
        GameObject* go = GameObject::Create("Door");
        // The object stays inactive while its fields are filled in and is switched on last, so the
        // door first becomes active with its pivot, rotations and obstacle already set.
        go->SetActive(false);
        go->transform()->SetPosition({-0.35f, 0, 2});
        auto* made = go->AddComponent<OneWayDoor>();
        made->pivot = go->transform();
        made->openLocalRotation = kOpen;
        made->closeLocalRotation = kClosed;
        // Only the opening sound is replaced. The closing sound keeps its default, which the tests
        // count as CloseDoor.
        made->openSound = TypeSound::OpenFridge;
        GameObject* panel = GameObject::Create("Panel", go);
        // The hinge is at x -0.35 and the panel's middle 0.35 to its right, so the shut panel
        // spans x -0.35 to 0.35 and turns about its left edge.
        panel->transform()->SetLocalPosition({0.35f, 0.65f, 0.03f});
        panel->AddComponent<engine::BoxCollider>()->SetSize({0.7f, 1.3f, 0.06f});
        auto* obstacle = panel->AddComponent<engine::NavMeshObstacle>();
        obstacle->SetSize({0.7f, 1.3f, 0.06f});
        // The obstacle is linked even when this flag is false, so a test can tell the flag's
        // effect from that of a missing link.
        made->hasObstacle = hasObstacle;
        made->obstacle = obstacle;
        go->SetActive(true);
        return made;
    }

    float Off(OneWayDoor* d, Vector3 euler) {
        // Compares whole rotations, so -105 and 255 degrees about y count as the same pose. A shut
        // door is 105 away from kOpen.
        return QuaternionMath::Angle(d->pivot->localRotation(), QuaternionMath::Euler(euler));
    }
    bool Carving(OneWayDoor* d) { return d->obstacle->carving(); }
    bool Turning(OneWayDoor* d) { return engine::Tweens::IsTweening(d->pivot.get()); }

    const Vector3 kOpen{0, -105, 0};
    const Vector3 kClosed{0, 0, 0};
    OneWayDoor* door = nullptr;
};

TEST_F(DoorTest, ItTurnsToItsOpenAndClosedAnglesWithItsSoundsAndCarvesWhileOpen) {
    EXPECT_FALSE(door->IsOpen());
    EXPECT_TRUE(door->CanInteract(data));
    door->Interact(data);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(Plays("OpenFridge"), 1);
    EXPECT_EQ(Plays("OpenDoor"), 0);
    // The motion takes more than 0.15 s and less than 0.35 s, so this first stop catches the door
    // part way and the next one finds it at rest.
    world.Advance(0.15f);
    EXPECT_GT(Off(door, kOpen), 5);
    EXPECT_FALSE(Carving(door));  // only once it stands open
    world.Advance(0.2f);
    EXPECT_LT(Off(door, kOpen), 0.01f);
    EXPECT_TRUE(Carving(door));

    door->Interact(data);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_EQ(Plays("CloseDoor"), 1);
    world.Advance(0.15f);
    EXPECT_TRUE(Carving(door));  // until it is shut
    world.Advance(0.2f);
    EXPECT_LT(Off(door, kClosed), 0.01f);
    EXPECT_FALSE(Carving(door));
    EXPECT_EQ(Plays("OpenFridge"), 1);
}

TEST_F(DoorTest, OpeningAnOpenDoorOrClosingAClosedOneDoesNothing) {
    struct Case {
        const char* name;
        bool startOpen;
        // The lambdas capture the fixture and read `door` when they are called, so they act on the
        // door the loop has just made.
        std::function<void()> again;
    };
    const std::vector<Case> cases = {
        {"closing a closed door", false, [this] { door->Close(); }},
        {"opening an open door", true, [this] { door->Open(player->transform()->position()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        door = MakeDoor(true);
        if (c.startOpen) door->Open(Vector3(0, 0, 0));
        world.Advance(0.5f);
        // Taken after the door has settled: the open case has already played its opening sound
        // once, and only a further play would be wrong.
        const int opens = Plays("OpenFridge");
        const int closes = Plays("CloseDoor");
        const bool carving = Carving(door);
        const engine::Quaternion at = door->pivot->localRotation();

        c.again();
        EXPECT_EQ(door->IsOpen(), c.startOpen);
        // Asked before time moves on, so even a turn that starts and ends at the same angle would
        // be noticed.
        EXPECT_FALSE(Turning(door));
        world.Advance(0.5f);
        EXPECT_EQ(Plays("OpenFridge"), opens);
        EXPECT_EQ(Plays("CloseDoor"), closes);
        EXPECT_EQ(Carving(door), carving);
        EXPECT_LT(QuaternionMath::Angle(door->pivot->localRotation(), at), 0.01f);
    }
}

TEST_F(DoorTest, InteractingWhileTheDoorMovesTurnsItTowardTheNewTarget) {
    struct Case {
        const char* name;
        int uses;  // interactions 0.1 s apart
        bool open;
    };
    const Case cases[] = {{"open, then close", 2, false}, {"open, close, open", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        door = MakeDoor(true);
        float before = 0;
        for (int i = 0; i < c.uses; ++i) {
            if (i > 0) world.Advance(0.1f);
            // Read before the interaction, when IsOpen still tells the old state, so the target is
            // the opposite pose. On the first use of a shut door this is 105, its distance from
            // kOpen.
            before = Off(door, door->IsOpen() ? kClosed : kOpen);
            door->Interact(data);
        }
        EXPECT_EQ(door->IsOpen(), c.open);
        const Vector3 target = c.open ? kOpen : kClosed;
        world.Advance(0.1f);
        EXPECT_LT(Off(door, target), before);  // heading there from where it stood
        EXPECT_FALSE(Carving(door));           // no opening ran to its end
        // Together with the 0.1 s above this makes 0.35 s since the last use, enough for a full
        // motion even though the door set off from part way.
        world.Advance(0.25f);
        EXPECT_LT(Off(door, target), 0.01f);
        EXPECT_EQ(Carving(door), c.open);
    }
}

TEST_F(DoorTest, ACrowdedDoorwayRefusesThePlayer) {
    // Sets the flag by hand, so the refusal is checked without a doorway box or people.
    door->SetHasActiveTriggerers(true);
    EXPECT_TRUE(door->HasActiveTriggerers());
    EXPECT_FALSE(door->CanInteract(data));
    door->SetHasActiveTriggerers(false);
    EXPECT_TRUE(door->CanInteract(data));
}

TEST_F(DoorTest, ADoorWithoutAnObstacleLeavesTheNavigationAlone) {
    struct Case {
        const char* name;
        bool hasObstacle;
        bool linked;
        bool carving;
    };
    const Case cases[] = {{"an obstacle", true, true, true},
                          {"obstacle off", false, true, false},
                          {"no obstacle linked", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneWayDoor* made = MakeDoor(c.hasObstacle);
        // Kept before the link is cleared, so the obstacle's carving can still be read once the
        // door no longer knows it.
        engine::NavMeshObstacle* obstacle = made->obstacle.get();
        if (!c.linked) made->obstacle = nullptr;
        made->Open(Vector3(0, 0, 0));
        world.Advance(0.4f);
        EXPECT_TRUE(made->IsOpen());
        EXPECT_EQ(obstacle->carving(), c.carving);
    }
}

}  // namespace
}  // namespace game
