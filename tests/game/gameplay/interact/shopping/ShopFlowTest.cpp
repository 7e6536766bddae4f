// A purchase quest played through: it asks for two household items, the player orders them on
// the phone, the box arrives at the door, she carries it to each item's place and unloads it,
// and the quest completes with the box put away and her hands empty.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/gameplay/interact/interact_items/shopping/InteractableGroupPlaceholder.h"
#include "game/gameplay/interact/interact_items/shopping/InteractablePlaceholder.h"
#include "game/gameplay/interact/interact_items/shopping/ItemPreview.h"
#include "game/gameplay/interact/interact_items/shopping/SmartPhone.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/ui/anim/UIAnimationBase.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"
#include "game/ui/popups/online_shop/UIShopInteractableGroup.h"
#include "game/ui/popups/online_shop/UIShopInteractableItem.h"
#include "game/ui/popups/online_shop/UIShopShelf.h"
#include "game/ui/popups/online_shop/UIShopShelves.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using shopping_testing::ShoppingFixture;

// Joins the quest manager, the purchase quest, the shop popup and the placeholders, and plays one
// purchase from start to end. SetUp builds a four-step quest config and connects its events to the
// purchase quest's handlers, so that from then on the handlers run through events and not by
// direct calls. The test starts the quest, orders on the phone, waits for the box and fills each
// placeholder. Each stage depends on the one before it, so the test has to keep that order.
class ShopFlowTest : public ShoppingFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, because the steps, the quest and the delivery setup used
        // below belong to the shared fixture.
        ShoppingFixture::SetUp();
        runner = GameObject::Create("Quests")->AddComponent<QuestManager>();
        questConfig = std::make_unique<QuestConfig>();
        questConfig->SetQuestName("Furnish the house");
        // The order of this list is the order of the quest: into the cart, bought, delivered,
        // placed.
        for (QuestStepConfig* step : {addToCart, purchased, delivered, placed}) {
            QuestStepData entry;
            entry.stepConfig = step;
            questConfig->steps.push_back(std::move(entry));
        }
        // The wiring the quest's listeners author in the house.
        questConfig->onQuestStart.Add(this, [this] { quest->HandleQuestStart(); });
        // The events reach the quest at different moments: the purchase handler when its step is
        // done, the place handler when its step starts. Swapping the two would break the order the
        // quest's own tests use.
        questConfig->onQuestCompleted.Add(this, [this] { quest->HandleQuestComplete(); });
        purchased->onStepDone.Add(this, [this] { quest->HandleStepPurchaseComplete(); });
        placed->onStepStart.Add(this, [this] { quest->HandleStepPlaceStart(); });

        // Puts the three placeholders in a row at -1.2, 0 and 1.2, far enough apart for each
        // preview to be focused on its own.
        float x = -1.2f;
        for (const char* name :
             {"FloorLampPlaceholder", "PottedPlantPlaceholder", "SofaCushionsPlaceholder"}) {
            GameObject* root =
                Place(std::string("templates/shopping/") + name + ".json", {x, 0, 1.6f}, 180);
            ASSERT_NE(root, nullptr);
            // The delivery template ships with an empty list, so the placeholders must be listed
            // here for the quest to find them.
            env->loadables.emplace_back(root->GetComponent<IInteractableLoadable>());
            x += 1.2f;
        }
        GameObject* spot = Place("templates/shopping/SmartPhone.json", {0.3f, 0.9f, 0.8f});
        ASSERT_NE(spot, nullptr);
        phone = spot->GetComponentInChildren<SmartPhone>();
        Frame();
    }

    std::vector<InteractableItemConfig*> Asked() const {
        std::vector<InteractableItemConfig*> asked;
        for (const auto& item : quest->ItemsToPurchase())
            asked.push_back(item.get());
        return asked;
    }
    // Goes through the popup's instance, so it can be used only while the shop is open.
    UIShopShelf* ShelfOf(InteractableItemConfig* item) {
        return PopupOnlineShopping::Instance()->shelves->interactableGroup->ShelfOf(item);
    }
    // The place the player looks at to use a placeholder: its preview.
    Vector3 PreviewOf(IInteractableLoadable* loadable) {
        // The flag includes inactive objects. A preview is hidden until its placeholder is
        // waiting, and the check after the purchase looks at hidden ones too.
        auto* preview = loadable->Context()->GetComponentInChildren<ItemPreview>(true);
        return preview->transform()->position() + Vector3(0, 0.25f, 0);
    }

    QuestManager* runner = nullptr;
    std::unique_ptr<QuestConfig> questConfig;
    SmartPhone* phone = nullptr;
};

TEST_F(ShopFlowTest, TwoItemsOrderedDeliveredAndPlacedCompleteTheQuest) {
    quest->maxPurchaseItemCount = 2;
    int seed = 1;
    // Searches for a seed whose first Range(1, 3) gives 2, because the story needs two items and a
    // maximum of 2 also allows one.
    for (;; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        if (engine::Random::Range(1, 3) == 2) break;
    }
    // Seeds again, since the search has used up the draw it was testing. The quest must start
    // before anything else draws a number.
    engine::Random::InitState(static_cast<std::uint64_t>(seed));
    runner->AddQuest(questConfig.get());
    const std::vector<InteractableItemConfig*> asked = Asked();
    ASSERT_EQ(asked.size(), 2u);

    // The phone opens the shop; the quest's item is marked; both go into the cart.
    interact->ForceHoldItem(phone, true);
    ASSERT_NE(PopupOnlineShopping::Instance(), nullptr);
    ASSERT_NE(ShelfOf(asked[0]), nullptr);
    // The first item asked for is the quest's first focus, so its shelf is the one marked before
    // anything is in the cart.
    EXPECT_TRUE(ShelfOf(asked[0])->highlightAnimation->gameObject()->activeSelf());
    for (InteractableItemConfig* item : asked) {
        UIShopShelf* shelf = ShelfOf(item);
        ASSERT_NE(shelf, nullptr);
        shelf->HandleSelectClicked();
    }
    EXPECT_TRUE(addToCart->IsDone());
    // Confirming checks the cart out. That finishes the purchase step, whose event makes the quest
    // prepare the placeholders.
    PopupOnlineShopping::Instance()->HandleConfirmClicked();
    EXPECT_TRUE(purchased->IsDone());
    Frame(2);
    EXPECT_EQ(data->CarryingItem(), nullptr);  // the phone went home

    // Waiting placeholders show their previews; the box comes to the door.
    for (const auto& loadable : env->loadables) {
        // Compares both ways: a bought item's preview must be visible, and the preview of the item
        // not asked for must stay hidden.
        const bool wanted =
            std::find(asked.begin(), asked.end(), loadable->TargetItemConfig()) != asked.end();
        auto* preview = loadable->Context()->GetComponentInChildren<ItemPreview>(true);
        EXPECT_EQ(preview->gameObject()->activeSelf(), wanted);
    }
    world.Advance(10.1f);
    ASSERT_TRUE(delivered->IsDone());
    HoldBox();

    for (InteractableItemConfig* item : asked) {
        SCOPED_TRACE(item->itemId);
        IInteractableLoadable* holder = env->GetInteractableLoadable(item);
        ASSERT_NE(holder, nullptr);
        // Aiming at the preview must give the placeholder itself, since TryInteract acts on what
        // is in focus.
        ASSERT_EQ(FocusOn(PreviewOf(holder)), holder);
        interact->TryInteract();
        // One second is enough for either kind: a group of three starts its last item 0.4 s after
        // the first and reports only later.
        world.Advance(1);
    }
    EXPECT_TRUE(placed->IsDone());
    // The test never completes the quest itself. The last fill finishes the last step, and the
    // manager then drops the quest, which in turn puts the box away.
    EXPECT_FALSE(runner->CheckQuestStillExist(questConfig.get()));
    Frame(2);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_FALSE(box->gameObject()->activeInHierarchy());
    EXPECT_TRUE(box->Items().empty());
    EXPECT_FALSE(quest->IsActive());
}

}  // namespace
}  // namespace game
