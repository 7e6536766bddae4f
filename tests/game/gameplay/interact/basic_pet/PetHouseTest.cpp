// The pet house: locked it shows its placeholder, ad icon and effect zone and any use starts the
// unlock; Unlock spawns the pet at the spawn point and saves the id, once however often it is
// called; a saved unlock spawns the pet at once in a new run; a house refuses a pet not a dog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/Object.h"
#include "game/data/InventoryData.h"
#include "tests/game/gameplay/interact/basic_pet/BasicPetTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using pet_testing::BasicPetFixture;

// Tests the locking, unlocking and saving of a pet house with small templates made in memory,
// apart from the shipped assets. SetUp adds a dog and a cat template; MakeHouse wires a house with
// its locked parts and counting listeners, then runs a frame so that the house starts from the ids
// saved in the inventory. The tests call Unlock or Interact and compare the parts shown, the event
// counts, the pets in the scene and the saved ids. Those ids belong to the game manager, so they
// do not go away with a destroyed house.
constexpr const char* kPetId = "garden_dog";

// A pet template of a kind, with its controllers.
std::string PetTemplate(const char* type) {
    // The kind is put between two pieces of JSON, so PetTemplate("Cat") ends in "petType": "Cat".
    // The controllers refer to the object by its id "pet". The first piece is made a std::string
    // because two character pointers cannot be added.
    return std::string(R"({"objects": [{"id": "pet", "name": "HousePet", "components": [
        {"type": "NavMeshAgent", "radius": 0.3},
        {"type": "LMNavMeshAgent"},
        {"type": "BehaviorGraphAgent", "graph": {"asset": "graphs/PetStandStill.json"}},
        {"type": "PetAnimation"},
        {"type": "PetEatingController", "pet": {"ref": "pet"}},
        {"type": "PetToiletController", "pet": {"ref": "pet"}},
        {"type": "BasicPet", "petType": ")") +
           type + R"("}]}]})";
}

class PetHouseTest : public BasicPetFixture {
protected:
    void SetUp() override {
        // Must come first, as it adds graphs/PetStandStill.json, which both templates name as
        // their graph.
        BasicPetFixture::SetUp();
        world.content().AddFile("templates/test/HouseDog.json", PetTemplate("Dog"));
        world.content().AddFile("templates/test/HouseCat.json", PetTemplate("Cat"));
    }

    // Returns the live inventory by reference, so a test can check the saved ids and also replace
    // them.
    InventoryData& Inventory() { return gm->data.user.inventoryData; }
    // A house with its locked-only parts and spawn point, started on the next frame.
    PetHouse* MakeHouse(const char* petTemplate = "templates/test/HouseDog.json") {
        GameObject* go = GameObject::Create("PetHouse");
        // Kept inactive until the id, the template, the spawn point and the parts are set, because
        // the house needs them when it starts.
        go->SetActive(false);
        go->transform()->SetPosition({-3, 0, 3});
        auto* made = go->AddComponent<PetHouse>();
        made->petId = kPetId;
        auto tpl = world.content().LoadTemplate(petTemplate);
        // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a
        // pointer; hence EXPECT_TRUE and the separate check below.
        EXPECT_TRUE(tpl.ok()) << tpl.ErrorText();
        if (tpl.ok()) made->petPrefab = tpl.value->GetComponent<BasicPet>();
        GameObject* spawn = GameObject::Create("PetSpawn", go);
        spawn->transform()->SetLocalPosition({0.8f, 0, -0.8f});
        made->petSpawn = spawn->transform();
        // A second house in the same test replaces the parts of the first, so LockedShown speaks
        // only for the newest one. The order is placeholder, ad icon, effect zone, matching the
        // indexes used below.
        lockedOnly.clear();
        for (const char* part : {"PlaceHolder", "AdsIcon", "FxZone"})
            lockedOnly.push_back(GameObject::Create(part, go));
        made->petPlaceHolder = lockedOnly[0];
        made->adsIconObj = lockedOnly[1];
        made->fxZone = lockedOnly[2];
        // Neither counter is reset for a second house, so both give totals for the whole test.
        made->onStartUnlock.AddListener(this, [this] { ++unlockStarts; });
        made->onUnlock.AddListener(this, [this] { ++unlocks; });
        go->SetActive(true);
        Frame();
        return made;
    }
    std::vector<bool> LockedShown() const {
        // Gives one flag for each part in the order they were made, so a test can compare all
        // three at once with std::vector<bool>(3, true).
        std::vector<bool> shown;
        for (GameObject* obj : lockedOnly)
            shown.push_back(obj->activeSelf());
        return shown;
    }
    static int Pets() {
        // Counts pets in the scene. The pet inside a loaded template is not among them, as a
        // locked house is expected to give 0.
        return static_cast<int>(engine::Object::FindObjectsOfType<BasicPet>().size());
    }

    std::vector<GameObject*> lockedOnly;
    int unlockStarts = 0;
    int unlocks = 0;
};

TEST_F(PetHouseTest, ALockedHouseShowsItsLockedPartsAndAnyUseStartsTheUnlock) {
    PetHouse* petHouse = MakeHouse();
    EXPECT_FALSE(petHouse->IsUnlock());
    EXPECT_EQ(LockedShown(), std::vector<bool>(3, true));
    EXPECT_EQ(Pets(), 0);
    EXPECT_TRUE(petHouse->CanInteract(data));
    petHouse->Interact(data);
    EXPECT_EQ(unlockStarts, 1);
}

TEST_F(PetHouseTest, UnlockSpawnsThePetAtTheSpawnPointSavesTheIdAndEndsTheOffer) {
    PetHouse* petHouse = MakeHouse();
    petHouse->Unlock();
    EXPECT_TRUE(petHouse->IsUnlock());
    EXPECT_EQ(LockedShown(), std::vector<bool>(3, false));
    ASSERT_NE(petHouse->Pet(), nullptr);
    // No frame has run since Unlock, so the pet has had no time to leave the spawn point; the
    // tolerance only covers rounding.
    EXPECT_LT(
        glm::distance(petHouse->Pet()->transform()->position(), petHouse->petSpawn->position()),
        1e-4f);
    EXPECT_TRUE(petHouse->Pet()->gameObject()->activeInHierarchy());
    // Its place in the house was given.
    EXPECT_EQ(petHouse->Pet()->EatingController()->Bowl(), bowl);
    EXPECT_TRUE(Inventory().IsPetUnlocked(kPetId));
    EXPECT_FALSE(petHouse->CanInteract(data));
    // Used despite the refusal just checked: an unlocked house must not raise onStartUnlock even
    // then.
    petHouse->Interact(data);
    EXPECT_EQ(unlockStarts, 0);
}

TEST_F(PetHouseTest, UnlockingTwiceDoesNothingTheSecondTime) {
    PetHouse* petHouse = MakeHouse();
    petHouse->Unlock();
    BasicPet* first = petHouse->Pet();
    petHouse->Unlock();
    Frame();
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(petHouse->Pet(), first);
    EXPECT_EQ(Pets(), 1);
    // Comparing the whole list also catches the id being saved twice.
    EXPECT_EQ(Inventory().unlockedPets, std::vector<std::string>{kPetId});
}

TEST_F(PetHouseTest, ASavedUnlockSpawnsThePetAtOnceInANewRun) {
    PetHouse* first = MakeHouse();
    first->Unlock();
    // What the save keeps, as the next run's start reads it.
    const std::vector<std::string> saved = Inventory().unlockedPets;
    engine::Object::Destroy(first->gameObject());
    // The pet is destroyed by its own call beside the house's, and the frame that follows
    // completes both removals before the pets are counted.
    engine::Object::Destroy(first->Pet()->gameObject());
    Frame();
    ASSERT_EQ(Pets(), 0);
    // The saved ids have to be back before MakeHouse, since the house looks for its own id as it
    // starts.
    Inventory().unlockedPets = saved;

    PetHouse* next = MakeHouse();
    EXPECT_TRUE(next->IsUnlock());
    EXPECT_EQ(LockedShown(), std::vector<bool>(3, false));
    ASSERT_NE(next->Pet(), nullptr);
    EXPECT_EQ(Pets(), 1);
    EXPECT_FALSE(next->CanInteract(data));
    // Restoring the saved unlock is no new unlock.
    EXPECT_EQ(unlocks, 1);
}

TEST_F(PetHouseTest, AHouseRefusesAPetThatIsNotADog) {
    PetHouse* petHouse = MakeHouse("templates/test/HouseCat.json");
    // The refusal is seen at the unlock: an error naming the kind is logged and no pet is left in
    // the scene.
    petHouse->Unlock();
    EXPECT_TRUE(
        engine::Log::RecentContains(engine::LogLevel::Error, "keeps only a dog, not a Cat"));
    EXPECT_EQ(petHouse->Pet(), nullptr);
    EXPECT_EQ(Pets(), 0);
}

TEST_F(PetHouseTest, FocusEventsAreRaisedOnlyWhileLocked) {
    PetHouse* petHouse = MakeHouse();
    std::vector<std::string> events;
    petHouse->onFocus.AddListener(this, [&events] { events.push_back("focus"); });
    petHouse->onLoseFocus.AddListener(this, [&events] { events.push_back("loseFocus"); });
    petHouse->Highlight(true);
    petHouse->Highlight(false);
    // The same two Highlight calls that gave "focus" and "loseFocus" must add nothing once the
    // house is unlocked, so the list stays at two entries.
    petHouse->Unlock();
    petHouse->Highlight(true);
    petHouse->Highlight(false);
    EXPECT_EQ(events, (std::vector<std::string>{"focus", "loseFocus"}));
}

}  // namespace
}  // namespace game
