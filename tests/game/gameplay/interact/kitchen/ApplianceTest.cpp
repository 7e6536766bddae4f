// The fridge that takes a food package, and the loaf that hands out slices of bread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/interact/interact_items/kitchen/Fridge.h"
#include "game/gameplay/interact/interact_items/kitchen/Loaf.h"
#include "tests/game/gameplay/interact/kitchen/ApplianceTestSupport.h"

namespace game {
namespace {

using appliance_testing::ApplianceFixture;
using engine::GameObject;
using engine::Vector3;

// A delivered food package: it notes each time it is told to store itself.
class FakeFoodPackage : public BasicPickableItem, public IFoodContainer {
public:
    // A count rather than a flag, so that storing twice in one interaction would show.
    int stores = 0;
    InteractData* storedWith = nullptr;
    // Only takes notes and stays in the hands, which lets the tests see that the fridge does not
    // take the package away by itself.
    void StorageFood(InteractData* interactData) override {
        ++stores;
        storedWith = interactData;
    }
};

// A fridge built in code with just a collider and its quest step, so these tests do not depend on
// the shipped template.
class FridgeTest : public ApplianceFixture {
protected:
    void SetUp() override {
        // Must come first: it registers the file from which ApplianceStep loads the step below.
        ApplianceFixture::SetUp();
        GameObject* go = GameObject::Create("Fridge");
        go->AddComponent<engine::BoxCollider>()->SetSize({0.7f, 1.88f, 0.66f});
        fridge = go->AddComponent<Fridge>();
        fridge->storageFoodStep = ApplianceStep("storageFood");
    }
    Fridge* fridge = nullptr;
};

TEST_F(FridgeTest, OnlyACarriedFoodPackageCanBeStored) {
    struct Case {
        const char* name;
        bool food;
        bool carried;
        bool usable;
    };
    // Only the last row may store: being carried is not enough, the item must also be a food
    // container.
    const Case cases[] = {{"empty hands", false, false, false},
                          {"another item", false, true, false},
                          {"a food package", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IPickable* item = nullptr;
        // The cast gives both branches one pointer type, which the conditional operator needs; the
        // two kinds of item are otherwise unrelated pointers.
        if (c.carried)
            item = c.food
                       ? static_cast<IPickable*>(MakeItem<FakeFoodPackage>("Package", {0, 0.1f, 1}))
                       : MakeItem("Book", {0, 0.1f, 1});
        if (item) Hold(item);
        EXPECT_EQ(fridge->CanInteract(data), c.usable);
        // Called even when CanInteract said no, so the refusal has to hold inside Interact as
        // well.
        fridge->Interact(data);
        EXPECT_EQ(ApplianceStep("storageFood")->IsDone(), c.usable);
        if (item) {
            EXPECT_EQ(data->CarryingItem(), item);  // the fridge itself takes nothing
            // Empties the hands, so the next row starts from its own conditions.
            interact->ForceReleaseOnHandItem(true);
        }
        // The step is a loaded asset shared with the fridge, so a done mark would carry over into
        // the next row.
        ApplianceStep("storageFood")->ResetExternal();
        Frame();
    }
}

TEST_F(FridgeTest, TheCarriedPackageStoresItselfWithTheInteractionOnce) {
    auto* package = MakeItem<FakeFoodPackage>("Package", {0, 0.1f, 1});
    Hold(package);
    fridge->Interact(data);
    EXPECT_EQ(package->stores, 1);
    // The package gets the very interaction data the fridge was used with, not a copy.
    EXPECT_EQ(package->storedWith, data);
    EXPECT_TRUE(ApplianceStep("storageFood")->IsDone());
    fridge->storageFoodStep = nullptr;  // optional
    fridge->Interact(data);
    // Without a step to complete, the package must still be told to store itself, which brings the
    // count from 1 to 2.
    EXPECT_EQ(package->stores, 2);
}

// Uses the loaf made in code by the shared fixture, whose bread template is the test one.
class LoafTest : public ApplianceFixture {
protected:
    void SetUp() override {
        ApplianceFixture::SetUp();
        loaf = MakeLoaf();
        Frame();
    }
    Loaf* loaf = nullptr;
};

TEST_F(LoafTest, EachUseHandsANewSliceAndPutsDownTheThrowableOneHeld) {
    ASSERT_TRUE(loaf->CanInteract(data));
    loaf->Interact(data);
    auto* first = dynamic_cast<RawBread*>(data->CarryingItem());
    ASSERT_NE(first, nullptr);
    // The item must be a copy; handing out the template itself would let play change every later
    // slice.
    EXPECT_NE(first, loaf->rawBreadPrefab.get());
    // The slice appears at x 0 and z 0 at the spawn height, not at the loaf, which stands at (0.5,
    // 0.9, 1.5).
    EXPECT_EQ(first->transform()->position(), Vector3(0, Loaf::kSpawnHeight, 0));
    EXPECT_FALSE(first->IsInHand());  // the pick animation takes it
    // The step counts as done when the slice is handed out, before the animation has grabbed it.
    EXPECT_TRUE(ApplianceStep("getRawBread")->IsDone());
    GrabMoment();
    EXPECT_TRUE(first->IsInHand());
    EXPECT_EQ(first->transform()->parent(), twoHand);
    EXPECT_EQ(first->CarryType(), CarryType::TwoHandHold);

    // Cleared so that the check at the end proves the second use completed the step anew.
    ApplianceStep("getRawBread")->ResetExternal();
    ASSERT_TRUE(loaf->CanInteract(data));  // a slice can be put down
    loaf->Interact(data);
    auto* second = dynamic_cast<RawBread*>(data->CarryingItem());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->IsInHand());
    EXPECT_EQ(first->transform()->parent(), nullptr);  // dropped where it was
    // The dropped slice must be handed back to physics, or it would hang in the air.
    EXPECT_FALSE(first->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(ApplianceStep("getRawBread")->IsDone());
}

TEST_F(LoafTest, ANonThrowableItemOrAnUnloadingMakesTheLoafUnusable) {
    struct Case {
        const char* name;
        bool heavy;
        bool loading;
        bool usable;
    };
    // The order of the rows matters: the last one ends the loading that the row before it began,
    // on the same loaf.
    const Case cases[] = {{"empty hands", false, false, true},
                          {"a heavy item held", true, false, false},
                          {"being unloaded", false, true, false},
                          {"unloaded again", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        interact_testing::HeavyPickable* heavy = nullptr;
        if (c.heavy) {
            heavy = MakeItem<interact_testing::HeavyPickable>("Heavy", {0, 0.1f, 1});
            Hold(heavy);
        }
        // Rows that are not loading also end a load, so ending one that was never started must do
        // no harm.
        if (c.loading)
            loaf->HandleStartLoad();
        else
            loaf->HandleEndLoad();
        EXPECT_EQ(loaf->IsLoading(), c.loading);
        EXPECT_EQ(loaf->CanInteract(data), c.usable);
        if (heavy) {
            // Even when asked: what cannot be put down keeps the hands full.
            loaf->Interact(data);
            EXPECT_EQ(data->CarryingItem(), heavy);
            EXPECT_TRUE(heavy->IsInHand());
            // A refused use must not advance the quest.
            EXPECT_FALSE(ApplianceStep("getRawBread")->IsDone());
            interact->ForceReleaseOnHandItem(true);
            Frame();
        }
    }
    EXPECT_EQ(loaf->GetLoadParent(), loaf->loadParent.get());
}

// The loaf has to know it can make a slice before it puts the held item down; in the other order
// the book would be lost from the hands for nothing.
TEST_F(LoafTest, WithoutABreadTemplateTheHeldItemStaysInTheHands) {
    loaf->rawBreadPrefab = nullptr;
    auto* book = MakeItem("Book", {0, 0.1f, 1});
    Hold(book);
    loaf->Interact(data);
    EXPECT_EQ(data->CarryingItem(), book);
    EXPECT_TRUE(book->IsInHand());
    EXPECT_FALSE(ApplianceStep("getRawBread")->IsDone());
}

}  // namespace
}  // namespace game
