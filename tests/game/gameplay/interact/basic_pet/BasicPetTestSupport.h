// The pet-house pet's test garden: the interaction fixture's player and game manager, the test
// house's navigation mesh, a house manager holding the dog's wandering points and bowl, a quest
// runner with the fill-food quest, and a pet made in code (under a graph that only stands) with
// its eating and toilet controllers, mind bubble and interaction collider.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/testing/TestHouse.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Outline.h"
#include "game/GameManager.h"
#include "game/gameplay/animation/PetAnimation.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/basic_pet/BasicPet.h"
#include "game/gameplay/interact/basic_pet/PetEatingController.h"
#include "game/gameplay/interact/basic_pet/PetHouse.h"
#include "game/gameplay/interact/basic_pet/PetToiletController.h"
#include "game/gameplay/interact/human/MindBubble.h"
#include "game/gameplay/interact/interact_items/pet/PetBowl.h"
#include "game/gameplay/interact/interact_items/pet/PetSupply.h"
#include "game/gameplay/misc/WanderingPoints.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::pet_testing {

using engine::GameObject;
using engine::Vector3;

// Builds the scene the pet tests share and keeps pointers to its parts, so that a test can change
// hunger rates, fill the bowl and step time directly. SetUp gives the house manager its wandering
// points and bowl before any pet exists; MakePet then puts a pet together, points the fixture's
// fields at it and calls Init unless told not to. Listeners count the fill quests added and the
// meals eaten, and Run and RunUntil move time on in steps of 1/60 s. The graph below only repeats
// a one-second wait, so it never moves the pet itself.
inline constexpr const char* kStandStill = R"({"type": "BehaviorGraph",
    "blackboard": [{"name": "Wandering Points", "type": "WanderingPoints"}],
    "root": {"type": "Repeat", "children": [{"type": "Wait", "seconds": 1}]}})";

// Clear of the test house's table, in its west room.
inline const Vector3 kPetStart{-2, 0, 1.5f};

// Gives a test a furnished house but no pet. The test gets one from MakePet, from a template or
// from a pet house it unlocks.
class BasicPetFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        gm = MakeGameManager();
        house = engine::testing::TestHouse::Build();
        houseManager = GameObject::Create("House")->AddComponent<HouseManager>();

        GameObject* pointsObject = GameObject::Create("DogWandering");
        wandering = pointsObject->AddComponent<WanderingPoints>();
        for (const Vector3& at : {Vector3(-4, 0, 2.5f), Vector3(-1, 0, 3)}) {
            GameObject* point = GameObject::Create("Point", pointsObject);
            point->transform()->SetPosition(at);
            wandering->points.emplace_back(point->transform());
        }
        houseManager->DogWanderingPoint = wandering;
        bowl = MakeBowl("DogBowl", {-5, 0, 1.5f}, {-4.4f, 0, 1.5f});
        houseManager->DogBowl = bowl;

        GameObject* foodObject = GameObject::Create("Food");
        // The supply stays inactive, as it serves only as the food handed to GetFilled.
        foodObject->SetActive(false);
        food = foodObject->AddComponent<PetSupply>();

        runner = GameObject::Create("Quests")->AddComponent<QuestManager>();
        // These two members own the configs for the whole test; the quest entry and the pets are
        // handed bare addresses.
        fillStep = std::make_unique<QuestStepConfig>();
        fillQuest = std::make_unique<QuestConfig>();
        fillQuest->SetQuestName("Feed the dog");
        QuestStepData entry;
        entry.stepConfig = fillStep.get();
        fillQuest->steps.push_back(std::move(entry));
        // Counts this one quest only, so any other quest the runner takes on leaves questsAdded
        // alone.
        runner->onAddNewQuest.Add(this, [this](QuestConfig* quest) {
            if (quest == fillQuest.get()) ++questsAdded;
        });

        world.content().AddFile("graphs/PetStandStill.json", kStandStill);
        auto graph = world.content().Load<engine::BehaviorGraph>("graphs/PetStandStill.json");
        // On failure ASSERT_TRUE leaves SetUp at once, before the graph's value is read.
        ASSERT_TRUE(graph.ok()) << graph.ErrorText();
        standStill = graph.value.get();
        Frame(2);
    }

    PetBowl* MakeBowl(const std::string& name, Vector3 at, Vector3 standAt) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* made = go->AddComponent<PetBowl>();
        made->targetPetType = PetType::Dog;
        GameObject* content = GameObject::Create("Content", go);
        made->contentContainer = content->transform();
        // The stand point has no parent, unlike the content container, so standAt is a world
        // position. The dog's bowl at x -5 gets its stand point at x -4.4, 0.6 to the side.
        GameObject* stand = GameObject::Create("StandPoint");
        stand->transform()->SetPosition(standAt);
        made->standPoint = stand->transform();
        return made;
    }

    // A pet at `at` with both controllers, inactive until `start`; Init as its house calls it.
    BasicPet* MakePet(Vector3 at = kPetStart, PetType type = PetType::Dog, bool init = true) {
        GameObject* go = GameObject::Create("Dog");
        // The object stays inactive while its parts are added and wired, so the pet is complete by
        // the time it is switched on below.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition(at);
        collider = go->AddComponent<engine::BoxCollider>();
        collider->SetSize({0.4f, 0.5f, 0.7f});
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->SetRadius(0.3f);
        agent->SetStoppingDistance(0.1f);
        go->AddComponent<LMNavMeshAgent>();
        go->AddComponent<engine::BehaviorGraphAgent>()->SetGraph(standStill);
        go->AddComponent<PetAnimation>();
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* made = go->AddComponent<BasicPet>();
        made->petType = type;
        made->highlight = outline;
        eating = go->AddComponent<PetEatingController>();
        eating->pet = made;
        eating->col = collider;
        GameObject* bubbleObject = GameObject::Create("MindBubble", go);
        // The bubble starts hidden, so a test that finds it active knows the pet has shown it.
        bubbleObject->SetActive(false);
        bubble = bubbleObject->AddComponent<MindBubble>();
        eating->mindBubble = bubble;
        eating->fillFoodQuest = fillQuest.get();
        toilet = go->AddComponent<PetToiletController>();
        toilet->pet = made;
        // Does in code what the shipped dog's template does with its onEat call: passes the meal
        // on to the toilet controller. It reads the fixture's `toilet` when the event is raised,
        // so with several pets it reaches the one made last.
        eating->onEat.AddListener(this, [this] {
            ++meals;
            if (toilet) toilet->OnPetEat();
        });
        go->SetActive(true);
        // With init false the test calls Init itself, for instance after setting the hunger rates
        // that the first draw is to use.
        if (init) made->Init();
        pet = made;
        return made;
    }

    // Without an argument it fills the fixture's own bowl, the one the house manager gives to a
    // dog.
    void FillBowl(PetBowl* which = nullptr) { (which ? which : bowl)->GetFilled(food, nullptr); }
    // Runs frames of 1/60 s until `done` or `seconds` of game time have passed.
    template <class F>
    bool RunUntil(F done, float seconds = 20) {
        // The condition is tested before each step and once more after the last, so one met on the
        // final step still counts. The default of 20 s allows 1200 steps, and false means the time
        // ran out.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            world.Step(1.0f / 60);
        }
        return done();
    }
    void Run(float seconds) {
        // Run(2.5f) makes 150 steps. The cast drops any fraction, so a run can fall short by part
        // of a frame; leave a margin around the moment being tested.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            world.Step(1.0f / 60);
    }
    Vector3 PetAt() const { return pet->transform()->position(); }

    GameManager* gm = nullptr;
    engine::testing::TestHouse house;
    HouseManager* houseManager = nullptr;
    WanderingPoints* wandering = nullptr;
    PetBowl* bowl = nullptr;
    PetSupply* food = nullptr;
    QuestManager* runner = nullptr;
    std::unique_ptr<QuestStepConfig> fillStep;
    std::unique_ptr<QuestConfig> fillQuest;
    engine::BehaviorGraph* standStill = nullptr;
    int questsAdded = 0;
    int meals = 0;

    // These five point at the pet made last. Another MakePet overwrites them, so a test with two
    // pets must keep its own pointer to the first.
    BasicPet* pet = nullptr;
    PetEatingController* eating = nullptr;
    PetToiletController* toilet = nullptr;
    MindBubble* bubble = nullptr;
    engine::BoxCollider* collider = nullptr;
};

}  // namespace game::pet_testing
