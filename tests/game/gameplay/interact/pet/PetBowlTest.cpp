// The pet bowl with its food and food bags: filling from the matching bag, the refusals, the
// emptying a pet does after eating, and a harvested product thrown in for money.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"
#include "tests/game/gameplay/interact/pet/PetTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using pet_testing::PetFixture;
using pet_testing::PricedProduct;

// Sets up one cat bowl and one food template and follows the food into the bowl and out again.
// Food comes from a held bag through Interact, or straight through GetFilled. It is in the bowl at
// once but counts as filled only after its rise, so a bowl can be neither empty nor filled. Settle
// lets an effect run out, while Frame(5) stops in the middle of it. GetCleared sinks the food
// first and GetClearedInstant does not. A product thrown in takes a path of its own: it pays money
// and leaves the food alone.
class PetBowlTest : public PetFixture {
protected:
    void SetUp() override {
        // The base comes first, because the bowl and the food are made in the scene it sets up.
        PetFixture::SetUp();
        bowl = MakeBowl(PetType::Cat);
        food = MakeFood();
    }

    PetBowl* bowl = nullptr;
    // A template: the bowl shows a copy of it, so the same food can serve several bags and fills
    // in one test.
    PetSupply* food = nullptr;
};

TEST_F(PetBowlTest, TheMatchingBagFillsTheEmptyBowlOnceTheFoodHasRisen) {
    PetSupplyContainer* bag = MakeBag(PetType::Cat, food);
    Hold(bag);
    EXPECT_TRUE(bag->grabStep->IsDone()) << "grabbing the bag";
    ASSERT_TRUE(bowl->CanInteract(data));
    bowl->Interact(data);

    EXPECT_FALSE(bowl->CheckEmpty()) << "the food is in at once";
    EXPECT_FALSE(bowl->IsFilled()) << "but still rising";
    // Asserted because the next line reads the food through this pointer.
    ASSERT_NE(bowl->ActiveContainable(), nullptr);
    engine::GameObject* inBowl = bowl->ActiveContainable()->Context();
    EXPECT_NE(inBowl, food->gameObject()) << "a copy of the template";
    // The copy hangs under the bowl's container and not where the template stands.
    EXPECT_EQ(inBowl->transform()->parent(), bowl->contentContainer.get());
    EXPECT_TRUE(inBowl->activeInHierarchy());
    Settle();
    EXPECT_TRUE(bowl->IsFilled());
    EXPECT_EQ(data->CarryingItem(), bag) << "the bag stays in the hand";
}

TEST_F(PetBowlTest, EveryFinishedFillIsAnnouncedWhetherOrNotAFeedQuestRuns) {
    // No feed quest runs: the fill step stays open, but the bowl's own event still comes (the
    // pet-house dog's quest hangs on it).
    int fills = 0;
    bowl->onFilled.AddListener(this, [&fills] { ++fills; });
    Hold(MakeBag(PetType::Cat, food));
    bowl->Interact(data);
    EXPECT_EQ(fills, 0) << "not while the food is still rising";
    Settle();
    EXPECT_EQ(fills, 1);
    // An empty callback is allowed, for callers that need not know when the food is gone.
    bowl->GetCleared({});
    Settle();
    ASSERT_TRUE(bowl->CheckEmpty());
    // The same bag is still in the hand and fills the bowl again: one fill does not use it up.
    bowl->Interact(data);
    Settle();
    EXPECT_EQ(fills, 2) << "once more for the second meal";
}

TEST_F(PetBowlTest, BagsThatDoNotFitAreRefused) {
    struct Case {
        const char* what;
        PetType bagType;
        bool withFood;
    };
    // Each bag breaks one rule: the wrong kind, no kind at all, or the right kind with nothing to
    // pour.
    const Case cases[] = {
        {"a bag of another pet", PetType::Dog, true},
        {"a bag of no pet", PetType::None, true},
        {"a bag without a food template", PetType::Cat, false},
    };
    for (const Case& c : cases) {
        PetSupplyContainer* bag = MakeBag(c.bagType, c.withFood ? food : nullptr);
        Hold(bag);
        EXPECT_FALSE(bowl->CanInteract(data)) << c.what;
        // Interact is called in spite of the refusal, because it must leave the bowl empty by
        // itself too.
        bowl->Interact(data);
        EXPECT_TRUE(bowl->CheckEmpty()) << c.what;
        // The hand has to be free before the next case holds its own bag.
        interact->ForceReleaseOnHandItem(true);
        Frame();
    }
    // A bowl of no pet takes not even a bag of no pet.
    PetBowl* stray = MakeBowl(PetType::None, {2, 0.2f, 1.5f});
    // Here the kinds of bag and bowl are equal, None and None, so a plain comparison would let the
    // bag through. None has to be refused on its own account.
    Hold(MakeBag(PetType::None, food));
    EXPECT_FALSE(stray->CanInteract(data));
}

TEST_F(PetBowlTest, ABagIsRefusedWhileTheBowlIsFillingOrFull) {
    Hold(MakeBag(PetType::Cat, food));
    bowl->Interact(data);
    // Five frames are too few for the rise to end, which the assert below makes sure of.
    Frame(5);
    ASSERT_FALSE(bowl->IsFilled());
    EXPECT_FALSE(bowl->CanInteract(data)) << "filling: food is already there";
    Settle();
    ASSERT_TRUE(bowl->IsFilled());
    EXPECT_FALSE(bowl->CanInteract(data)) << "full";
    // Null interaction data is answered with a refusal.
    EXPECT_FALSE(bowl->CanInteract(nullptr));
}

TEST_F(PetBowlTest, EmptyingSinksTheFoodThenForgetsIt) {
    bowl->GetFilled(food, nullptr);
    Settle();
    ASSERT_TRUE(bowl->IsFilled());
    // A Ref, so that the test can see the food destroyed once the bowl has let go of it.
    engine::Ref<GameObject> inBowl(bowl->ActiveContainable()->Context());
    int cleared = 0;
    bowl->GetCleared([&] { ++cleared; });
    Frame(5);
    // The bowl gives up its filled state only when the sinking ends, and the callback waits for
    // that moment as well.
    EXPECT_TRUE(bowl->IsFilled()) << "still sinking";
    EXPECT_EQ(cleared, 0);
    Settle();
    EXPECT_FALSE(bowl->IsFilled());
    EXPECT_TRUE(bowl->CheckEmpty());
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(inBowl) << "the food is destroyed";
    // An empty bowl answers at once, so a pet that asks never waits.
    bowl->GetCleared([&] { ++cleared; });
    // The count goes from 1 to 2 with no frame in between, so the callback ran inside the call.
    EXPECT_EQ(cleared, 2);
    // And it can be filled again.
    Hold(MakeBag(PetType::Cat, food));
    EXPECT_TRUE(bowl->CanInteract(data));
}

TEST_F(PetBowlTest, EmptyingAtOnceAlsoStopsAFillUnderWay) {
    int filled = 0;
    bowl->GetFilled(food, [&] { ++filled; });
    Frame(5);
    bowl->GetClearedInstant();
    EXPECT_TRUE(bowl->CheckEmpty());
    // Time enough for the stopped fill to have ended, had it still been running.
    Settle();
    EXPECT_FALSE(bowl->IsFilled()) << "the fill of food taken away does not fill the bowl";
    // The callback of a fill that was stopped is dropped, so a caller cannot count on hearing back
    // from every GetFilled.
    EXPECT_EQ(filled, 0);
    bowl->GetClearedInstant();  // nothing to do
    EXPECT_TRUE(bowl->CheckEmpty());
}

TEST_F(PetBowlTest, FoodWithoutAnEffectFillsAtOnce) {
    int filled = 0;
    // Food made without the effect has no rise to wait for, so the bowl is full and the callback
    // has run before GetFilled returns.
    bowl->GetFilled(MakeFood(false), [&] { ++filled; });
    EXPECT_TRUE(bowl->IsFilled());
    EXPECT_EQ(filled, 1);
    // A full bowl leaves the call without running its callback, so the count stays at 1.
    bowl->GetFilled(food, [&] { ++filled; });
    EXPECT_EQ(filled, 1) << "a full bowl takes no second food";
}

TEST_F(PetBowlTest, TheFillStepIsDoneOnlyForTheFeedQuestsPet) {
    // No pet manager: the fill is not a quest's.
    bowl->GetFilled(food, nullptr);
    Settle();
    // Asserted first, so that the open step below cannot be put down to a fill that never
    // finished.
    ASSERT_TRUE(bowl->IsFilled());
    EXPECT_FALSE(bowl->fillFoodStep->IsDone());
}

TEST_F(PetBowlTest, AProductThrownInPaysItsPriceWithTheCoinEffectAndLeavesTheFood) {
    engine::RectTransform* rect = engine::RectTransform::Create("PlayScreen");
    // The object is off while its parts are put together, so the screen becomes active only with
    // its canvasGroup already set.
    rect->gameObject()->SetActive(false);
    auto* screen = rect->gameObject()->AddComponent<PlayScreen>();
    screen->canvasGroup = rect->gameObject()->AddComponent<engine::CanvasGroup>();
    rect->gameObject()->SetActive(true);
    PanelInstance<PlayScreen>::Set(screen);

    bowl->canReceivePlantProduct = true;
    bowl->vegetableInsertPower = 0.5f;
    auto* product = MakeItem<PricedProduct>("Carrot", {1, 0.1f, 0});
    Hold(product);
    // The count is taken after the product is in the hand, so only sounds from the throw itself
    // are measured.
    const int throws = Plays("Throw");
    ASSERT_TRUE(bowl->CanInteract(data));
    bowl->Interact(data);
    EXPECT_EQ(data->CarryingItem(), nullptr) << "out of the hand";
    EXPECT_EQ(Plays("Throw"), throws + 1) << "at once";
    EXPECT_EQ(product->feeds, 0) << "still flying";
    // The product is fed and paid for when its flight ends, not when it leaves the hand.
    Frame(30);
    EXPECT_EQ(product->feeds, 1);
    // The product's price of 7 on top of the starting 100.
    EXPECT_EQ(gm->data.user.money, 107);
    EXPECT_TRUE(
        engine::Log::RecentContains(engine::LogLevel::Info, "7 money claimed (\"PlantingFeed\")"));
    EXPECT_EQ(Plays("EarnMoney"), 1);
    // The product outlives the throw, which is why the same one can be held and thrown again
    // below.
    EXPECT_TRUE(product) << "fed, not destroyed by the bowl";
    EXPECT_TRUE(bowl->CheckEmpty());
    EXPECT_FALSE(bowl->IsFilled());

    // Into a full bowl the same: its food stays.
    bowl->GetFilled(food, nullptr);
    Settle();
    Hold(product);
    bowl->Interact(data);
    Frame(30);
    // A second payment of 7 on top of 107. That the bowl is full makes no difference to a product.
    EXPECT_EQ(gm->data.user.money, 114);
    EXPECT_TRUE(bowl->IsFilled());
    EXPECT_FALSE(bowl->CheckEmpty());
    // The panel instance is shared beyond this test, so it is taken back before the screen goes.
    PanelInstance<PlayScreen>::Clear(screen);
}

TEST_F(PetBowlTest, OnlyABowlThatTakesProductsTakesThem) {
    auto* product = MakeItem<PricedProduct>("Carrot", {1, 0.1f, 0});
    Hold(product);
    // canReceivePlantProduct was not switched on for this bowl, so the product is refused. The
    // forced Interact must then leave it in the hand and the money at 100.
    EXPECT_FALSE(bowl->CanInteract(data));
    bowl->Interact(data);
    Frame(30);
    EXPECT_EQ(product->feeds, 0);
    EXPECT_EQ(data->CarryingItem(), product);
    EXPECT_EQ(gm->data.user.money, 100);
}

TEST_F(PetBowlTest, TheIndicatorShowsForTheFillStepAndTheOutlineFollowsTheFocus) {
    bowl->Highlight(true);
    EXPECT_TRUE(bowl->highlight->enabled());
    bowl->Highlight(false);
    EXPECT_FALSE(bowl->highlight->enabled());
    auto* target =
        GameObject::Create("Marker", bowl->gameObject())->AddComponent<IndicatorTarget>();
    // The marker is a child of the bowl and is handed the bowl's own fill step, so what it shows
    // depends on that step.
    bowl->indicator = target;
    bowl->TryShowIndicatorForFillStep();
    EXPECT_EQ(target->stepConfig(), bowl->fillFoodStep.get());
}

}  // namespace
}  // namespace game
