// The feed and clean quests: the start picks an owned pet with a pet in the scene and tells the
// graphs; the bowl and the bed mark their steps only for that pet; a start with no such pet, or
// a purchase quest for a kind owned already, is skipped so the level moves on.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "tests/game/gameplay/interact/pet/OwnedPetTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using pet_testing::OwnedPetFixture;

// Checks which pet a feed, clean or purchase quest takes as its target and which steps are then
// marked. A feed or clean start draws one owned kind that has a pet in the scene, keeps it as
// ActivePetType and sends the kind with the quest type, which the fixture collects in messages.
// Bowls and beds mark their step only when their kind is the active one. Some tests call the start
// handlers directly; those about skipping bind them to a quest run by the runner, because a skip
// has to end that quest.
class PetQuestsTest : public OwnedPetFixture {
protected:
    // A quest run by the runner, its start and completion bound to `start` and `end`.
    QuestConfig* RunQuest(const std::string& name, const std::vector<QuestStepConfig*>& steps,
                          std::function<void()> start, std::function<void()> end) {
        QuestConfig* quest = MakeQuest(name, steps);
        // Both handlers are bound before AddQuest, because adding the quest already runs its
        // start.
        quest->onQuestStart.Add(this, std::move(start));
        quest->onQuestCompleted.Add(this, std::move(end));
        runner->AddQuest(quest);
        return quest;
    }
};

TEST_F(PetQuestsTest, TheFeedQuestPicksTheOwnedPetAndOnlyItsBowlMarksTheFillStep) {
    MakePetWorld({PetType::Cat});
    int started = 0;
    feed->onStartFeedQuest.Add(this, [&] { ++started; });
    feed->HandleFeedPetQuestStart();
    EXPECT_EQ(feed->ActivePetType(), PetType::Cat);
    // The whole list is compared, so one start has to send exactly one message.
    EXPECT_EQ(messages,
              (std::vector<std::pair<PetType, PetQuestType>>{{PetType::Cat, PetQuestType::Feed}}));
    EXPECT_EQ(started, 1);

    dog.group->SetActive(true);  // the dog's bowl in view, though the dog is not owned
    dog.bowl->GetFilled(MakeFood(), nullptr);
    Settle();
    EXPECT_TRUE(dog.bowl->IsFilled());
    EXPECT_FALSE(dog.bowl->fillFoodStep->IsDone()) << "not the quest's pet";
    cat.bowl->GetFilled(MakeFood(), nullptr);
    Settle();
    EXPECT_TRUE(cat.bowl->fillFoodStep->IsDone());

    feed->HandleFeedPetQuestCompleted();
    EXPECT_EQ(feed->ActivePetType(), PetType::None);
    // After completion the active kind is None, and a question about None must still be answered
    // with no. Otherwise a bowl or bed of no pet would pass for the quest's target.
    EXPECT_FALSE(feed->CheckIsTarget(PetType::None));
}

TEST_F(PetQuestsTest, EachOwnedPetIsPickedAtRandom) {
    MakePetWorld({PetType::Dog, PetType::Cat});
    bool pickedDog = false;
    bool pickedCat = false;
    // Each seed fixes one draw, so the outcome is the same on every run. The loop stops once both
    // kinds have come up; if the two are equally likely, 40 draws that all miss one of them are
    // next to impossible.
    for (std::uint64_t seed = 1; seed <= 40 && !(pickedDog && pickedCat); ++seed) {
        engine::Random::InitState(seed);
        feed->HandleFeedPetQuestStart();
        pickedDog |= feed->ActivePetType() == PetType::Dog;
        pickedCat |= feed->ActivePetType() == PetType::Cat;
        // The message has to name the same pet as the controller, or the graph of one pet would
        // answer while the bowl of another counts.
        ASSERT_EQ(messages.back().first, feed->ActivePetType());
    }
    EXPECT_TRUE(pickedDog);
    EXPECT_TRUE(pickedCat);
}

TEST_F(PetQuestsTest, TheChosenPetsBedIsSoiledAndCleanOnlyAfterItsThirdStain) {
    MakePetWorld({PetType::Cat});
    ASSERT_TRUE(cat.bed->IsClean()) << "beds start clean";
    EXPECT_EQ(ShownStains(cat), 0);
    clean->HandleCleanPetBedQuestStart();
    EXPECT_EQ(messages.back(), std::make_pair(PetType::Cat, PetQuestType::Clean));
    EXPECT_EQ(ShownStains(cat), 3);
    EXPECT_EQ(ShownStains(dog), 0) << "the dog's bed is not the quest's";
    EXPECT_FALSE(cat.bed->IsClean());

    cat.stains[0]->GetCleaned();
    cat.stains[0]->GetCleaned();  // the same stain twice counts once
    dog.stains[0]->GetCleaned();  // another bed's stain is not counted here
    // Three stains less one: neither the repeated cleaning nor the dog's stain lowers the count,
    // so 2 are left.
    EXPECT_EQ(cat.bed->ActiveStainCount(), 2);
    cat.stains[1]->GetCleaned();
    EXPECT_FALSE(cat.bed->IsClean());
    // Two of three stains are gone, and the step waits for the last one.
    EXPECT_FALSE(cleanStep->IsDone());
    cat.stains[2]->GetCleaned();
    EXPECT_TRUE(cat.bed->IsClean());
    EXPECT_TRUE(cleanStep->IsDone());
    EXPECT_EQ(ShownStains(cat), 0);
    for (Stain* stain : cat.stains)
        EXPECT_TRUE(stain) << "the stains stay with the bed";

    // The next clean quest soils the same bed again, and each stain cleans again.
    clean->HandleCleanPetBedQuestCompleted();
    // The step is still done from the first round. Without the reset the last check would pass
    // even if the second cleaning marked nothing.
    cleanStep->ResetExternal();
    clean->HandleCleanPetBedQuestStart();
    EXPECT_EQ(ShownStains(cat), 3);
    for (Stain* stain : cat.stains)
        stain->GetCleaned();
    EXPECT_TRUE(cat.bed->IsClean());
    EXPECT_TRUE(cleanStep->IsDone());
}

TEST_F(PetQuestsTest, ABedCleanedOutsideItsPetsQuestMarksNoStep) {
    MakePetWorld({PetType::Cat, PetType::Dog});
    // The bed is soiled directly, without a clean quest, so no kind is active and the cleaning
    // must not mark the step.
    dog.bed->GetStained();
    for (Stain* stain : dog.stains)
        stain->GetCleaned();
    EXPECT_TRUE(dog.bed->IsClean());
    EXPECT_FALSE(cleanStep->IsDone());
    dog.bed->GetStained();
    // Clears all stains in one call, with the same result as cleaning them one by one.
    dog.bed->GetCleanedAll();
    EXPECT_TRUE(dog.bed->IsClean());
    EXPECT_EQ(ShownStains(dog), 0);
}

TEST_F(PetQuestsTest, AFeedQuestWithNoOwnedPetIsSkippedAndCompletes) {
    MakePetWorld({});
    QuestStepConfig* fill = Step("fill");
    QuestConfig* quest = RunQuest(
        "Feed the pet", {fill}, [this] { feed->HandleFeedPetQuestStart(); },
        [this] { feed->HandleFeedPetQuestCompleted(); });
    // The controller gets its quest only after the start has run, so the skip cannot close the
    // steps through this field at the start itself. The two frames below leave room for that.
    feed->quest = quest;
    EXPECT_TRUE(feed->SkippedLastStart());
    EXPECT_TRUE(messages.empty()) << "no graph is told";
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "quest is skipped"));
    Frame(2);
    // A skipped quest has its open steps marked done, and the runner then drops it like any
    // finished quest.
    EXPECT_TRUE(fill->IsDone());
    EXPECT_FALSE(runner->CheckQuestStillExist(quest)) << "the level is not left waiting";
}

TEST_F(PetQuestsTest, ACleanQuestWhoseOwnedPetIsNotInTheSceneIsSkipped) {
    // The cat is owned but has no pet in the scene, so nothing is left to draw from and the bed
    // must not be soiled.
    MakePetWorld({PetType::Cat}, /*catHasPet=*/false);
    QuestStepConfig* wipe = Step("wipe");
    clean->quest = MakeQuest("Clean the bed", {wipe});
    clean->quest->onQuestStart.Add(this, [this] { clean->HandleCleanPetBedQuestStart(); });
    runner->AddQuest(clean->quest.get());
    EXPECT_EQ(clean->ActivePetType(), PetType::None);
    EXPECT_EQ(ShownStains(cat), 0);
    Frame(2);
    EXPECT_TRUE(wipe->IsDone());
    EXPECT_FALSE(runner->CheckQuestStillExist(clean->quest.get()));
}

TEST_F(PetQuestsTest, AnOwnedKindWithoutAPetIsNeverPickedWhileAnotherHasOne) {
    MakePetWorld({PetType::Cat, PetType::Dog}, /*catHasPet=*/false);
    // One draw could hit the dog by luck. Twenty seeds show that the cat is left out of the draw,
    // although it is owned.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        feed->HandleFeedPetQuestStart();
        ASSERT_EQ(feed->ActivePetType(), PetType::Dog);
    }
    EXPECT_FALSE(feed->SkippedLastStart());
}

TEST_F(PetQuestsTest, APurchaseQuestForAKindOwnedAlreadyIsSkipped) {
    MakePetWorld({PetType::Cat});
    QuestStepConfig* addToCart = Step("addToCart");
    shop->purchaseQuest =
        MakeQuest("Buy the cat", {addToCart, purchaseStep, pickupStep, unboxStep});
    PetTypeWrapper* target = Wrapper(PetType::Cat);
    shop->purchaseQuest->onQuestStart.Add(
        this, [this, target] { shop->HandlePurchaseQuestStart(target); });
    runner->AddQuest(shop->purchaseQuest.get());
    // A kind owned already never becomes the target, so the shop does not wait for a sale it would
    // refuse.
    EXPECT_FALSE(shop->CheckIsPurchaseQuestTarget(PetType::Cat));
    Frame(2);
    // Gone from the runner means that all four steps were closed, though nothing was bought,
    // carried or unboxed.
    EXPECT_FALSE(runner->CheckQuestStillExist(shop->purchaseQuest.get()));
}

}  // namespace
}  // namespace game
