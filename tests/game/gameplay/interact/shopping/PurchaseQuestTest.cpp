// The purchase quest on the shipped shop: how many items it asks for and which, the shop's
// focus moving on as they go into the cart, its three steps, the placeholders it waits for,
// and its end, which takes the box back even from the player's hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "game/gameplay/interact/interact_items/shopping/InteractablePlaceholder.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using shopping_testing::ShoppingFixture;

// A placeholder that notes what the quest asks of it.
class FakeLoadable : public engine::Behaviour, public IInteractableLoadable {
public:
    // The item this placeholder claims to be for. The quest matches its bought items against it
    // through TargetItemConfig.
    engine::AssetRef<InteractableItemConfig> config;
    // Names of the calls in the order they arrive, so a test can check the sequence and also that
    // an unwanted placeholder received none.
    std::vector<std::string> calls;
    // The quest's callback from the latest GetUnload. It stays set after use, which lets a test
    // report the same placeholder as filled twice.
    std::function<void(IInteractableLoadable*)> onGetLoad;

    InteractableItemConfig* TargetItemConfig() override { return config.get(); }
    void GetUnload(std::function<void(IInteractableLoadable*)> callback) override {
        calls.push_back("GetUnload");
        onGetLoad = std::move(callback);
    }
    void GetLoad() override { calls.push_back("GetLoad"); }
    void GetFocus(QuestStepConfig*) override { calls.push_back("GetFocus"); }
    void GetUnfocus() override { calls.push_back("GetUnfocus"); }
    void Interact(InteractData*) override {}
    // Refuses the player and does nothing in Interact, so a fill can be reported only when a test
    // calls Fill.
    bool CanInteract(InteractData*) override { return false; }
    void Highlight(bool) override {}
    engine::GameObject* Context() override { return gameObject(); }
    // Needs an earlier GetUnload: calling an empty std::function throws std::bad_function_call.
    void Fill() { onGetLoad(this); }
};

// Calls the quest's handlers by hand, without a quest manager, so each test decides the order of
// start, purchase, placing and completion. Purchases go through the real shop cart, while the
// placing tests swap the placeholders for fakes or remove them.
class PurchaseQuestTest : public ShoppingFixture {
protected:
    // Copies the quest's list into plain pointers. The copy keeps its contents when the quest
    // later changes its own list, so it can be compared with a later state.
    std::vector<InteractableItemConfig*> Asked() const {
        std::vector<InteractableItemConfig*> asked;
        for (const auto& item : quest->ItemsToPurchase())
            asked.push_back(item.get());
        return asked;
    }
    // A fake placeholder for every shop item, the only ones the setup knows.
    std::vector<FakeLoadable*> FakePlaceholders() {
        std::vector<FakeLoadable*> fakes;
        // Emptied first, so that a lookup by item can find nothing but the fakes added below.
        env->loadables.clear();
        for (InteractableItemConfig* item : ShopItems()) {
            auto* fake = GameObject::Create(item->itemId)->AddComponent<FakeLoadable>();
            fake->config = item;
            env->loadables.emplace_back(fake);
            fakes.push_back(fake);
        }
        return fakes;
    }
    // Matches by config pointer, not by itemId, and gives null when no fake stands for the item.
    FakeLoadable* FakeFor(const std::vector<FakeLoadable*>& fakes, InteractableItemConfig* item) {
        for (FakeLoadable* fake : fakes)
            if (fake->config.get() == item) return fake;
        return nullptr;
    }
};

TEST_F(PurchaseQuestTest, TheCountIsUniformFromOneToTheMaximumAndTheItemsDistinctInShopOrder) {
    const std::vector<InteractableItemConfig*> shopItems = ShopItems();
    ASSERT_EQ(shopItems.size(), 3u);
    quest->maxPurchaseItemCount = 3;
    // A fixed seed makes the draws the same on every run, so the statistical limits below cannot
    // pass one time and fail the next.
    engine::Random::InitState(28);
    std::map<std::size_t, int> counts;
    std::map<InteractableItemConfig*, int> picked;
    constexpr int kRuns = 3000;
    for (int run = 0; run < kRuns; ++run) {
        quest->HandleQuestStart();
        const std::vector<InteractableItemConfig*> asked = Asked();
        ++counts[asked.size()];
        // Turns each asked item into its index in the shop. Asking for the first and third items
        // gives {0, 2}, while {2, 0} would fail the sort check.
        std::vector<std::size_t> positions;
        for (InteractableItemConfig* item : asked) {
            auto at = std::find(shopItems.begin(), shopItems.end(), item);
            ASSERT_NE(at, shopItems.end());
            positions.push_back(static_cast<std::size_t>(at - shopItems.begin()));
            ++picked[item];
        }
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
        // is_sorted accepts equal neighbours such as {1, 1}, so duplicates need this separate
        // check: a set of those positions has size 1, not 2.
        EXPECT_EQ(std::set<std::size_t>(positions.begin(), positions.end()).size(),
                  positions.size());
        // Ends the quest before the next round. A start while it is active is ignored, so without
        // this all the runs would see the first draw again.
        quest->HandleQuestComplete();
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [count, times] : counts) {
        SCOPED_TRACE(count);
        EXPECT_GE(count, 1u);
        EXPECT_LE(count, 3u);
        // 3000 runs over three counts give 1000 each, and the limit is 3000 / 15 = 200 either way.
        // The spread of a uniform draw is about 26, so a skewed count stands out clearly.
        EXPECT_NEAR(times, kRuns / 3, kRuns / 15);
    }
    // Every item is asked for equally often: (1 + 2 + 3) / 3 of them a run, over 3 items.
    for (InteractableItemConfig* item : shopItems)
        EXPECT_NEAR(picked[item], kRuns * 2 / 3, 150);
}

TEST_F(PurchaseQuestTest, AMaximumBeyondTheShopAsksForTheWholeShopWhenTheCountPassesIt) {
    // The count is drawn from 1 to 50: 48 draws in 50 go past the three items of the shop.
    quest->maxPurchaseItemCount = 50;
    engine::Random::InitState(11);
    int whole = 0;
    constexpr int kRuns = 200;
    for (int run = 0; run < kRuns; ++run) {
        quest->HandleQuestStart();
        // Whatever number is drawn, the list is capped by the shop: a count of 40 still gives
        // three items.
        EXPECT_LE(Asked().size(), ShopItems().size());
        if (Asked() == ShopItems()) ++whole;
        quest->HandleQuestComplete();
    }
    // About 200 * 48 / 50 = 192 runs should ask for the whole shop, and more than 170 are
    // required. Drawing 1 or 2 gives a shorter list, so it cannot be expected of all runs.
    EXPECT_GT(whole, kRuns * 85 / 100);
}

TEST_F(PurchaseQuestTest, AStartWhileActiveIsIgnored) {
    quest->maxPurchaseItemCount = 3;
    quest->HandleQuestStart();
    // Taken before the repeated starts. With a maximum of 3, a new draw could change both the
    // number and the choice of items.
    const std::vector<InteractableItemConfig*> first = Asked();
    for (int run = 0; run < 10; ++run)
        quest->HandleQuestStart();
    EXPECT_EQ(Asked(), first);
}

TEST_F(PurchaseQuestTest, TheFocusMovesToTheFirstRemainingItemNotInTheCart) {
    StartQuestAskingForAll();
    const std::vector<InteractableItemConfig*> items = ShopItems();
    InteractableItemConfig* focus = nullptr;
    ASSERT_TRUE(quest->CheckCurrentFocusItem(focus));
    EXPECT_EQ(focus, items[0]);
    EXPECT_FALSE(quest->IsFinishPurchase());
    EXPECT_TRUE(quest->CheckIsItemToPurchase(items[1]));

    // With items 0, 1 and 2 asked for, buying 1 leaves the focus on 0. Buying 0 then moves it past
    // 1 to 2, and buying 2 leaves no focus at all.
    shop->AddInteractableToCart(items[1], 1);  // not the focus: it stays
    ASSERT_TRUE(quest->CheckCurrentFocusItem(focus));
    EXPECT_EQ(focus, items[0]);
    shop->AddInteractableToCart(items[0], 1);  // skips the one already in the cart
    ASSERT_TRUE(quest->CheckCurrentFocusItem(focus));
    EXPECT_EQ(focus, items[2]);
    EXPECT_FALSE(addToCart->IsDone());
    shop->AddInteractableToCart(items[2], 1);
    // False means that nothing remains to be bought, so the value in focus is not to be read after
    // this call.
    EXPECT_FALSE(quest->CheckCurrentFocusItem(focus));
    EXPECT_TRUE(addToCart->IsDone());
    EXPECT_TRUE(quest->IsFinishPurchase());

    quest->HandleQuestComplete();
    // Completing drops the whole list, so even an item that was asked for and bought no longer
    // counts as one to purchase.
    EXPECT_FALSE(quest->CheckIsItemToPurchase(items[0]));
}

TEST_F(PurchaseQuestTest, BoughtItemsWaitInTheirPlaceholdersUntilEachIsFilled) {
    std::vector<FakeLoadable*> fakes = FakePlaceholders();
    quest->maxPurchaseItemCount = 2;
    engine::Random::InitState(7);
    quest->HandleQuestStart();
    const std::vector<InteractableItemConfig*> asked = Asked();
    // Buys exactly what was asked, which lets the checkout finish the purchase step and leaves the
    // other shop items unbought.
    for (InteractableItemConfig* item : asked)
        shop->AddInteractableToCart(item, 1);
    shop->TryCheckoutCart();
    EXPECT_TRUE(purchased->IsDone());

    // Called by hand, as no step events are wired here. The purchase handler comes before the
    // place handler, the same order as in play, where buying ends before placing starts.
    quest->HandleStepPurchaseComplete();
    quest->HandleStepPlaceStart();
    for (FakeLoadable* fake : fakes) {
        // The whole call list is compared. A bought item's placeholder gets GetUnload and then
        // GetFocus, once each, and the others must not be touched.
        const bool wanted =
            std::find(asked.begin(), asked.end(), fake->config.get()) != asked.end();
        const std::vector<std::string> expected =
            wanted ? std::vector<std::string>{"GetUnload", "GetFocus"} : std::vector<std::string>{};
        EXPECT_EQ(fake->calls, expected);
    }
    // A reset followed by a new start must leave the quest still waiting for the same
    // placeholders, otherwise the fills below could not finish the step.
    quest->HandleStepPlaceReset();
    quest->HandleStepPlaceStart();

    for (std::size_t i = 0; i < asked.size(); ++i) {
        // Checked before each fill, so the step may not finish while a placeholder is still
        // unfilled.
        EXPECT_FALSE(placed->IsDone());
        FakeLoadable* fake = FakeFor(fakes, asked[i]);
        fake->Fill();
        EXPECT_EQ(fake->calls.back(), "GetUnfocus");
        // The repeat must not be counted. With two items asked for, counting it would finish the
        // step after the first placeholder and fail the check at the top of the next round.
        fake->Fill();  // filled again: no longer waited for
    }
    EXPECT_TRUE(placed->IsDone());
    EXPECT_TRUE(quest->RemainingLoadables().empty());
}

TEST_F(PurchaseQuestTest, ItemsWithoutAPlaceholderNeverNeedPlacing) {
    env->loadables.clear();
    quest->maxPurchaseItemCount = 50;
    quest->HandleQuestStart();
    // Adds everything the shop sells, because the drawn list may be shorter than the shop and this
    // covers whatever was asked.
    for (InteractableItemConfig* item : ShopItems())
        shop->AddInteractableToCart(item, 1);
    shop->TryCheckoutCart();
    quest->HandleStepPurchaseComplete();
    EXPECT_TRUE(quest->RemainingLoadables().empty());
    // An empty waiting list alone does not mark the step as done; with no placeholder there is no
    // fill to report.
    EXPECT_FALSE(placed->IsDone());
}

TEST_F(PurchaseQuestTest, CompletingWithTheBoxInTheHandsReturnsTheBoxAndEmptiesTheHands) {
    quest->maxPurchaseItemCount = 1;
    quest->HandleQuestStart();
    // With a maximum of 1 the list has exactly one entry, so front() is the whole purchase and the
    // checkout can send the box.
    shop->AddInteractableToCart(Asked().front(), 1);
    shop->TryCheckoutCart();
    // Waits out the delivery. The box has to be out in the scene before the player can take it,
    // which the next check confirms.
    world.Advance(10.1f);
    ASSERT_TRUE(box->gameObject()->activeInHierarchy());
    HoldBox();
    ASSERT_EQ(box->transform()->parent(), twoHand);

    // Completes with the box still parented to the hand. The carrying state, the box's own in-hand
    // flag and its parent must all be undone, or the player would be left holding a hidden box.
    quest->HandleQuestComplete();
    Frame(2);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_FALSE(box->IsInHand());
    EXPECT_NE(box->transform()->parent(), twoHand);
    // The box goes back under the delivery setup, hidden and emptied, ready for a later order.
    EXPECT_EQ(box->transform()->parent(), env->transform());
    EXPECT_FALSE(box->gameObject()->activeInHierarchy());
    EXPECT_TRUE(box->Items().empty());
    EXPECT_FALSE(quest->IsActive());
    EXPECT_TRUE(quest->IsFinishPurchase());
}

TEST_F(PurchaseQuestTest, CompletingWithEmptyHandsStillPutsTheBoxAway) {
    // Shows the box directly, with no order and no started quest. Completing must put it away even
    // when there is nothing to take from the hands.
    env->ShowInteractableItemPackage();
    quest->HandleQuestComplete();
    Frame(2);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_FALSE(box->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace game
