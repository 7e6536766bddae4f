// The baby's test room: the interaction fixture's player, a baby built in code with its care
// controllers, places and care items made on demand, and the quest steps they mark.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameManager.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/human/baby/BabyAnimation.h"
#include "game/gameplay/interact/human/baby/BabyBathController.h"
#include "game/gameplay/interact/human/baby/BabyDiaperChangeController.h"
#include "game/gameplay/interact/human/baby/BabyDirtyPlayController.h"
#include "game/gameplay/interact/human/baby/BabyDrinkController.h"
#include "game/gameplay/interact/human/baby/BabyInteractable.h"
#include "game/gameplay/interact/human/baby/BabySleepController.h"
#include "game/gameplay/interact/human/baby/BodyDiaper.h"
#include "game/gameplay/interact/interact_items/baby/BabyPlace.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::baby_testing {

using engine::GameObject;
using engine::Vector3;

// Step joins this path and an id with a hash sign, so the soap step is loaded as
// config/quests/BabyCare.json#soap.
inline constexpr const char* kStepsPath = "config/quests/BabyCare.json";
// Bare steps with nothing but an id and a type. The ids must match the strings passed to Step, so
// a new step needs an entry here before a test can ask for it.
inline constexpr const char* kSteps = R"({"assets": [
    {"id": "pickBaby", "type": "QuestStepConfig"},
    {"id": "catchBaby", "type": "QuestStepConfig"},
    {"id": "placeBaby", "type": "QuestStepConfig"},
    {"id": "soap", "type": "QuestStepConfig"},
    {"id": "rinse", "type": "QuestStepConfig"},
    {"id": "takeOff", "type": "QuestStepConfig"},
    {"id": "powder", "type": "QuestStepConfig"},
    {"id": "wear", "type": "QuestStepConfig"},
    {"id": "throwDiaper", "type": "QuestStepConfig"},
    {"id": "cleanBaby", "type": "QuestStepConfig"}]})";

// SetUp prepares the quest steps, fresh game data and the player, but no baby. A test calls
// MakeBaby or places a template, adds places or items, then uses Hold and PutIn to act them out
// and Step to see what was marked.
class BabyFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        // Added before anything calls Step, which loads from this file.
        world.content().AddFile(kStepsPath, kSteps);
        gm = GameManager::Instance();
        gm->SetEnabled(false);
        // The manager is reached through Instance, so its data is reset here to keep one test's
        // values, such as a saved baby place, out of the next.
        gm->data = GameData{};
        MakePlayer();
    }

    // Repeated calls with one id must give the same object: MakeBaby wires a step into a
    // controller, and the test later asks for it again to see whether it is done.
    QuestStepConfig* Step(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kStepsPath) + "#" + id);
    }

    // A baby lying on the floor in front of the player, with its controllers and one touch
    // area per resting posture.
    Baby* MakeBaby(Vector3 position = {0, 0.1f, 1.2f}) {
        Baby* baby = MakeItem<Baby>("Baby", position);
        GameObject* go = baby->gameObject();
        baby->BathController = go->AddComponent<BabyBathController>();
        baby->BathController->soapStep = Step("soap");
        baby->BathController->showeringStep = Step("rinse");
        // Also kept in the fixture's field. A second MakeBaby call would replace it and
        // bodyDiaper, leaving both pointing at the newer baby.
        diaper = go->AddComponent<BabyDiaperChangeController>();
        diaper->takeOffDirtyDiaperStep = Step("takeOff");
        diaper->applyPowderStep = Step("powder");
        diaper->wearNewDiaperStep = Step("wear");
        baby->DiaperChangeController = diaper;
        GameObject* body = GameObject::Create("Diaper", go);
        body->SetLayer(interact_testing::kInteractableLayer);
        diaper->diaperCollider = body->AddComponent<engine::BoxCollider>();
        // Starts off, as no diaper change is under way on a new baby.
        diaper->diaperCollider->SetEnabled(false);
        bodyDiaper = body->AddComponent<BodyDiaper>();
        // The diaper on the body and its controller refer to each other; this is one half of the
        // link, and the controller's bodyDiaper is the other.
        bodyDiaper->diaperChangeController = diaper;
        bodyDiaper->CleanDiaperSkinMesh = GameObject::Create("Clean", body);
        bodyDiaper->DirtyDiaperSkinMesh = GameObject::Create("Dirty", body);
        diaper->bodyDiaper = bodyDiaper;
        baby->SleepController = go->AddComponent<BabySleepController>();
        baby->SleepController->baby = baby;
        baby->SleepController->sleepEffect = GameObject::Create("Zzz", go);
        // Switched off by hand so that the baby does not start out showing the sleep effect.
        baby->SleepController->sleepEffect->SetActive(false);
        baby->DrinkController = go->AddComponent<BabyDrinkController>();
        baby->DirtyPlay = go->AddComponent<BabyDirtyPlayController>();
        baby->DirtyPlay->baby = baby;
        baby->DirtyPlay->cleanBabyStep = Step("cleanBaby");
        baby->BabyAnimation = go->AddComponent<BabyAnimation>();
        baby->pickUpBabyStep = Step("pickBaby");
        baby->catchBabyStep = Step("catchBaby");
        // Crawling gets no area, and the test of the touch areas relies on that gap.
        for (BabyPosture posture : {BabyPosture::Lying, BabyPosture::Sitting}) {
            GameObject* area = GameObject::Create(std::string(engine::NameOf(posture)), go);
            auto* touch = area->AddComponent<BabyInteractable>();
            // The area is a child object with its own component, so it needs this link to pass a
            // touch on to the baby.
            touch->baby = baby;
            baby->interactablesByPosture[posture] = touch;
        }
        return baby;
    }

    // A place of type `T` at `position`, its baby point and out point inside it.
    template <class T = BabyPlace>
    T* MakePlace(BabyPlaceType type, Vector3 position = {1.5f, 0.3f, 1.5f},
                 BabyPosture posture = BabyPosture::Lying) {
        GameObject* go = GameObject::Create(std::string(engine::NameOf(type)));
        // Kept inactive while the fields are filled and switched on last, so that the component
        // does not start with its points, collider or step still unset.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition(position);
        auto* collider = go->AddComponent<engine::BoxCollider>();
        collider->SetSize({0.6f, 0.4f, 0.6f});
        auto* place = go->AddComponent<T>();
        place->placeType = type;
        place->posture = posture;
        place->interactCollider = collider;
        place->placeTrans = GameObject::Create("BabyPoint", go)->transform();
        place->OutPos = GameObject::Create("Out", go)->transform();
        // Relative to the place. With the default position of 1.5, 0.3, 1.5 the baby comes out at
        // 1.5, 0, 0.7: on the floor, and 0.8 nearer on z.
        place->OutPos->SetLocalPosition({0, -0.3f, -0.8f});
        place->placeBabyQuestStep = Step("placeBaby");
        go->SetActive(true);
        return place;
    }

    // Puts the item straight into the hands, with no tap or pick event. Tests run a frame
    // afterwards before relying on it.
    void Hold(IPickable* item) { interact->ForceHoldItem(item, true); }
    // The place takes the carried baby.
    void PutIn(BabyPlace* place) {
        // The baby must already be in hand, so call Hold and Frame first. On failure this returns
        // to the test, which goes on with the baby still carried.
        ASSERT_TRUE(place->CanInteract(data));
        place->Interact(data);
        Frame();
    }

    GameManager* gm = nullptr;
    // Null until MakeBaby runs, like bodyDiaper; tests that place the shipped template must go
    // through the baby's own fields instead.
    BabyDiaperChangeController* diaper = nullptr;
    BodyDiaper* bodyDiaper = nullptr;
};

}  // namespace game::baby_testing
