// The shipped house as the player and the family meet it: every room on foot from the front
// door, doorways a player's capsule walks through and paths it follows out of the rooms, the things
// to pick up resting where they were put, the view from the front door with its first-person layer,
// and furniture built of shapes that loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/session/ProjectSetup.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/RenderWorld.h"
#include "game/gameplay/interact/interact_items/BasicPickableItem.h"
#include "game/gameplay/interact/interact_items/door/OpenDoorOnTrigger.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

namespace fs = std::filesystem;

class ShippedHouseTest : public lumora::testing::ShippedWorldTest {
protected:
    static constexpr float kFrame = 1.0f / 60;

    ShippedHouseTest() : ShippedWorldTest("house") {}

    void SetUp() override {
        ShippedWorldTest::SetUp();
        if (HasFatalFailure()) return;
        // The gameplay scene on its own: the house does not need the start scene's managers.
        ASSERT_TRUE(engine::SceneManager::LoadScene("Gameplay"));
        world->Step(kFrame);
    }

    static engine::Vector3 Spawn() {
        engine::GameObject* spawn = engine::GameObject::Find("PlayerSpawn");
        return spawn ? spawn->transform()->position() : engine::Vector3(0, -100, 0);
    }

    // A player's capsule walking alone (the player, in the front doorway, is put away). Like the
    // player it carries a volume that opens the doors it walks into.
    engine::CharacterController* MakeWalker() {
        if (engine::GameObject* player = engine::GameObject::Find("Player"))
            player->SetActive(false);
        auto* body = engine::GameObject::Create("Walker");
        auto* capsule = body->AddComponent<engine::CharacterController>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.7f);
        capsule->SetCenter({0, 0.9f, 0});
        auto* opener = engine::GameObject::Create("DoorOpener", body);
        opener->transform()->SetLocalPosition({0, 1.0f, 0});
        opener->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        opener->GetComponent<engine::SphereCollider>()->SetRadius(0.45f);
        opener->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        opener->AddComponent<game::OpenDoorOnTrigger>();
        return capsule;
    }

    // Walks straight at `to` at walking pace for at most four seconds; where it got to.
    engine::Vector3 WalkTo(engine::CharacterController* capsule, engine::Vector3 to) {
        engine::Transform* body = capsule->transform();
        auto flat = [](engine::Vector3 v) { return engine::Vector3(v.x, 0, v.z); };
        for (int frame = 0; frame < 240 && glm::distance(flat(body->position()), flat(to)) > 0.05f;
             ++frame) {
            const engine::Vector3 step =
                glm::normalize(flat(to - body->position())) * (1.5f * kFrame);
            capsule->Move(step + engine::Vector3(0, -0.02f, 0));
            world->Step(kFrame);
        }
        return flat(body->position());
    }
};

TEST_F(ShippedHouseTest, EveryRoomIsReachedOnFootFromTheFrontDoor) {
    ASSERT_NE(engine::GameObject::Find("PlayerSpawn"), nullptr);
    ASSERT_TRUE(engine::NavMesh::isBaked());
    engine::NavMeshHit start;
    ASSERT_TRUE(engine::NavMesh::SamplePosition(Spawn(), start, 0.5f));
    // A free spot on the floor of each room and of the grounds.
    const struct {
        const char* room;
        engine::Vector3 at;
    } places[] = {
        {"Hall", {0, 0, 7.5}},
        {"LivingRoom", {-5.1f, 0, 3.5f}},
        {"Kitchen", {5.1f, 0, 3.5f}},
        {"Bathroom", {-5.1f, 0, 8.75f}},
        {"ParentsBedroom", {-5.1f, 0, 12.75f}},
        {"SisterRoom", {5.1f, 0, 9}},
        {"BabyRoom", {5.1f, 0, 13}},
        {"Garden", {-6, 0, 25}},
        {"Pool", {8, 0, 22}},
        {"PetHouse", {13, 0, 32.5f}},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.room);
        ASSERT_NE(engine::GameObject::Find(p.room), nullptr);
        engine::NavMeshHit hit;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(p.at, hit, 0.3f)) << "no floor to walk on";
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(start.position, hit.position,
                                                   engine::NavMeshArea::AllAreas, path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
        EXPECT_LT(glm::distance(path.corners.back(), hit.position), 0.05f);
    }
    // Nobody walks on the bottom of the pool.
    engine::NavMeshHit wet;
    EXPECT_FALSE(engine::NavMesh::SamplePosition({8, -1.4f, 25}, wet, 0.5f));
}

TEST_F(ShippedHouseTest, APlayersCapsuleWalksThroughEveryDoorway) {
    // From one side of each doorway to the other, at walking pace.
    const struct {
        const char* door;
        engine::Vector3 from, to;
    } doors[] = {
        {"front door", {0, 0, -1.2f}, {0, 0, 1.2f}},
        {"living room", {-0.2f, 0, 3.4f}, {-2.4f, 0, 3.4f}},
        {"kitchen", {0.2f, 0, 3.4f}, {2.4f, 0, 3.4f}},
        {"bathroom", {-0.2f, 0, 8.7f}, {-2.4f, 0, 8.7f}},
        {"parents' bedroom", {-0.2f, 0, 11.6f}, {-2.4f, 0, 11.6f}},
        {"sister's room", {0.2f, 0, 7.9f}, {2.4f, 0, 7.9f}},
        {"baby's room", {0.2f, 0, 11.9f}, {2.4f, 0, 11.9f}},
        {"back door", {0, 0, 13.8f}, {0, 0, 16.2f}},
    };
    // The back door stands closed: the walker's volume opens it.
    engine::CharacterController* capsule = MakeWalker();
    for (const auto& d : doors) {
        SCOPED_TRACE(d.door);
        capsule->transform()->SetPosition(d.from);
        world->Step(kFrame);
        const engine::Vector3 at = WalkTo(capsule, d.to);
        EXPECT_LT(glm::distance(at, d.to), 0.1f) << "stopped at " << at.x << ", " << at.z;
    }
}

TEST_F(ShippedHouseTest, APlayersCapsuleFollowsTheMeshOutOfARoomPastItsOpenDoor) {
    // The open doors stand into the rooms: a path out must keep the capsule off the leaf.
    const struct {
        const char* route;
        engine::Vector3 from, to;
    } routes[] = {
        {"baby's room to the front garden", {4.2f, 0, 11.3f}, {-7, 0, -1.6f}},
        {"sister's room to the back garden", {3.2f, 0, 6.6f}, {-2, 0, 19}},
        {"parents' bedroom to the kitchen", {-3.5f, 0, 12.6f}, {3, 0, 3}},
    };
    engine::CharacterController* capsule = MakeWalker();
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        capsule->transform()->SetPosition(r.from);
        world->Step(kFrame);
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(r.from, r.to, engine::NavMesh::AllAreas, path));
        ASSERT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
        // As a player steers: toward the next corner, taking the one after once within 0.3 m.
        engine::Transform* body = capsule->transform();
        auto flat = [](engine::Vector3 v) { return engine::Vector3(v.x, 0, v.z); };
        std::size_t next = 0;
        engine::Vector3 at = flat(body->position());
        for (int frame = 0; frame < 60 * 60 && glm::distance(at, flat(r.to)) > 0.2f; ++frame) {
            while (next + 1 < path.corners.size() &&
                   glm::distance(at, flat(path.corners[next])) < 0.3f)
                ++next;
            const engine::Vector3 heading = flat(path.corners[next]) - at;
            if (glm::length(heading) < 1e-4f) break;
            capsule->Move(glm::normalize(heading) * (1.5f * kFrame) +
                          engine::Vector3(0, -0.02f, 0));
            world->Step(kFrame);
            at = flat(body->position());
        }
        EXPECT_LT(glm::distance(at, engine::Vector3(r.to.x, 0, r.to.z)), 0.3f)
            << "stopped at " << at.x << ", " << at.z;
    }
}

TEST_F(ShippedHouseTest, TheThingsToPickUpRestWhereTheyWerePut) {
    const int interactable = engine::LayerMask::NameToLayer("Interactable");
    const char* paths[] = {"Kitchen/Cup", "LivingRoom/Ball", "LivingRoom/Book", "LivingRoom/Lamp"};
    engine::Vector3 placed[4];
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(paths[i]);
        engine::GameObject* item = engine::GameObject::Find(paths[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->layer(), interactable);
        EXPECT_NE(item->GetComponent<engine::Collider>(), nullptr);
        auto* rb = item->GetComponent<engine::Rigidbody>();
        ASSERT_NE(rb, nullptr);
        EXPECT_GE(rb->mass(), 0.3f);
        EXPECT_LE(rb->mass(), 1.0f);
        placed[i] = item->transform()->position();
    }
    engine::GameObject* bulb = engine::GameObject::Find("LivingRoom/Lamp/Light");
    ASSERT_NE(bulb, nullptr);
    EXPECT_NE(bulb->GetComponent<engine::Light>(), nullptr);
    // Two seconds of physics: each settles on its counter, table or floor.
    for (int frame = 0; frame < 120; ++frame)
        world->Step(kFrame);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(paths[i]);
        const engine::Vector3 now = engine::GameObject::Find(paths[i])->transform()->position();
        EXPECT_LT(glm::distance(now, placed[i]), 0.05f) << now.x << ", " << now.y << ", " << now.z;
    }
}

TEST_F(ShippedHouseTest, TheBookLeftOutOfSightFarAwayGoesBackToItsTable) {
    engine::GameObject* book = engine::GameObject::Find("LivingRoom/Book");
    engine::GameObject* home = engine::GameObject::Find("LivingRoom/BookHome");
    ASSERT_NE(book, nullptr);
    ASSERT_NE(home, nullptr);
    // Put down in the front garden, behind the player at the door and well beyond 5 m.
    book->transform()->SetPosition({0, 0.1f, -5});
    book->GetComponent<game::BasicPickableItem>()->Drop();
    for (int frame = 0; frame < 120; ++frame)
        world->Step(kFrame);
    EXPECT_EQ(book->transform()->parent(), home->transform());
    EXPECT_LT(glm::distance(book->transform()->position(), home->transform()->position()), 0.05f);
}

TEST_F(ShippedHouseTest, TheWindowLooksIntoTheHallWithTheFirstPersonLayerOnTop) {
    // The player stands at the front door; the scene's camera shows what her eyes see.
    engine::GameObject* player = engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_LT(glm::distance(player->transform()->position(), Spawn()), 0.1f);
    engine::Camera* scene = engine::Camera::main();
    ASSERT_NE(scene, nullptr);
    engine::GameObject* eyes = engine::GameObject::Find("Player/VCams/CameraPivot/PlayerVCam");
    ASSERT_NE(eyes, nullptr);
    EXPECT_LT(glm::distance(scene->transform()->position(), eyes->transform()->position()), 0.01f);
    EXPECT_NEAR(scene->transform()->position().y, 1.6f, 0.1f);
    const engine::Vector3 ahead = scene->transform()->forward();
    EXPECT_GT(ahead.z, 0.99f);  // from the front door along the hall
    const int fpv = engine::LayerMask::NameToLayer("FPV");
    EXPECT_FALSE(scene->DrawsLayer(fpv));
    EXPECT_TRUE(scene->DrawsLayer(engine::LayerMask::NameToLayer("Default")));
    EXPECT_TRUE(scene->DrawsLayer(engine::LayerMask::NameToLayer("Interactable")));
    // The hands and what they hold are drawn by the player's own camera, over the scene.
    engine::GameObject* overlay = engine::GameObject::Find("Player/VCams/CameraPivot/FPVCamera");
    ASSERT_NE(overlay, nullptr);
    auto* hands = overlay->GetComponent<engine::Camera>();
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(hands->cullingMask(), 1 << fpv);
    EXPECT_EQ(hands->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_GT(hands->depth(), scene->depth());
}

TEST_F(ShippedHouseTest, TheFurnitureIsBuiltOfShapesWithGoodParameters) {
    int shapes = 0;
    for (engine::MeshFilter* f : engine::Object::FindObjectsOfType<engine::MeshFilter>()) {
        const engine::MeshShape* shape = f->shape() ? &*f->shape() : nullptr;
        if (f->meshAsset()) shape = &f->meshAsset()->shape;
        if (!shape) continue;
        ++shapes;
        EXPECT_EQ(shape->Problem(), "") << f->gameObject()->name();
    }
    EXPECT_GT(shapes, 100);
    // Equal parts share their meshes: fewer are built than shaped parts stand in the house (the
    // kitchen's appliances are one of a kind), and the chairs around the table are one set.
    EXPECT_LT(engine::RenderWorld::Of(*world).shapeCount() * 4,
              static_cast<std::size_t>(shapes) * 3);
    auto meshOf = [](const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<engine::MeshFilter>()->sharedMesh().get() : nullptr;
    };
    ASSERT_NE(meshOf("Kitchen/Chair1/Seat"), nullptr);
    EXPECT_EQ(meshOf("Kitchen/Chair1/Seat"), meshOf("Kitchen/Chair6/Seat"));
    EXPECT_EQ(meshOf("Kitchen/Chair1/Leg1"), meshOf("Kitchen/Chair4/Leg3"));
}

TEST_F(ShippedHouseTest, TheFridgeDoorSwingsOpenOnItsHinge) {
    engine::GameObject* door = engine::GameObject::Find("Kitchen/Fridge/Door");
    engine::GameObject* handle = engine::GameObject::Find("Kitchen/Fridge/Door/Handle");
    engine::GameObject* fridge = engine::GameObject::Find("Kitchen/Fridge");
    ASSERT_TRUE(door && handle && fridge);
    // The front of the fridge looks along its forward; the handle sits at the free edge.
    const engine::Transform& body = *fridge->transform();
    auto outward = [&] {
        return glm::dot(handle->transform()->position() - door->transform()->position(),
                        body.forward());
    };
    const float hingeToHandle =
        glm::distance(handle->transform()->position(), door->transform()->position());
    EXPECT_LT(std::fabs(outward()), 0.1f);
    door->transform()->SetLocalEulerAngles({0, -90, 0});
    EXPECT_GT(outward(), 0.25f);
    EXPECT_NEAR(glm::distance(handle->transform()->position(), door->transform()->position()),
                hingeToHandle, 1e-4f);
}

}  // namespace
