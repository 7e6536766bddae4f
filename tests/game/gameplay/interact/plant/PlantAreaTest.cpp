/*
 * Takes a planting bed through digging, sowing, watering, harvesting and restoring, and compares
 * its slots with the saved records. A slot's index becomes a row_column key, under which the
 * plant's record sits in the plantMap of the bed's type. Actions go in through the slot or its
 * plant, and the record is then read back through Data(). Records to be restored have to be in the
 * map before Start, and growth shows in frames run after the clock has moved.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/gameplay/interact/plant/PlantTestSupport.h"

namespace game {
namespace {

using plant_testing::PlantFixture;

class PlantAreaTest : public PlantFixture {};

TEST_F(PlantAreaTest, SlotKeysAreRowUnderscoreColumnAndReadBackLeniently) {
    // With 3 slots a row, index 7 is row 7 / 3 = 2 and column 7 % 3 = 1.
    PlantArea* bed = MakeBed(9, 3);
    EXPECT_EQ(bed->GetSlotKey(7), "2_1");
    EXPECT_EQ(bed->GetSlotKey(0), "0_0");
    struct Case {
        const char* key;
        int index;
    };
    // A part that is no number counts as 0, so "a_2" is 0 * 3 + 2 = 2 and "1_x" is 1 * 3 + 0 = 3.
    // The key "3" has no underscore and gives 0; the third part of "1_1_5" is ignored.
    for (const Case c : {Case{"2_1", 7}, Case{"3", 0}, Case{"a_2", 2}, Case{"1_x", 3}, Case{"", 0},
                         Case{"1_1_5", 4}})
        EXPECT_EQ(bed->GetSlotIndex(c.key), c.index) << '"' << c.key << '"';
    PlantArea* wide = MakeBed(8, 4);
    EXPECT_EQ(wide->GetSlotKey(5), "1_1");
    EXPECT_EQ(wide->GetSlotIndex("1_1"), 5);
    wide->dimension.x = 0;  // a bed authored without a width keeps its keys defined
    // Index 3 becomes row 3, column 0, as it would with a width of 1.
    EXPECT_EQ(wide->GetSlotKey(3), "3_0");
}

TEST_F(PlantAreaTest, DigThenSowSavesTheRecordUnderTheSlotKeyAndClosesTheHole) {
    PlantArea* bed = MakeBed(6, 3);
    Start(bed);
    PlantSlot* slot = bed->slots[4].get();
    PlantSeedBag* bag = MakeBag(2);
    Hold(bag);
    EXPECT_FALSE(slot->CanInteract(data)) << "a seed bag needs a dug slot";
    interact->ForceReleaseOnHandItem(false);
    HoldShovel();
    ASSERT_TRUE(slot->CanInteract(data));
    Dig(slot);
    EXPECT_TRUE(slot->IsDigged());
    EXPECT_FALSE(slot->CanInteract(data)) << "a dug slot takes no second hole";
    interact->ForceReleaseOnHandItem(true);
    Hold(bag);
    ASSERT_TRUE(slot->CanInteract(data));
    slot->Interact(data);
    EXPECT_TRUE(slot->IsPlanted());
    EXPECT_FALSE(slot->IsDigged());
    EXPECT_EQ(bag->SeedCount(), 1);
    const PlantData* record = Data().user.plantAreaMap[PlantAreaType::Square1].plantMap.Find("1_1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->type, PlantType::Carrot);
    // No frame runs between sowing and this check, so the times match exactly.
    EXPECT_EQ(record->plantTime, engine::DateTime::UtcNow());
}

TEST_F(PlantAreaTest, HarvestingEveryProductRemovesTheSameSlotsRecordAndFreesTheSlot) {
    PlantArea* bed = MakeBed(6, 3);
    Start(bed);
    PlantSlot* slot = bed->slots[5].get();
    slot->Plant(PlantTemplate(PlantType::Carrot));
    Minutes(31);
    // Stages are due at 10 and 30 minutes and a plant climbs one a frame, so 31 minutes need two
    // frames.
    Frame(2);
    auto& map = Data().user.plantAreaMap[PlantAreaType::Square1].plantMap;
    ASSERT_NE(map.Find("1_2"), nullptr);
    ASSERT_EQ(map.Find("1_2")->hatchables.size(), 3u);
    Plant* plant = slot->PlantInSlot();
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(plant->Hatchables().empty());
        plant->Hatchables().front()->GetHatched();
        // The third harvest removes the record, so Find returns null then and must not be
        // dereferenced.
        if (i < 2) {
            EXPECT_EQ(map.Find("1_2")->hatchables.size(), static_cast<std::size_t>(2 - i));
        }
    }
    EXPECT_EQ(map.Find("1_2"), nullptr);
    EXPECT_FALSE(slot->IsPlanted());
    // The slot is free at once, while the plant's object goes back to the pool a little later.
    world.Advance(1.2f);
    EXPECT_FALSE(engine::ObjectPool::Get().IsSpawned(plant->gameObject()));
}

TEST_F(PlantAreaTest, RestoringPutsEachRecordIntoTheSlotItsKeyNames) {
    auto& map = Data().user.plantAreaMap[PlantAreaType::Square2].plantMap;
    PlantData carrot;
    carrot.type = PlantType::Carrot;
    carrot.plantTime = engine::DateTime::UtcNow().AddMinutes(-25);
    map["1_1"] = carrot;
    map["9_9"] = carrot;  // out of the bed: skipped, kept
    PlantData pumpkin = carrot;
    pumpkin.type = PlantType::Pumpkin;  // no template: skipped, kept
    map["0_0"] = pumpkin;
    PlantArea* bed = MakeBed(8, 4, PlantAreaType::Square2);
    Start(bed);
    // Key 1_1 in rows of 4 is 1 * 4 + 1 = 5, while 9_9 would be 45, beyond the 8 slots.
    ASSERT_TRUE(bed->slots[5]->IsPlanted());
    EXPECT_EQ(bed->slots[5]->PlantInSlot()->StageIndex(), 1);
    EXPECT_FALSE(bed->slots[0]->IsPlanted());
    EXPECT_EQ(map.size(), 3u);
}

TEST_F(PlantAreaTest, WateringMovesTheSavedTimeBackAndStampsIt) {
    PlantArea* bed = MakeBed(3, 3);
    Start(bed);
    PlantSlot* slot = bed->slots[1].get();
    slot->Plant(PlantTemplate(PlantType::Carrot));
    const engine::DateTime planted = engine::DateTime::UtcNow();
    Minutes(8);
    PlantModel* model = slot->PlantInSlot()->CurrentModel();
    // The first hit opens the watering pass and the second brings the one point the model needs;
    // the frame after them applies the watering.
    model->GetWater(1);
    model->GetWater(1);
    Frame();
    const PlantData* record = Data().user.plantAreaMap[PlantAreaType::Square1].plantMap.Find("0_1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->plantTime, planted.AddMinutes(-5));
    EXPECT_EQ(record->lastWaterTime, engine::DateTime::UtcNow());
    EXPECT_EQ(slot->PlantInSlot()->LastWaterTime(), engine::DateTime::UtcNow());
    Frame();
    EXPECT_EQ(slot->PlantInSlot()->StageIndex(), 1);
}

TEST_F(PlantAreaTest, TheDigHintShowsOnAnEmptySlotForAToolOrABagLookedAt) {
    PlantArea* bed = MakeBed(3, 3);
    Start(bed);
    PlantSlot* slot = bed->slots[1].get();
    auto ask = [slot] {
        bool shown = false;
        slot->ForwardCheckShowCanDig([&shown](bool v) { shown = v; });
        return shown;
    };
    EXPECT_FALSE(ask()) << "empty hands";
    HoldShovel();
    EXPECT_TRUE(ask());
    Dig(slot);
    EXPECT_FALSE(ask()) << "already dug";
    interact->ForceReleaseOnHandItem(true);
    Hold(MakeBag(2));
    PlantSlot* other = bed->slots[2].get();
    // Starting from true shows that the callback really ran with false; ask() would also give
    // false without a call.
    bool shown = true;
    other->ForwardCheckShowCanDig([&shown](bool v) { shown = v; });
    EXPECT_FALSE(shown) << "a bag shows the hint only on the slot looked at";
    FocusOn(other->transform()->position());
    other->ForwardCheckShowCanDig([&shown](bool v) { shown = v; });
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace game
