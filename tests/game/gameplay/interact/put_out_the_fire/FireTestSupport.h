// The fire quest's test room: the interaction house with the extinguisher's hand container on
// the view's line, steps of its own, a flame template of one emitter, and makers of fire spots,
// their controller and the extinguisher.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/MultiParticleController.h"
#include "game/gameplay/interact/interact_items/put_out_the_fire/FireExtinguisher.h"
#include "game/gameplay/interact/interact_items/put_out_the_fire/FireSpot.h"
#include "game/gameplay/interact/interact_items/put_out_the_fire/FireSpotsController.h"
#include "game/gameplay/misc/ConditionalCollider.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::fire_testing {

using engine::GameObject;
using engine::Vector3;

inline constexpr const char* kFirePath = "config/fire/Fire.json";
// Three assets share one file and are told apart by id, so a new step for a test needs an entry
// here before Step can load it.
inline constexpr const char* kFire = R"({"assets": [
    {"id": "flame", "type": "AudioClip", "length": 2},
    {"id": "pickExtinguisher", "type": "QuestStepConfig"},
    {"id": "putOut", "type": "QuestStepConfig"}]})";

// SetUp leaves the player ready, the hand container registered and the flame template built;
// spots, controller and extinguisher are made by each test, since their number and places differ.
// The makers use flames and interact, so they have to run after SetUp.
class FireFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        // The asset file is added before anything is loaded from it; MakeSpot, MakeController and
        // MakeExtinguisher each read one of its entries.
        world.content().AddFile(kFirePath, kFire);
        MakePlayer();
        // On the view's line, so the spray goes where she looks.
        fireHand = GameObject::Create("FireHand", pivot)->transform();
        fireHand->SetLocalPosition({0, 0, 0.3f});
        // The container is found by carry type, and the extinguisher's is FireExtinguish, so
        // ForceHoldItem puts it at fireHand.
        interact->carryItemContainerMap[CarryType::FireExtinguish] = fireHand;
        flames = MakeFlameTemplate();
    }

    // Step("putOut") loads "config/fire/Fire.json#putOut". The tests rely on repeated calls giving
    // the same object: one is stored in the controller and a later one is asked IsDone().
    QuestStepConfig* Step(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kFirePath) + "#" + id);
    }

    MultiParticleController* MakeFlameTemplate() {
        GameObject* go = GameObject::Create("Flames");
        auto* emitter = go->AddComponent<engine::ParticleSystem>();
        auto* controller = go->AddComponent<MultiParticleController>();
        // One emitter is enough, and Emission reads particles[0], so the list must not be empty.
        controller->particles.push_back(emitter);
        return controller;
    }

    // A spot on the view's line unless placed elsewhere; its collider is the spot's own.
    FireSpot* MakeSpot(const std::string& name, Vector3 position = {0, 1.6f, 1.5f}) {
        GameObject* go = GameObject::Create(name);
        // Kept inactive until the prefab, collider and sound are assigned, so that the spot does
        // not wake up half wired.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition(position);
        // A 0.4 m cube reaches 0.2 m to each side of the position: a spot at x 0.3 begins at x
        // 0.1, which the wide spray test depends on.
        go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        auto* col = go->AddComponent<ConditionalCollider>();
        auto* source = go->AddComponent<engine::AudioSource>();
        // The sound must stay silent until the spot is lit, then loop, as the clip lasts just 2 s.
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        source->SetClip(Load<engine::AudioClip>(std::string(kFirePath) + "#flame"));
        auto* sound = go->AddComponent<InteractSoundBase>();
        auto* spot = go->AddComponent<FireSpot>();
        spot->fireEffectPrefab = flames;
        spot->conditionalCol = col;
        spot->flameSound = sound;
        go->SetActive(true);
        return spot;
    }

    // Making the controller lights nothing; the test calls OnQuestStart itself, or Init on a
    // single spot.
    FireSpotsController* MakeController(const std::vector<FireSpot*>& spots) {
        auto* controller = GameObject::Create("FireSpots")->AddComponent<FireSpotsController>();
        for (FireSpot* spot : spots)
            controller->fireSpots.emplace_back(spot);
        controller->extinguishFireStep = Step("putOut");
        return controller;
    }

    // Resting on the floor to the side; nozzle and spray as children, the ray along the item's
    // forward.
    FireExtinguisher* MakeExtinguisher() {
        auto* item = MakeItem<FireExtinguisher>("Extinguisher", {1, 0.1f, 0});
        item->angleRotOnHand = {0, 0, 0};
        item->pickFireExtinguisherStepConfig = Step("pickExtinguisher");
        item->rot = GameObject::Create("Nozzle", item->gameObject())->transform();
        // The nozzle is raised to 30 degrees about x while carried and returns to 0 when dropped.
        item->activeAngle = {30, 0, 0};
        item->inActiveAngle = {0, 0, 0};
        item->smokeEffect = GameObject::Create("Spray", item->gameObject());
        item->raycastDirection = GameObject::Create("Ray", item->gameObject())->transform();
        item->targetLayer = 1 << interact_testing::kInteractableLayer;
        // A reach of 3 m covers the default spot, 1.5 m ahead.
        item->raycastRange = 3;
        // Counting the events, not just reading the state, lets a test see that a burst extended
        // by a second use still ends once.
        item->onTurnOn.AddListener(this, [this] { ++turnOns; });
        item->onTurnOff.AddListener(this, [this] { ++turnOffs; });
        return item;
    }

    FireExtinguisher* HoldExtinguisher() {
        FireExtinguisher* item = MakeExtinguisher();
        interact->ForceHoldItem(item, true);
        Frame();
        return item;
    }

    // Returns -1 when the spot has no flames, which keeps that apart from 0, flames that are
    // present but have faded out.
    static float Emission(FireSpot* spot) {
        MultiParticleController* particle = spot->Particle();
        return particle ? particle->particles[0]->rateOverTime : -1;
    }
    static float FlameVolume(FireSpot* spot) { return spot->flameSound->Source()->volume(); }
    static bool ColliderOn(FireSpot* spot) {
        return spot->GetComponent<engine::BoxCollider>()->enabled();
    }

    engine::Transform* fireHand = nullptr;
    MultiParticleController* flames = nullptr;
    int turnOns = 0;
    int turnOffs = 0;
};

}  // namespace game::fire_testing
