// The milk bottle: washed, filled and mixed in that order only; offered unfinished it is
// refused and stays in hand; given ready, the baby drinks and the bottle starts over. The
// stages go on without the player's open and close events.
#include <gtest/gtest.h>

#include "game/gameplay/interact/interact_items/baby/MilkBottle.h"
#include "game/gameplay/interact/interact_items/baby/MilkPowderBox.h"
#include "game/gameplay/interact/interact_items/baby/WashingFaucet.h"
#include "game/gameplay/interact/interact_items/baby/WaterFaucet.h"
#include "tests/game/gameplay/interact/baby/BabyTestSupport.h"

namespace game {
namespace {

using baby_testing::BabyFixture;
using engine::GameObject;

// Takes a held milk bottle through its stages at a sink, a faucet, a powder box and a baby, and
// checks at each point who accepts it. The fixture loads five quest steps from one in-memory file,
// gives them to the bottle and puts the bottle in the player's hand. The tests then act through
// the shared `data` and read the outcome from the bottle's flags and the steps' IsDone. Washing
// and filling need frames to finish, so a Wait follows each; the powder is in as soon as Interact
// returns.
inline constexpr const char* kMilkSteps = R"({"assets": [
    {"id": "pick", "type": "QuestStepConfig"}, {"id": "wash", "type": "QuestStepConfig"},
    {"id": "water", "type": "QuestStepConfig"}, {"id": "powder", "type": "QuestStepConfig"},
    {"id": "give", "type": "QuestStepConfig"}]})";

class MilkFeedingTest : public BabyFixture {
protected:
    // The steps' file has to be added before the first MilkStep call loads from it, and the bottle
    // gets its five steps before it is put in the hand.
    void SetUp() override {
        BabyFixture::SetUp();
        world.content().AddFile("config/quests/Milk.json", kMilkSteps);
        baby = MakeBaby();
        bottle = MakeItem<MilkBottle>("Bottle", {0.4f, 0.1f, 1});
        bottle->pickMilkBottleStep = MilkStep("pick");
        bottle->washBottleStep = MilkStep("wash");
        bottle->pourWarmWaterStep = MilkStep("water");
        bottle->pourMilkPowderStep = MilkStep("powder");
        bottle->giveToBabyStep = MilkStep("give");
        sink = GameObject::Create("Sink")->AddComponent<WashingFaucet>();
        faucet = GameObject::Create("Faucet")->AddComponent<WaterFaucet>();
        box = GameObject::Create("PowderBox")->AddComponent<MilkPowderBox>();
        Hold(bottle);
        Frame();
    }

    // The part after '#' picks one asset of the file by its id, so "wash" loads
    // "config/quests/Milk.json#wash". Tests call this again to read IsDone, which relies on a
    // repeated load giving the same step object the bottle holds.
    QuestStepConfig* MilkStep(const std::string& id) {
        return Load<QuestStepConfig>("config/quests/Milk.json#" + id);
    }
    // Lets a washing or filling run to its end.
    void Wait() { Frame(300); }

    Baby* baby = nullptr;
    MilkBottle* bottle = nullptr;
    WashingFaucet* sink = nullptr;
    WaterFaucet* faucet = nullptr;
    MilkPowderBox* box = nullptr;
};

TEST_F(MilkFeedingTest, EachStageIsRefusedBeforeTheOnesBeforeIt) {
    // Not washed: no water, no powder.
    EXPECT_FALSE(faucet->CanInteract(data));
    EXPECT_FALSE(box->CanInteract(data));
    // Calls the bottle directly, past the CanInteract of the faucet and the box, so the bottle's
    // own refusal is tested too.
    bottle->GetWater(faucet, {});
    bottle->GetMilkPowder(box);
    Wait();
    EXPECT_FALSE(bottle->HasWater());
    EXPECT_FALSE(bottle->HasPowder());

    ASSERT_TRUE(sink->CanInteract(data));
    sink->Interact(data);
    // A bottle being washed may not be thrown; the ban ends with the washing, as the check after
    // the wait shows.
    EXPECT_FALSE(bottle->IsCanThrow());
    Wait();
    ASSERT_TRUE(bottle->IsClean());
    EXPECT_TRUE(MilkStep("wash")->IsDone());
    EXPECT_TRUE(bottle->IsCanThrow());
    // Washed: the sink is not offered again, and there is still no powder before the water.
    EXPECT_FALSE(sink->CanInteract(data));
    EXPECT_FALSE(box->CanInteract(data));

    ASSERT_TRUE(faucet->CanInteract(data));
    faucet->Interact(data);
    Wait();
    ASSERT_TRUE(bottle->HasWater());
    EXPECT_TRUE(MilkStep("water")->IsDone());
    EXPECT_FALSE(faucet->CanInteract(data));

    ASSERT_TRUE(box->CanInteract(data));
    box->Interact(data);
    EXPECT_TRUE(bottle->HasPowder());
    EXPECT_TRUE(MilkStep("powder")->IsDone());
    EXPECT_FALSE(box->CanInteract(data));
}

TEST_F(MilkFeedingTest, AnUnfinishedBottleIsRefusedByTheBabyAndStaysInHand) {
    // Stage 0 offers an unwashed bottle, stage 1 a washed one and stage 2 one with water but no
    // powder. The offer comes before the station's work in each pass, so the bottle finished at
    // the end of stage 2 is never offered here.
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        // The baby can be used even with an unfinished bottle; the refusal happens inside
        // Interact, which leaves the bottle in hand.
        ASSERT_TRUE(baby->CanInteract(data));
        baby->Interact(data);
        Frame();
        EXPECT_EQ(data->CarryingItem(), bottle);
        EXPECT_FALSE(MilkStep("give")->IsDone());
        EXPECT_FALSE(baby->DrinkController->IsDrinkingMilk());
        if (stage == 0) sink->Interact(data);
        if (stage == 1) faucet->Interact(data);
        if (stage == 2) box->Interact(data);
        Wait();
    }
}

TEST_F(MilkFeedingTest, AReadyBottleFeedsTheBabyAndStartsOver) {
    sink->Interact(data);
    Wait();
    faucet->Interact(data);
    Wait();
    box->Interact(data);
    ASSERT_TRUE(bottle->CanUseToDrink());
    baby->Interact(data);
    EXPECT_TRUE(MilkStep("give")->IsDone());
    EXPECT_TRUE(baby->DrinkController->IsDrinkingMilk());
    EXPECT_FALSE(bottle->IsClean());
    EXPECT_FALSE(bottle->HasWater());
    EXPECT_FALSE(bottle->HasPowder());
    EXPECT_EQ(data->CarryingItem(), nullptr);
    // 365 frames, enough for the drinking to end by itself.
    Frame(6 * 60 + 5);
    EXPECT_FALSE(baby->DrinkController->IsDrinkingMilk());
}

TEST_F(MilkFeedingTest, TheSinkWashesEmptyHandsButNotAnyOtherItem) {
    // SetUp leaves the bottle in the player's hand, so it has to go before the sink can be tried
    // with empty hands.
    interact->ForceReleaseOnHandItem(false);
    Frame();
    EXPECT_TRUE(sink->CanInteract(data));
    Hold(MakeItem("Ball", {0.2f, 0.1f, 1}));
    Frame();
    EXPECT_FALSE(sink->CanInteract(data));
}

}  // namespace
}  // namespace game
