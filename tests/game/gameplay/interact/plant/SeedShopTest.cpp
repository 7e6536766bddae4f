/*
 * Runs the seed shop from its first restock through a purchase and a restart to the last seed, and
 * checks slots, price texts, money and saved stock against each other. MakeShelf builds the shelf,
 * and the frame it runs fills it. A slot's index is its key in stockSlotSeedMap and decides its
 * seed kind, 0 for carrots and 1 for tulips. Buying through the bag's Interact takes the entry out
 * of that map and adds one to boughtSeedBags. The restock interval counts from the saved
 * lastRestockTime, so a new shelf within it leaves a sold slot empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataJson.h"
#include "game/gameplay/interact/interact_items/plant/stock/PlantStockController.h"
#include "game/gameplay/interact/interact_items/plant/stock/PlantStockSlot.h"
#include "tests/game/gameplay/interact/plant/PlantTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using plant_testing::PlantFixture;

class SeedShopTest : public PlantFixture {
protected:
    // A shelf of `count` slots, each with its label, price tag, sign and price text.
    PlantStockController* MakeShelf(int count) {
        GameObject* go = GameObject::Create("Shelf");
        // The shelf is inactive until its slots are listed, so it starts up with the full set.
        go->SetActive(false);
        go->transform()->SetPosition({0, 1, 2});
        auto* shelf = go->AddComponent<PlantStockController>();
        shelf->textRestockTime = GameObject::Create("Countdown", go)->AddComponent<engine::Text>();
        for (int i = 0; i < count; ++i) {
            GameObject* slotGo = GameObject::Create("ShelfSlot" + std::to_string(i), go);
            slotGo->SetActive(false);
            slotGo->transform()->SetLocalPosition({static_cast<float>(i) * 0.4f, 0, 0});
            auto* slot = slotGo->AddComponent<PlantStockSlot>();
            slot->labelObj = GameObject::Create("Label", slotGo);
            slot->priceTagObj = GameObject::Create("PriceTag", slotGo);
            slot->noStockObj = GameObject::Create("NoStock", slotGo);
            slot->textPrice = GameObject::Create("Price", slotGo)->AddComponent<engine::Text>();
            // The slot still doesn't run after this, because its parent is inactive; shelf and
            // slots come alive together below.
            slotGo->SetActive(true);
            shelf->slots.push_back(slot);
        }
        go->SetActive(true);
        Frame();
        return shelf;
    }
    PlantSeedBag* BagOn(PlantStockController* shelf, int index) {
        // An empty slot gives null, which the cast passes on; a stockable of another type would
        // give null too.
        return dynamic_cast<PlantSeedBag*>(
            shelf->slots[static_cast<std::size_t>(index)]->Stockable());
    }
    PlantStockData& Stock() { return Data().user.plantStockData; }
};

TEST_F(SeedShopTest, AFirstRunRestocksAtOnceAndOnlySlotsWithASeedKind) {
    PlantStockController* shelf = MakeShelf(5);
    EXPECT_EQ(Stock().lastRestockTime, engine::DateTime::UtcNow());
    PlantSeedBag* carrots = BagOn(shelf, 0);
    ASSERT_NE(carrots, nullptr);
    EXPECT_TRUE(carrots->IsStockLock());
    EXPECT_GE(carrots->SeedCount(), 1);
    EXPECT_LE(carrots->SeedCount(), 3);
    EXPECT_EQ(shelf->slots[0]->Price(), 5 * carrots->SeedCount());
    EXPECT_EQ(shelf->slots[0]->textPrice->text(), std::to_string(5 * carrots->SeedCount()));
    EXPECT_TRUE(shelf->slots[0]->priceTagObj->activeSelf());
    // No-stock chance 1: an empty bag behind the sign.
    ASSERT_NE(BagOn(shelf, 1), nullptr);
    EXPECT_EQ(BagOn(shelf, 1)->SeedCount(), 0);
    EXPECT_TRUE(shelf->slots[1]->noStockObj->activeSelf());
    EXPECT_FALSE(shelf->slots[1]->priceTagObj->activeSelf());
    // The group offers two seed kinds, so slots 2 to 4 have nothing to sell. Slot 1 is in the
    // saved map all the same, with 0 seeds.
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(BagOn(shelf, i), nullptr) << i;
    EXPECT_EQ(Stock().stockSlotSeedMap.size(), 2u);
}

TEST_F(SeedShopTest, BuyingNeedsMoneyAndStockAndSaysWhyNot) {
    PlantStockController* shelf = MakeShelf(2);
    PlantSeedBag* carrots = BagOn(shelf, 0);
    Data().user.money = 0;
    carrots->Interact(data);
    EXPECT_EQ(Notice(), "Not enough money!");
    EXPECT_TRUE(carrots->IsStockLock());
    EXPECT_EQ(Data().user.money, 0);
    // Money is still 0 here, yet the notice names the missing stock.
    BagOn(shelf, 1)->Interact(data);
    EXPECT_EQ(Notice(), "No stock available!");
    // 100 covers the dearest bag, 3 seeds at 5 each. The price is read before buying, because the
    // sale empties the slot.
    Data().user.money = 100;
    const int price = shelf->slots[0]->Price();
    carrots->Interact(data);
    EXPECT_FALSE(carrots->IsStockLock());
    EXPECT_EQ(Data().user.money, 100 - price);
    EXPECT_EQ(Stock().stockSlotSeedMap.Find(0), nullptr) << "a sold bag is not put back";
    ASSERT_EQ(Stock().boughtSeedBags.size(), 1u);
    EXPECT_EQ(Stock().boughtSeedBags[0].plantType, PlantType::Carrot);
    EXPECT_EQ(Stock().boughtSeedBags[0].seedCount, carrots->SeedCount());
}

TEST_F(SeedShopTest, ABoughtBagIsSavedWithItsPaymentAndComesBackAfterARestart) {
    PlantStockController* shelf = MakeShelf(2);
    Data().user.money = 100;
    PlantSeedBag* carrots = BagOn(shelf, 0);
    const int seeds = carrots->SeedCount();
    carrots->Interact(data);
    const int money = Data().user.money;
    // The tree as it would be saved, read back as the next run does.
    const auto read = GameDataJson::Read(GameDataJson::Write(Data()));
    ASSERT_TRUE(read.data.has_value());
    EXPECT_TRUE(read.problems.empty());
    const GameData& reloaded = *read.data;
    EXPECT_EQ(reloaded.user.money, money);
    ASSERT_EQ(reloaded.user.plantStockData.boughtSeedBags.size(), 1u);
    EXPECT_EQ(reloaded.user.plantStockData.boughtSeedBags[0].seedCount, seeds);

    // The restart is played by destroying the shelf and building another over the same live data;
    // the reloaded tree serves the checks above.
    engine::Object::Destroy(shelf->gameObject());
    Frame();
    // 5 minutes lie well inside the interval of 60, so the new shelf has to show what was saved
    // instead of restocking.
    Minutes(5);
    PlantStockController* next = MakeShelf(2);
    ASSERT_EQ(next->BoughtBags().size(), 1u);
    PlantSeedBag* restored = next->BoughtBags()[0].get();
    EXPECT_FALSE(restored->IsStockLock());
    EXPECT_EQ(restored->SeedCount(), seeds);
    EXPECT_EQ(BagOn(next, 0), nullptr) << "the sold slot stays empty within the interval";
    // Each seed used is saved; the last one empties the record.
    for (int used = 1; used <= seeds; ++used) {
        restored->HandleCompletePlanting();
        // With 3 seeds the record shows 2, then 1. After the last seed it is gone, so element 0
        // must not be read then.
        if (used < seeds) {
            EXPECT_EQ(Stock().boughtSeedBags[0].seedCount, seeds - used);
        }
    }
    EXPECT_TRUE(Stock().boughtSeedBags.empty());
    EXPECT_TRUE(next->BoughtBags().empty());
}

TEST_F(SeedShopTest, OldSavesWithoutBoughtBagsStillRead) {
    std::string text = GameDataJson::Write(GameData{});
    // The comma in front goes with the field, which keeps the JSON valid. If the writer's format
    // changes, the search fails and the test stops before erase is called with npos, which would
    // throw.
    const std::string field = ",\"boughtSeedBags\":[]";
    const std::size_t at = text.find(field);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, field.size());
    const auto read = GameDataJson::Read(text);
    ASSERT_TRUE(read.data.has_value());
    EXPECT_TRUE(read.problems.empty());
    EXPECT_TRUE(read.data->user.plantStockData.boughtSeedBags.empty());
}

TEST_F(SeedShopTest, TheShelfRestocksOnItsIntervalAndCountsDown) {
    PlantStockController* shelf = MakeShelf(2);
    EXPECT_EQ(shelf->textRestockTime->text(), "1:00:00") << "an hour shows its hours";
    Minutes(0.5);
    Frame();
    EXPECT_EQ(shelf->textRestockTime->text(), "59:30");
    // A new interval doesn't restart the count: 120 minutes less the 0.5 already gone leave
    // 1:59:30.
    group->SetRestockInterval(120);
    Frame();
    EXPECT_EQ(shelf->textRestockTime->text(), "1:59:30");
    Data().user.money = 100;
    BagOn(shelf, 0)->Interact(data);
    EXPECT_EQ(BagOn(shelf, 0), nullptr);
    // 120.5 minutes have now passed since the last restock, so the next is due. Its time is saved
    // as the current one, not as the moment it fell due.
    Minutes(120);
    Frame();
    EXPECT_NE(BagOn(shelf, 0), nullptr) << "restocked";
    EXPECT_EQ(Stock().lastRestockTime, engine::DateTime::UtcNow());
    Frame();
    EXPECT_EQ(shelf->textRestockTime->text(), "2:00:00");
}

TEST_F(SeedShopTest, ARestockDrawsOneToMaxSeedsPricedPerSeed) {
    PlantStockController* shelf = MakeShelf(2);
    // The seed count varies between draws, so one draw would say little about the limits 1 and 3.
    // Calling RestockSeeds directly avoids waiting for the interval.
    for (int run = 0; run < 30; ++run) {
        const auto map = shelf->RestockSeeds();
        const PlantSeedStockData* carrots = map.Find(0);
        ASSERT_NE(carrots, nullptr);
        EXPECT_GE(carrots->seedCount, 1);
        EXPECT_LE(carrots->seedCount, 3);
        EXPECT_EQ(shelf->slots[0]->Price(), 5 * carrots->seedCount);
        EXPECT_EQ(map.Find(1)->seedCount, 0) << "no-stock chance 1 never stocks";
    }
}

}  // namespace
}  // namespace game
