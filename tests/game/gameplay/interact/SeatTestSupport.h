// A room for the seats (the reading chair, the toilet): the interaction fixture's player on a
// body that walks with the joystick, with camera viewpoints for her seats, the seats' quest
// steps and the flush among the sounds.
#pragma once

#include <map>
#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionReference.h"
#include "engine/physics/CharacterController.h"
#include "game/gameplay/player/movement/VCamLocation.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::seat_testing {

using engine::GameObject;
using engine::Vector3;

inline constexpr const char* kInteract = "<OnScreen>/interact";

// How long a glide to a seat takes, with a few frames to spare.
inline constexpr float kGlide = 0.35f + 0.05f;

inline constexpr const char* kStepsPath = "config/quests/Seats.json";
inline constexpr const char* kSteps = R"({"assets": [
    {"id": "pickBook", "type": "QuestStepConfig"},
    {"id": "sitting", "type": "QuestStepConfig"},
    {"id": "reading", "type": "QuestStepConfig"},
    {"id": "goToBed", "type": "QuestStepConfig"},
    {"id": "getInToilet", "type": "QuestStepConfig"},
    {"id": "pee", "type": "QuestStepConfig"},
    {"id": "doneReading", "type": "BoolEvent"}]})";

// The interaction's own two sounds and the shipped flush (its own file: the fixture's sound
// configuration is loaded already).
inline constexpr const char* kSeatSoundsPath = "config/SeatSounds.json";
inline constexpr const char* kSeatSounds = R"({"type": "SoundConfig",
    "listSfx": [{"audioClip": {"asset": "audio/Interact.json#Throw"}, "typeSound": "ThrowItem"},
                {"audioClip": {"asset": "audio/Interact.json#Pick"}, "typeSound": "PickItem"},
                {"audioClip": {"asset": "audio/Sfx.json#ToiletFlush"},
                 "typeSound": "ToiletFlush"}]})";

// The sound player takes them from the configuration manager.
inline void UseSeatSounds(engine::World& world) {
    world.content().AddFile(kSeatSoundsPath, kSeatSounds);
    auto loaded = world.content().Load<SoundConfig>(kSeatSoundsPath);
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    ConfigManager::Instance()->audioCfg = loaded.value.get();
}

class SeatFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        world.content().AddFile(kStepsPath, kSteps);
        UseSeatSounds(world);
        MakeWalkingPlayer();
    }

    QuestStepConfig* Step(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kStepsPath) + "#" + id);
    }
    template <class T>
    T* SeatAsset(const std::string& id) {
        return Load<T>(std::string(kStepsPath) + "#" + id);
    }

    // The rig's player on a character controller that walks with the joystick, with the
    // viewpoints of her seats around her camera pivot.
    void MakeWalkingPlayer() {
        MakePlayer(false);
        playerGo->SetActive(false);
        auto* body = playerGo->AddComponent<engine::CharacterController>();
        body->SetCenter({0, 0.85f, 0});
        body->SetRadius(0.3f);
        body->SetHeight(1.7f);
        movement->controller = body;
        movement->moveInput =
            Load<engine::InputActionReference>("templates/player/PlayerAssets.json#move");
        movement->cameraTrans = pivot;
        movement->vCamsContainer = playerGo->transform();
        const std::map<VCamLocation, Vector3> views = {
            {VCamLocation::Default, {0, 1.6f, 0}},
            {VCamLocation::Seat, {0, 1.0f, 0.1f}},
            {VCamLocation::SisterReading, {0, 1.1f, 0.2f}},
            {VCamLocation::PianoSeat, {0, 1.2f, 0.1f}},
            {VCamLocation::ToyMotoSeat, {0, 1.1f, 0}}};
        for (const auto& [where, at] : views) {
            engine::Transform* point =
                GameObject::Create(std::string("Cam") + std::string(engine::NameOf(where)),
                                   playerGo)
                    ->transform();
            point->SetLocalPosition(at);
            movement->camLocationMap[where] = point;
        }
        playerGo->SetActive(true);
        Frame(3);  // settle on the floor
    }

    // A point on the floor for her to sit at, facing +Z.
    engine::Transform* SeatPoint(const std::string& name, Vector3 at) {
        engine::Transform* point = GameObject::Create(name)->transform();
        point->SetPosition(at);
        return point;
    }

    // One push of the joystick, then let go.
    void Walk() {
        in.MoveStick({0, 1});
        Frame();
        in.MoveStick({0, 0});
        Frame();
    }

    Vector3 Feet() const { return playerGo->transform()->position(); }
};

// The shipped player template in the seats' room, and copies of shipped templates placed facing
// her. The fixture's own rig pointers name the shipped player's parts.
class ShippedSeatFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        world.SetLayerName(9, "Ground");
        world.content().AddFile(kStepsPath, kSteps);
        UseSeatSounds(world);
        GameObject* go = Place("templates/player/Player.json", {0, 0, 0}, 0);
        ASSERT_NE(go, nullptr);
        playerGo = go;
        player = go->GetComponent<Player>();
        ASSERT_NE(player, nullptr);
        movement = player->Movement();
        animation = player->Animation();
        interact = player->Interact();
        pivot = go->transform()->Find("VCams/CameraPivot");
        ASSERT_NE(pivot, nullptr);
        ASSERT_EQ(interact->InteractData(), data);
        Frame(10);  // settle on the floor
    }

    // A copy of the template at `position`, turned by `yaw` degrees (180: facing her).
    GameObject* Place(const std::string& path, Vector3 position, float yaw = 180) {
        return InteractFixture::Place(path, position, yaw);
    }
    template <class T>
    T* PlaceOf(const std::string& path, Vector3 position, float yaw = 180) {
        GameObject* go = Place(path, position, yaw);
        return go ? go->GetComponent<T>() : nullptr;
    }

    QuestStepConfig* Step(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kStepsPath) + "#" + id);
    }

    // One push of the joystick, then let go.
    void Walk() {
        in.MoveStick({0, 1});
        Frame();
        in.MoveStick({0, 0});
        Frame();
    }
};

}  // namespace game::seat_testing
