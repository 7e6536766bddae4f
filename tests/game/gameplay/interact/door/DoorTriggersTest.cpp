// The trigger volume that opens doors it meets, and the doorway box that keeps a crowded door
// from the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "tests/game/gameplay/interact/door/DoorTestSupport.h"

namespace game {
namespace {

using door_testing::DoorFixture;
using door_testing::kBack;
using door_testing::kDoorAt;
using door_testing::kFront;
using door_testing::kShut;
using engine::GameObject;
using engine::Vector3;

using DoorTriggersTest = DoorFixture;

TEST_F(DoorTriggersTest, AVolumeWalkingIntoAClosedDoorOpensItAwayFromItself) {
    struct Case {
        const char* name;
        Vector3 from;  // from the door
        Vector3 to;    // touching the leaf
        Vector3 swing;
    };
    const Case cases[] = {
        {"walking in from its front", {0.2f, 1, 1.5f}, {0.2f, 1, 0.15f}, kFront},
        {"walking in from behind", {0.2f, 1, -1.5f}, {0.2f, 1, -0.15f}, kBack},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 spot = kDoorAt + Vector3(x, 0, 0);
        x += 5;
        TwoWayDoor* door = MakeTwoWayDoor(false, true, spot);
        GameObject* walker = MakeWalker(spot + c.from);
        world.Advance(0.1f);
        ASSERT_FALSE(door->IsOpen()) << "not yet touching";
        const int opens = Plays("OpenDoor");

        walker->transform()->SetPosition(spot + c.to);
        world.Advance(0.1f);
        EXPECT_TRUE(door->IsOpen());
        EXPECT_EQ(Plays("OpenDoor"), opens + 1);
        world.Advance(0.3f);
        EXPECT_LT(Off(door->pivot.get(), c.swing), 0.01f);
        EXPECT_EQ(LeafSide(door) > 0, c.from.z < 0) << "away from the volume";
    }
}

TEST_F(DoorTriggersTest, AVolumeNeverClosesADoorOrTurnsAnOpenOne) {
    // The player opened it from behind: its leaf stands in front, along x -0.45 up to z 2.9.
    TwoWayDoor* door = MakeTwoWayDoor();
    StandAt({0.2f, 0, 0.5f});
    door->Interact(data);
    world.Advance(0.35f);
    ASSERT_LT(Off(door->pivot.get(), kBack), 0.01f);

    GameObject* walker = MakeWalker({-0.45f, 1, 4});
    const Vector3 onTheLeaf{-0.3f, 1, 2.5f};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        walker->transform()->SetPosition(onTheLeaf);
        world.Advance(0.1f);
        walker->transform()->SetPosition({-0.45f, 1, 4});
        world.Advance(0.1f);
    }
    EXPECT_TRUE(door->IsOpen());
    EXPECT_FALSE(Moving(door->pivot.get()));
    EXPECT_LT(Off(door->pivot.get(), kBack), 0.01f);
    EXPECT_EQ(Plays("OpenDoor"), 1);
    EXPECT_EQ(Plays("CloseDoor"), 0);

    door->Interact(data);  // only the player shuts it
    world.Advance(0.35f);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_LT(Off(door->pivot.get(), kShut), 0.01f);
}

TEST_F(DoorTriggersTest, OneOccupantLeavesTheDoorToThePlayerTwoRefuseIt) {
    struct Case {
        const char* name;
        std::vector<Vector3> people;  // feet, from the doorway's middle
        bool usable;
        int otherLayer = 0;  // how many of them are of a layer the doorway does not count
    };
    const std::vector<Case> cases = {
        {"nobody", {}, true},
        {"the player alone", {{0, 0, 0}}, true},
        {"two", {{-0.2f, 0, 0}, {0.2f, 0, 0.1f}}, false},
        {"three", {{-0.25f, 0, 0}, {0, 0, 0.1f}, {0.25f, 0, 0}}, false},
        {"two, one of them not counted", {{-0.2f, 0, 0}, {0.2f, 0, 0}}, true, 1},
        {"one inside, one beside the doorway", {{0, 0, 0}, {0, 0, 1.2f}}, true},
    };
    // Every doorway at once, each at a spot of its own: each counts only its own people.
    struct Made {
        TwoWayDoor* door;
        OpenDoorTrigger* doorway;
        std::vector<GameObject*> people;
    };
    std::vector<Made> made;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Vector3 spot{5.0f * static_cast<float>(i), 0, 2};
        Made m{MakeTwoWayDoor(false, true, spot), nullptr, {}};
        m.doorway = MakeDoorway(m.door, spot);
        for (size_t p = 0; p < cases[i].people.size(); ++p) {
            const bool other = static_cast<int>(p) < cases[i].otherLayer;
            m.people.push_back(MakePerson(
                "Person" + std::to_string(p), spot + cases[i].people[p],
                other ? interact_testing::kInteractableLayer : interact_testing::kDefaultLayer));
        }
        made.push_back(m);
    }
    Frame();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(made[i].door->CanInteract(data), cases[i].usable);
        EXPECT_EQ(made[i].door->HasActiveTriggerers(), !cases[i].usable);
    }

    // Once the crowd thins out to one, the player may use the door again.
    for (size_t i = 0; i < cases.size(); ++i) {
        for (size_t p = 1; p < made[i].people.size(); ++p)
            engine::Object::Destroy(made[i].people[p]);
    }
    Frame(2);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(made[i].door->CanInteract(data));
        made[i].door->Interact(data);
        EXPECT_TRUE(made[i].door->IsOpen());
    }
}

// The box is checked where its collider stands: its centre offset turns with the doorway.
TEST_F(DoorTriggersTest, ATurnedDoorwayCountsThoseInItsBoxWhereItStands) {
    TwoWayDoor* door = MakeTwoWayDoor(false, true, kDoorAt, 90);
    OpenDoorTrigger* doorway = MakeDoorway(door, kDoorAt, 90, {0.3f, 1.05f, 0});
    // The box stands over x -0.3..0.3, z 1.25..2.15; not over x 0..0.6, z 1.55..2.45.
    MakePerson("A", {-0.22f, 0, 1.35f});
    MakePerson("B", {-0.22f, 0, 1.75f});
    Frame();
    EXPECT_EQ(doorway->occupants(), 2);
    EXPECT_FALSE(door->CanInteract(data));
}

TEST_F(DoorTriggersTest, ADoorwayWithoutAWiredBoxUsesItsOwn) {
    TwoWayDoor* door = MakeTwoWayDoor();
    GameObject* go = GameObject::Create("Doorway");
    go->SetActive(false);
    go->SetLayer(2);
    go->transform()->SetPosition(kDoorAt);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter({0, 1.05f, 0});
    box->SetSize({0.9f, 1.9f, 0.6f});
    auto* doorway = go->AddComponent<OpenDoorTrigger>();
    doorway->door = door;
    doorway->targetLayer = 1 << interact_testing::kDefaultLayer;
    go->SetActive(true);
    EXPECT_EQ(doorway->boxCollider.get(), box);
    MakePerson("A", kDoorAt + Vector3(-0.2f, 0, 0));
    MakePerson("B", kDoorAt + Vector3(0.2f, 0, 0));
    Frame();
    EXPECT_FALSE(door->CanInteract(data));
}

}  // namespace
}  // namespace game
