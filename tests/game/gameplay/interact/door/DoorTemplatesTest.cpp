// The shipped room doors and chest of drawers: loaded from the repository's assets, wired to
// their parts, and used the way the player uses them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/interact/interact_items/door/OneWayDoor.h"
#include "tests/game/gameplay/interact/door/DoorTestSupport.h"

namespace game {
namespace {

using door_testing::DoorFixture;
using engine::GameObject;
using engine::Vector3;

// Adds the checks that both room door tests share. The helpers take a BaseDoor, so the two-way and
// the one-way door go through the same wiring and crowd checks, with the pivot handed in by each
// test from its own door type.
class DoorTemplatesTest : public DoorFixture {
protected:
    // Where the leaf's middle stands along the doorway's facing: above 0 in front.
    static float LeafSide(GameObject* root, BaseDoor* door) {
        engine::Transform* leaf = door->obstacle->transform();
        // Measured in the root's space, so the sign holds however the door is placed or turned.
        // For an unturned root at z 2, a leaf whose middle stands at world z 1.6 gives -0.4, which
        // is behind.
        return root->transform()->InverseTransformPoint(leaf->position()).z;
    }

    // The door's leaf and obstacle, its sounds and highlight, and a doorway box that counts
    // people and nothing of the door itself.
    void ExpectRoomDoorWiring(GameObject* root, BaseDoor* door, engine::Transform* pivot) {
        EXPECT_EQ(door->gameObject()->name(), "Door");
        EXPECT_EQ(pivot, door->transform());
        EXPECT_NE(door->highlight.get(), nullptr);
        EXPECT_EQ(door->openSound, TypeSound::OpenDoor);
        EXPECT_EQ(door->closeSound, TypeSound::CloseDoor);
        EXPECT_TRUE(door->hasObstacle);
        // Has to hold before the obstacle is followed to its object and parent below; a null link
        // ends the helper here.
        ASSERT_NE(door->obstacle.get(), nullptr);
        EXPECT_EQ(door->obstacle->gameObject()->name(), "Leaf");
        EXPECT_EQ(door->obstacle->transform()->parent(), pivot);

        auto* doorway = root->GetComponentInChildren<OpenDoorTrigger>();
        ASSERT_NE(doorway, nullptr);
        EXPECT_EQ(doorway->door.get(), door);
        ASSERT_NE(doorway->boxCollider.get(), nullptr);
        EXPECT_EQ(doorway->boxCollider->gameObject(), doorway->gameObject());
        EXPECT_TRUE(doorway->boxCollider->isTrigger());
        EXPECT_EQ(doorway->targetLayer, 1 << interact_testing::kDefaultLayer);
        // targetLayer is a bit mask, so a collider on layer 2 is tested against bit 4. The loop
        // covers the leaf and the doorway's own box too: if either shared a counted layer, the
        // door would add to its own crowd.
        for (engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>()) {
            SCOPED_TRACE(collider->gameObject()->name());
            EXPECT_EQ(doorway->targetLayer & (1 << collider->gameObject()->layer()), 0);
        }
    }

    // Two people in the doorway keep the door from the player; one leaves it to her.
    void ExpectCrowdRefuses(GameObject* root, BaseDoor* door) {
        const Vector3 middle = root->transform()->position();
        GameObject* a = MakePerson("A", middle + Vector3(-0.2f, 0, 0));
        Frame();
        EXPECT_TRUE(door->CanInteract(data));
        // B stands 0.1 further along z, which puts the pair about 0.412 apart, just more than the
        // 0.4 their two 0.2 radii take up. Each arrival is given a frame to be counted before
        // CanInteract is asked.
        GameObject* b = MakePerson("B", middle + Vector3(0.2f, 0, 0.1f));
        Frame();
        EXPECT_FALSE(door->CanInteract(data));
        engine::Object::Destroy(a);
        engine::Object::Destroy(b);
        Frame(2);
        EXPECT_TRUE(door->CanInteract(data));
    }
};

// This door starts open with its leaf behind it, so one run covers the starting pose, a close and
// an opening from the player's side. The player stays at the origin throughout, which is behind a
// door at z 2 that faces +z.
TEST_F(DoorTemplatesTest, TheRoomDoorStandsOpenAndSwingsAwayFromThePlayer) {
    GameObject* root = Place("templates/door/RoomDoor.json", {0, 0, 2});
    ASSERT_NE(root, nullptr);
    auto* door = root->GetComponentInChildren<TwoWayDoor>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->pivot.get(), nullptr);
    ExpectRoomDoorWiring(root, door, door->pivot.get());
    EXPECT_TRUE(door->isOpenOnStart);
    Frame();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_TRUE(door->obstacle->carving());
    EXPECT_LT(LeafSide(root, door), -0.3f);

    // The player stands behind it: shut, it opens toward the front.
    const Vector3 leaf = door->obstacle->transform()->position();
    // TryInteract acts through the player's focus, so the test stops here if the look does not
    // land on this door.
    ASSERT_EQ(FocusOn(leaf), door);
    interact->TryInteract();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_EQ(Plays("CloseDoor"), 1);
    world.Advance(0.35f);
    EXPECT_FALSE(door->obstacle->carving());
    // Closing has moved the leaf, so the aim is taken again from where it stands now; the earlier
    // position would point at the open pose.
    ASSERT_EQ(FocusOn(door->obstacle->transform()->position()), door);
    interact->TryInteract();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(Plays("OpenDoor"), 1);
    world.Advance(0.35f);
    EXPECT_GT(LeafSide(root, door), 0.3f);
    EXPECT_TRUE(door->obstacle->carving());

    ExpectCrowdRefuses(root, door);
}

// Unlike the room door, this one starts shut. Both passes expect the same negative side, where a
// two-way door would change sign with the player's position.
TEST_F(DoorTemplatesTest, TheOneWayDoorSwingsTheSameWayFromEitherSide) {
    GameObject* root = Place("templates/door/OneWayDoor.json", {0, 0, 2});
    ASSERT_NE(root, nullptr);
    auto* door = root->GetComponentInChildren<OneWayDoor>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->pivot.get(), nullptr);
    ExpectRoomDoorWiring(root, door, door->pivot.get());
    Frame();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_FALSE(door->obstacle->carving());

    // With the door at z 2, these put the player 1.5 in front of it and 1.5 behind it. Interact is
    // called directly, so no focus is needed from either spot.
    for (const float z : {0.5f, 3.5f}) {
        SCOPED_TRACE(z);
        StandAt({0.2f, 0, z});
        door->Interact(data);
        world.Advance(0.35f);
        EXPECT_TRUE(door->IsOpen());
        EXPECT_LT(LeafSide(root, door), -0.3f);
        EXPECT_TRUE(door->obstacle->carving());
        // Shuts the door again so that the second pass starts from the same state as the first.
        door->Interact(data);
        world.Advance(0.35f);
        EXPECT_FALSE(door->obstacle->carving());
    }
    StandAt({0, 0, 0});
    ExpectCrowdRefuses(root, door);
}

// The half turn makes the chest's local +z point along world -z, toward the player at the origin.
// Pulls are therefore positive in the drawers' local positions and negative in the world.
TEST_F(DoorTemplatesTest, TheChestOfDrawersPullsOutTheDrawerThePlayerLooksAt) {
    // Its front toward the player.
    GameObject* root = Place("templates/door/ChestOfDrawers.json", {0, 0, 1.5f}, 180);
    ASSERT_NE(root, nullptr);
    const auto drawers = root->GetComponentsInChildren<Drawer>();
    // The loop further down picks the other drawer by index 0 or 1, so it relies on there being
    // exactly two.
    ASSERT_EQ(drawers.size(), 2u);
    for (Drawer* drawer : drawers) {
        SCOPED_TRACE(drawer->gameObject()->name());
        EXPECT_EQ(drawer->pivot.get(), drawer->transform());
        // The shut position has to equal the authored pose, or the drawer would not return to
        // where it started.
        EXPECT_EQ(drawer->localClosePos, drawer->transform()->localPosition());
        const Vector3 pull = drawer->localOpenPos - drawer->localClosePos;
        EXPECT_GT(pull.z, 0.2f) << "out of the chest's front";
        EXPECT_EQ(pull.x, 0);
        EXPECT_EQ(pull.y, 0);
        EXPECT_NE(drawer->highlight.get(), nullptr);
        EXPECT_TRUE(drawer->hasObstacle);
        EXPECT_EQ(drawer->obstacle.get(), drawer->GetComponent<engine::NavMeshObstacle>());
        EXPECT_TRUE(drawer->onOpen.calls().empty()) << "the lead wires what they drive";
        EXPECT_TRUE(drawer->onClosed.calls().empty());
    }
    Frame();

    for (Drawer* drawer : drawers) {
        SCOPED_TRACE(drawer->gameObject()->name());
        Drawer* other = drawer == drawers[0] ? drawers[1] : drawers[0];
        const Vector3 front = drawer->transform()->position();
        const Vector3 otherAt = other->transform()->position();
        ASSERT_EQ(FocusOn(front), drawer);
        interact->TryInteract();
        EXPECT_TRUE(drawer->IsOpen());
        world.Advance(0.35f);
        const Vector3 out = drawer->transform()->position() - front;
        // A local pull of 0.3 along z has to show up as -0.3 in the world. The small tolerance
        // absorbs rounding from the half turn.
        EXPECT_NEAR(out.z, -(drawer->localOpenPos - drawer->localClosePos).z, 1e-4f)
            << "toward the player";
        // Compared exactly, because the other drawer must not have moved at all.
        EXPECT_EQ(other->transform()->position(), otherAt);
        EXPECT_TRUE(drawer->obstacle->carving());

        // The drawer now stands further out, so the player has to look at its new position before
        // using it again. Shutting it also leaves the chest closed for the next drawer's turn.
        ASSERT_EQ(FocusOn(drawer->transform()->position()), drawer);
        interact->TryInteract();
        world.Advance(0.35f);
        EXPECT_FALSE(drawer->IsOpen());
        EXPECT_LT(glm::length(drawer->transform()->position() - front), 1e-4f);
    }
}

}  // namespace
}  // namespace game
