// The doors' test hall: the player at the origin with the shipped door sounds, and makers of a
// two-way door, a drawer, a doorway box and the people who stand in it, built in code.
//
// The two-way door stands at (0, 0, 2) facing +z: its hinge is at x -0.45 and its leaf reaches
// to x 0.45. Its front rotation swings the leaf behind it (to -z), its back rotation in front,
// so whoever opens it from either side sees it swing away.
#pragma once

#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/interact_items/door/Drawer.h"
#include "game/gameplay/interact/interact_items/door/OpenDoorOnTrigger.h"
#include "game/gameplay/interact/interact_items/door/OpenDoorTrigger.h"
#include "game/gameplay/interact/interact_items/door/TwoWayDoor.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::door_testing {

using engine::GameObject;
using engine::QuaternionMath;
using engine::Vector3;

inline constexpr const char* kDoorSoundsPath = "config/door/DoorSounds.json";
inline constexpr const char* kDoorSounds = R"({"type": "SoundConfig",
    "listSfx": [{"audioClip": {"asset": "audio/Interact.json#Throw"}, "typeSound": "ThrowItem"},
                {"audioClip": {"asset": "audio/Interact.json#Pick"}, "typeSound": "PickItem"},
                {"audioClip": {"asset": "audio/Sfx.json#OpenDoor"}, "typeSound": "OpenDoor"},
                {"audioClip": {"asset": "audio/Sfx.json#CloseDoor"}, "typeSound": "CloseDoor"}]})";

inline constexpr int kWallLayer = 8;

inline const Vector3 kDoorAt{0, 0, 2};
inline const Vector3 kFront{0, 90, 0};
inline const Vector3 kBack{0, -90, 0};
inline const Vector3 kShut{0, 0, 0};
inline const Vector3 kDrawerIn{0, 0, 0};
inline const Vector3 kDrawerOut{0, 0, -0.4f};

class DoorFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        world.SetLayerName(kWallLayer, "Wall");  // door frames
        world.content().AddFile(kDoorSoundsPath, kDoorSounds);
        ConfigManager::Instance()->audioCfg = Load<SoundConfig>(kDoorSoundsPath);
        // The sound player takes its configuration when it is enabled.
        AudioAssistant* assistant = AudioAssistant::Instance();
        ASSERT_NE(assistant, nullptr);
        assistant->SetEnabled(false);
        assistant->SetEnabled(true);
        MakePlayer();
    }

    // The leaf (with its collider and obstacle) on a hinge pivot under the door's object.
    TwoWayDoor* MakeTwoWayDoor(bool openOnStart = false, bool hasObstacle = true,
                               Vector3 at = kDoorAt, float yaw = 0) {
        GameObject* go = GameObject::Create("Door");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(QuaternionMath::Euler(0, yaw, 0));
        auto* door = go->AddComponent<TwoWayDoor>();
        GameObject* hinge = GameObject::Create("Pivot", go);
        hinge->transform()->SetLocalPosition({-0.45f, 0, 0});
        GameObject* leaf = GameObject::Create("Leaf", hinge);
        leaf->SetLayer(interact_testing::kInteractableLayer);
        leaf->transform()->SetLocalPosition({0.45f, 1, 0});
        leaf->AddComponent<engine::BoxCollider>()->SetSize({0.9f, 2, 0.04f});
        auto* obstacle = leaf->AddComponent<engine::NavMeshObstacle>();
        obstacle->SetSize({0.9f, 2, 0.04f});
        door->pivot = hinge->transform();
        door->openFrontLocalRotation = kFront;
        door->openBackLocalRotation = kBack;
        door->closeLocalRotation = kShut;
        door->isOpenOnStart = openOnStart;
        door->hasObstacle = hasObstacle;
        door->obstacle = obstacle;
        go->SetActive(true);
        return door;
    }

    // A drawer at (0, 0.8, 2) that slides toward the player; it counts its events.
    Drawer* MakeDrawer(bool hasObstacle = false) {
        GameObject* go = GameObject::Create("Drawer");
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition({0, 0.8f, 2});
        go->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.2f, 0.4f});
        auto* obstacle = go->AddComponent<engine::NavMeshObstacle>();
        obstacle->SetSize({0.6f, 0.2f, 0.4f});
        auto* drawer = go->AddComponent<Drawer>();
        drawer->pivot = go->transform();
        drawer->localClosePos = go->transform()->localPosition() + kDrawerIn;
        drawer->localOpenPos = go->transform()->localPosition() + kDrawerOut;
        drawer->hasObstacle = hasObstacle;
        drawer->obstacle = obstacle;
        drawer->onOpen.AddListener(this, [this] { ++opened; });
        drawer->onClosed.AddListener(this, [this] { ++closed; });
        go->SetActive(true);
        return drawer;
    }

    // The doorway's box (a trigger, on a layer it does not count) checking for people of the
    // default layer.
    OpenDoorTrigger* MakeDoorway(BaseDoor* door, Vector3 at = kDoorAt, float yaw = 0,
                                 Vector3 center = {0, 1.05f, 0}) {
        GameObject* go = GameObject::Create("Doorway");
        go->SetActive(false);
        go->SetLayer(2);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(QuaternionMath::Euler(0, yaw, 0));
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetCenter(center);
        box->SetSize({0.9f, 1.9f, 0.6f});
        auto* trigger = go->AddComponent<OpenDoorTrigger>();
        trigger->door = door;
        trigger->targetLayer = 1 << interact_testing::kDefaultLayer;
        go->SetActive(true);
        return trigger;
    }

    // Someone standing at `at` (feet on the floor).
    GameObject* MakePerson(const std::string& name, Vector3 at,
                           int layer = interact_testing::kDefaultLayer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at + Vector3(0, 0.9f, 0));
        auto* body = go->AddComponent<engine::CapsuleCollider>();
        body->SetRadius(0.2f);
        body->SetHeight(1.7f);
        return go;
    }

    // A trigger volume carried by someone walking (a kinematic body), opening doors it meets.
    GameObject* MakeWalker(Vector3 at) {
        GameObject* go = GameObject::Create("Walker");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* volume = go->AddComponent<engine::SphereCollider>();
        volume->SetIsTrigger(true);
        volume->SetRadius(0.3f);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<OpenDoorOnTrigger>();
        go->SetActive(true);
        return go;
    }

    void StandAt(Vector3 at) { playerGo->transform()->SetPosition(at); }

    // The angle between the pivot and a rotation (degrees).
    static float Off(engine::Transform* pivot, Vector3 euler) {
        return QuaternionMath::Angle(pivot->localRotation(), QuaternionMath::Euler(euler));
    }
    // Where the leaf's middle stands along the door's facing: above 0 in front, below behind.
    static float LeafSide(TwoWayDoor* door) {
        engine::Transform* leaf = door->pivot->GetChild(0);
        return door->transform()->InverseTransformPoint(leaf->position()).z;
    }
    static bool Moving(engine::Transform* pivot) { return engine::Tweens::IsTweening(pivot); }
    static bool Carving(BaseDoor* door) { return door->obstacle->carving(); }

    int opened = 0;
    int closed = 0;
};

}  // namespace game::door_testing
