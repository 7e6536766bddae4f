// The water sprayer's test room: the chores room with a holder on the wall ahead built in code,
// a hand-held sprayer template of its own (a ray, a beam and a spray sound) and the sprayer's
// pick step.
#pragma once

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/interact_items/water_sprayer/WaterSprayerDynamic.h"
#include "game/gameplay/interact/interact_items/water_sprayer/WaterSprayerStatic.h"
#include "tests/game/gameplay/interact/misc/ChoresTestSupport.h"

namespace game::sprayer_testing {

using engine::GameObject;
using engine::Vector3;

inline constexpr const char* kSprayerPath = "config/quests/Sprayer.json";
inline constexpr const char* kSprayer = R"({"assets": [
    {"id": "spray", "type": "AudioClip", "length": 1},
    {"id": "pickSprayer", "type": "QuestStepConfig"}]})";

// The ray and the beam at the nozzle; the ray stops at the floor and at interactables.
inline constexpr const char* kHandSprayerPath = "templates/water_sprayer/TestHandSprayer.json";
inline constexpr const char* kHandSprayer = R"({"objects": [{"id": "sprayer",
    "name": "HandSprayer", "components": [
        {"type": "AudioSource", "playOnAwake": false, "loop": true,
         "clip": {"asset": "config/quests/Sprayer.json#spray"}},
        {"type": "InteractSoundBase"},
        {"type": "WaterSprayerDynamic", "angleRotOnHand": [0, 0, 0],
         "laser": {"ref": "beam"}, "maskLayers": ["Default", "Interactable"],
         "raycastDirection": {"ref": "ray"},
         "pickWaterSprayer": {"asset": "config/quests/Sprayer.json#pickSprayer"},
         "mainSound": {"ref": "sprayer"}}],
    "children": [
        {"id": "ray", "name": "Ray", "position": [0, 0, 0.1]},
        {"id": "beam", "name": "Beam", "position": [0, 0, 0.1],
         "components": [{"type": "ParticleSystem", "playOnAwake": false, "rateOverTime": 40}]}]}]})";

class SprayerFixture : public chores_testing::ChoresFixture {
protected:
    void SetUp() override {
        ChoresFixture::SetUp();
        world.content().AddFile(kSprayerPath, kSprayer);
        world.content().AddFile(kHandSprayerPath, kHandSprayer);
        holder = MakeHolder();
        Frame();
    }

    QuestStepConfig* PickStep() {
        return Load<QuestStepConfig>(std::string(kSprayerPath) + "#pickSprayer");
    }

    // On the wall ahead, with the sprayer model hanging on it.
    WaterSprayerStatic* MakeHolder() {
        GameObject* go = GameObject::Create("SprayerHolder");
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition({0, 1.4f, 2});
        go->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.3f, 0.1f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* holderItem = go->AddComponent<WaterSprayerStatic>();
        holderItem->highlightEffect = outline;
        holderItem->originSpray = GameObject::Create("Sprayer", go);
        auto loaded = world.content().LoadTemplate(kHandSprayerPath);
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        if (loaded.ok())
            holderItem->waterSprayerDynamicPrefab =
                loaded.value->GetComponent<WaterSprayerDynamic>();
        return holderItem;
    }

    bool ModelShown() const { return holder->originSpray->activeSelf(); }
    int Sprayers() const {
        return static_cast<int>(engine::Object::FindObjectsOfType<WaterSprayerDynamic>().size());
    }
    WaterSprayerDynamic* Carried() const {
        return dynamic_cast<WaterSprayerDynamic*>(data->CarryingItem());
    }

    // Takes the sprayer off the holder and into the hand (the pick animation's grab moment).
    WaterSprayerDynamic* TakeSprayer() {
        holder->Interact(data);
        WaterSprayerDynamic* sprayer = Carried();
        EXPECT_NE(sprayer, nullptr);
        interact->TryPickCurrentCarryingItem();
        Frame();
        return sprayer;
    }

    void Aim(WaterSprayerDynamic* sprayer, Vector3 at) { sprayer->raycastDirection->LookAt(at); }

    WaterSprayerStatic* holder = nullptr;
};

}  // namespace game::sprayer_testing
