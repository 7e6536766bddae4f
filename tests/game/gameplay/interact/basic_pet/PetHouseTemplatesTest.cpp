// The shipped pet house, house dog, urine stain and the dog's graph: loaded from the repository's
// assets, wired to their parts, and played in the test house: the house unlocks into the dog,
// which wanders, goes hungry to its bowl, eats once the bowl is filled and counts the meal for
// its toilet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/QuaternionMath.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/core/Content.h"
#include "engine/core/Instantiate.h"
#include "game/gameplay/interact/interact_items/misc/Poop.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/basic_pet/BasicPetTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using pet_testing::BasicPetFixture;

// Checks the shipped pet templates first as data and then in play. Most tests load or place one
// template and read the references, numbers and event calls it sets, without running the behavior
// behind them. The last one unlocks a placed house and follows its dog through wandering, hunger
// and a meal. It leans on the inherited fixture for the house manager, the bowl, the quest and the
// stepping of time.
class PetHouseTemplatesTest : public BasicPetFixture {};

TEST_F(PetHouseTemplatesTest, ThePetHouseIsWiredToItsLockedPartsSpawnPointAndDogTemplate) {
    GameObject* root = Place("templates/pet/PetHouse.json", {-3, 0, 3});
    ASSERT_NE(root, nullptr);
    auto* petHouse = root->GetComponent<PetHouse>();
    ASSERT_NE(petHouse, nullptr);
    EXPECT_FALSE(petHouse->petId.empty());
    EXPECT_NE(petHouse->highlightEffect.get(), nullptr);
    // Each part must sit under the placed root. A reference that still led into the template or to
    // another object would fail here.
    for (const auto& part : {petHouse->petPlaceHolder, petHouse->adsIconObj, petHouse->fxZone}) {
        ASSERT_NE(part.get(), nullptr);
        EXPECT_TRUE(part->transform()->IsChildOf(root->transform()));
    }
    ASSERT_NE(petHouse->petSpawn.get(), nullptr);
    ASSERT_NE(petHouse->petPrefab.get(), nullptr);
    // The house accepts only a dog, so a template of another kind here would leave it unable to
    // spawn its pet.
    EXPECT_EQ(petHouse->petPrefab->petType, PetType::Dog);
    // The event must hold exactly one call, aimed at the PetHouse of this placed copy; a target
    // left on the template's own component would not compare equal.
    ASSERT_EQ(petHouse->onStartUnlock.calls().size(), 1u);
    EXPECT_EQ(petHouse->onStartUnlock.calls()[0].call, "OpenUnlockPopup");
    EXPECT_EQ(petHouse->onStartUnlock.calls()[0].target.get(), petHouse);
    // Walls, a pitched roof and a door hole of primitives.
    for (const char* part : {"WallBack", "WallLeft", "WallRight", "FrontLeft", "FrontRight",
                             "FrontTop", "RoofLeft", "RoofRight"})
        EXPECT_NE(root->transform()->Find(part), nullptr) << part;
    // Gives the house a frame to start before its locked state is read.
    Frame();
    EXPECT_TRUE(petHouse->petPlaceHolder->activeSelf());
    EXPECT_TRUE(petHouse->CanInteract(data));
}

TEST_F(PetHouseTemplatesTest, TheHouseDogIsWiredToItsControllersBubblePointsAndLeftovers) {
    auto tpl = world.content().LoadTemplate("templates/pet/HouseDog.json");
    ASSERT_TRUE(tpl.ok()) << tpl.ErrorText();
    // Instantiating from the component returns the copy's BasicPet. The test does not call Init,
    // so the checks that follow are about what the template wires by itself.
    auto* dog = engine::Instantiate(tpl.value->GetComponent<BasicPet>(), {-2, 0, 1.5f},
                                    engine::QuaternionMath::identity(), nullptr);
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->petType, PetType::Dog);
    EXPECT_EQ(dog->vCamLocation, VCamLocation::PettingDog);
    EXPECT_NE(dog->petAnimation.get(), nullptr);
    EXPECT_NE(dog->highlight.get(), nullptr);
    PetEatingController* eats = dog->EatingController();
    PetToiletController* relieves = dog->ToiletController();
    ASSERT_NE(eats, nullptr);
    ASSERT_NE(relieves, nullptr);
    EXPECT_EQ(eats->pet.get(), dog);
    EXPECT_NE(eats->col.get(), nullptr);
    ASSERT_NE(eats->mindBubble.get(), nullptr);
    EXPECT_FALSE(eats->mindBubble->gameObject()->activeSelf());
    EXPECT_TRUE(eats->foodSprite);
    // Satiety falls by the drawn rate each second, so from full the dog gets hungry after 100 s at
    // rate 1 and after 50 s at rate 2.
    EXPECT_FLOAT_EQ(eats->minHungerRate, 1);
    EXPECT_FLOAT_EQ(eats->maxHungerRate, 2);
    // Without this call a meal would not reach the toilet controller, and the dog's meals would go
    // uncounted.
    ASSERT_EQ(eats->onEat.calls().size(), 1u);
    EXPECT_EQ(eats->onEat.calls()[0].call, "OnPetEat");
    EXPECT_EQ(relieves->pet.get(), dog);
    ASSERT_NE(relieves->peeStainPrefab.get(), nullptr);
    ASSERT_NE(relieves->poopPrefab.get(), nullptr);
    EXPECT_NE(relieves->poopPrefab->GetComponent<Poop>(), nullptr);
    EXPECT_NE(relieves->peePoint.get(), nullptr);
    EXPECT_NE(relieves->defecatePoint.get(), nullptr);
    ASSERT_NE(dog->behaviorAgent.get(), nullptr);
    // The variable only has to exist here; the points themselves come from the house manager once
    // the pet is given its place.
    EXPECT_NE(dog->behaviorAgent->blackboard().Find(BaseNPC::WanderingPointsName), nullptr);
    // The graph knows the dog through the IGraphHousePet interface, so the dog is cast to that
    // type to compare like with like.
    EXPECT_EQ(dog->behaviorAgent->blackboard().GetObject<IGraphHousePet>("Pet"),
              static_cast<IGraphHousePet*>(dog));
}

TEST_F(PetHouseTemplatesTest, TheHouseDogHasItsOwnClipsAFillQuestAndOneReliefAMeal) {
    auto tpl = world.content().LoadTemplate("templates/pet/HouseDog.json");
    ASSERT_TRUE(tpl.ok()) << tpl.ErrorText();
    auto* dog = engine::Instantiate(tpl.value->GetComponent<BasicPet>(), {-2, 0, 1.5f},
                                    engine::QuaternionMath::identity(), nullptr);
    ASSERT_NE(dog, nullptr);
    const PetEatingController* eats = dog->EatingController();
    const PetToiletController* relieves = dog->ToiletController();
    ASSERT_NE(eats, nullptr);
    ASSERT_NE(relieves, nullptr);
    // Four clips of its own, none borrowed from the other pets' idles.
    const struct {
        const char* what;
        const engine::ClipCue& cue;
        bool loops;
    } clips[] = {{"eating", eats->eatingAnim, true},
                 {"waiting for food", eats->waitForFoodAnim, true},
                 {"peeing", relieves->peeAnim, false},
                 {"defecating", relieves->defecateAnim, false}};
    std::vector<std::string> names;
    for (const auto& c : clips) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.cue.get(), nullptr);
        // Searching backward from position 0 can match only at the very start, so a result of 0
        // means the path begins with this prefix.
        EXPECT_EQ(c.cue.clip->path().rfind("animation/HouseDogClips.json#", 0), 0u)
            << c.cue.clip->path();
        EXPECT_EQ(c.cue.get()->loop, c.loops);
        EXPECT_FALSE(c.cue.get()->curves.empty());
        EXPECT_GT(c.cue.duration(), 0.5f) << "long enough to be seen";
        names.push_back(c.cue.get()->name);
    }
    // std::unique drops only equal neighbors, so the names are sorted first. It returns the end
    // just when no two of the four names are the same.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "four different clips";

    // Hungry at an empty bowl it asks for food with a quest of its own, which the bowl's fill
    // completes.
    ASSERT_TRUE(eats->fillFoodQuest);
    const QuestConfig* quest = eats->fillFoodQuest.get();
    ASSERT_EQ(quest->steps.size(), 1u);
    const QuestStepConfig* fillStep = quest->steps[0].stepConfig.get();
    GameObject* root = Place("templates/pet/HouseDogBowl.json", {-5, 0, 1.5f});
    ASSERT_NE(root, nullptr);
    auto* dogBowl = root->GetComponent<PetBowl>();
    ASSERT_EQ(dogBowl->onFilled.calls().size(), 1u);
    EXPECT_EQ(dogBowl->onFilled.calls()[0].call, "Done");
    // Compares addresses: the bowl's call must reach the very step object that the dog's quest
    // lists. An equal but separate step would be marked done without completing the quest.
    EXPECT_EQ(dogBowl->onFilled.calls()[0].target.get(), fillStep);

    // Every meal is followed by one relief.
    EXPECT_EQ(relieves->minEatCount, 1);
    EXPECT_EQ(relieves->minToiletCount, 0);
    EXPECT_EQ(relieves->maxToiletCount, 1);
}

TEST_F(PetHouseTemplatesTest, TheUrineStainIsAStainTheMopCleans) {
    GameObject* root = Place("templates/pet/UrineStain.json", {-2, 0, 2});
    ASSERT_NE(root, nullptr);
    auto* stain = root->GetComponent<Stain>();
    ASSERT_NE(stain, nullptr);
    EXPECT_TRUE(stain->canCleanByBroom);
    // A stain that has just been placed still has to be cleaned.
    EXPECT_FALSE(stain->IsClean());
}

TEST_F(PetHouseTemplatesTest, TheHouseDogsBowlIsADogsBowlWithItsStandPointAndFoodPlace) {
    GameObject* root = Place("templates/pet/HouseDogBowl.json", {-5, 0, 1.5f});
    ASSERT_NE(root, nullptr);
    auto* dogBowl = root->GetComponent<PetBowl>();
    ASSERT_NE(dogBowl, nullptr);
    EXPECT_EQ(dogBowl->targetPetType, PetType::Dog);
    ASSERT_NE(dogBowl->StandPoint(), nullptr);
    // The dog should stand beside its bowl and not on it, so the two points must be more than 0.3
    // apart.
    EXPECT_GT(glm::distance(dogBowl->StandPoint()->position(), root->transform()->position()),
              0.3f);
    EXPECT_NE(dogBowl->contentContainer.get(), nullptr);
    EXPECT_NE(dogBowl->highlight.get(), nullptr);
    EXPECT_FALSE(dogBowl->IsFilled());
    dogBowl->GetFilled(food, nullptr);
    EXPECT_TRUE(dogBowl->IsFilled());
}

TEST_F(PetHouseTemplatesTest, TheUnlockedHouseDogWandersEatsAtItsFilledBowlAndCountsTheMeal) {
    GameObject* root = Place("templates/pet/PetHouse.json", {-5, 0, 3.3f}, 90);
    ASSERT_NE(root, nullptr);
    auto* petHouse = root->GetComponent<PetHouse>();
    Frame();
    // Unlocks directly, without the popup that a player's use would open. The frame before it lets
    // the house start locked.
    petHouse->Unlock();
    BasicPet* dog = petHouse->Pet();
    ASSERT_NE(dog, nullptr);
    EXPECT_FALSE(petHouse->petPlaceHolder->activeSelf());
    // The dog gets the fixture's bowl from the house manager, so the FillBowl call further down
    // fills the bowl it walks to.
    EXPECT_EQ(dog->EatingController()->Bowl(), bowl);

    // It wanders off its spawn point.
    const Vector3 start = dog->transform()->position();
    // Here the shipped graph drives the dog, not the standing one of the fixture, so it has to set
    // off without any call from the test.
    ASSERT_TRUE(
        RunUntil([&] { return glm::distance(dog->transform()->position(), start) > 0.5f; }, 15));

    // Hungry, it goes to the bowl and waits there; the bowl filled, it eats and empties it.
    PetEatingController* eats = dog->EatingController();
    // The fixture counts only its own quest. With the template's quest left in place, questsAdded
    // would stay 0.
    eats->fillFoodQuest = fillQuest.get();
    // At rate 100 a full satiety is gone in about one second. Equal bounds leave the draw a single
    // value, and ResetSatiety has to follow because it draws the rate anew.
    eats->minHungerRate = eats->maxHungerRate = 100;
    eats->ResetSatiety();
    // IsEating turns true once the dog is at the bowl, even an empty one, so this marks its
    // arrival and not a finished meal.
    ASSERT_TRUE(RunUntil([&] { return eats->IsEating(); }, 30));
    EXPECT_EQ(questsAdded, 1);
    FillBowl();
    // At this rate the dog is hungry again about a second after the meal. RunUntil looks before
    // each step, so it catches the short time in between.
    ASSERT_TRUE(RunUntil([&] { return !dog->IsHungry(); }, 5));
    // The count rises only through the template's own onEat call, since this dog was not made by
    // MakePet and has no listener from the fixture.
    EXPECT_EQ(dog->ToiletController()->EatCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return bowl->CheckEmpty(); }, 5));
}

}  // namespace
}  // namespace game
