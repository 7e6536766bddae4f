/*
 * Checks how a plant's age turns into stages, products and prices, on plants with no bed around
 * them. Minutes moves the clock and Frame lets the plant react; a running plant climbs one stage a
 * frame, while SetPlantTime goes straight to the stage the time gives. Watering enters through the
 * current model, which gathers points until the callback given to Init is asked for new times.
 * Product sizes are rolled on reaching the last stage, so the big product chance has to be set
 * before that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/gameplay/interact/interact_items/plant/PlantProductPrice.h"
#include "tests/game/gameplay/interact/plant/PlantTestSupport.h"

namespace game {
namespace {

using plant_testing::PlantFixture;

class PlantGrowthTest : public PlantFixture {};

TEST_F(PlantGrowthTest, StagesFollowTheMinutesSincePlantingAndTheLastRollsProducts) {
    Plant* plant = SpawnPlant();
    std::vector<int> grown;
    plant->onGrow.AddListener(this, [&grown](int stage) { grown.push_back(stage); });
    // Stage 0 takes no time: shown at planting, without a grow event.
    EXPECT_EQ(plant->StageIndex(), 0);
    EXPECT_EQ(ModelName(plant), "Sprout");
    Minutes(9.9);
    Frame();
    EXPECT_EQ(plant->StageIndex(), 0);
    // Grow times add up: stage 1 is due at 10 minutes and stage 2 at 10 + 20 = 30. Reaching the
    // exact minute is enough.
    Minutes(0.1);
    Frame();
    EXPECT_EQ(plant->StageIndex(), 1);
    EXPECT_EQ(ModelName(plant), "Leafy");
    EXPECT_TRUE(plant->Hatchables().empty());
    Minutes(20);
    Frame();
    EXPECT_EQ(plant->StageIndex(), 2);
    EXPECT_EQ(ModelName(plant), "Grown");
    EXPECT_EQ(grown, (std::vector<int>{1, 2}));
    EXPECT_EQ(plant->Hatchables().size(), 3u);
    EXPECT_TRUE(plant->CheckLastStage());
    EXPECT_FALSE(plant->CheckCanBeWater()) << "a grown plant takes no more water";
}

TEST_F(PlantGrowthTest, APlantSeveralStagesBehindCatchesUpOneStageAFrame) {
    Plant* plant = SpawnPlant();
    Minutes(31);
    Frame();
    EXPECT_EQ(plant->StageIndex(), 1);
    Frame();
    EXPECT_EQ(plant->StageIndex(), 2);
}

TEST_F(PlantGrowthTest, RestoringShowsTheStageTheSavedTimeGives) {
    struct Case {
        double minutesAgo;
        int stage;
    };
    for (const Case c : {Case{0, 0}, Case{25, 1}, Case{31, 2}}) {
        Plant* plant = SpawnPlant();
        // No frame is run here: SetPlantTime itself picks the stage, so a plant 31 minutes old is
        // at stage 2 at once.
        plant->SetPlantTime(engine::DateTime::UtcNow().AddMinutes(-c.minutesAgo));
        EXPECT_EQ(plant->StageIndex(), c.stage) << c.minutesAgo << " minutes";
        // Restoring never rolls: the products come from the record (none: rolled now).
        EXPECT_TRUE(plant->Hatchables().empty());
        if (c.stage == 2) {
            plant->SetHatchables({});
            EXPECT_EQ(plant->Hatchables().size(), 3u);
        }
    }
}

TEST_F(PlantGrowthTest, SavedProductsComeBackWithTheirSizes) {
    Plant* plant = SpawnPlant();
    plant->SetPlantTime(engine::DateTime::UtcNow().AddMinutes(-40));
    // The first number of a pair is the harvest point, the second the size. List position and
    // point can differ: entry 1 sits on point 2.
    plant->SetHatchables({{0, 3.0f}, {2, 5.0f}});
    ASSERT_EQ(plant->Hatchables().size(), 2u);
    EXPECT_FLOAT_EQ(plant->Hatchables()[0]->SizeModifier(), 3);
    EXPECT_FLOAT_EQ(plant->Hatchables()[1]->SizeModifier(), 5);
    // Only points 0 and 2 hold a product again.
    PlantModel* model = plant->CurrentModel();
    EXPECT_EQ(model->GetHatchableIndex(plant->Hatchables()[0]), 0);
    EXPECT_EQ(model->GetHatchableIndex(plant->Hatchables()[1]), 2);
}

TEST_F(PlantGrowthTest, AStageZeroWithTimeShowsNothingUntilItsTimeHasPassed) {
    // The template holds its config as const, so changing it takes a cast. The stages are copied,
    // edited and set back before the plant is spawned, because planting already works out the
    // first stage.
    auto* config = const_cast<PlantConfig*>(PlantTemplate(PlantType::Carrot)->config.get());
    auto stages = config->Stages();
    stages[0].growTime = 2;
    config->SetStages(stages);
    Plant* plant = SpawnPlant();
    EXPECT_EQ(plant->StageIndex(), -1);
    EXPECT_EQ(ModelName(plant), "none");
    Minutes(2);
    Frame();
    EXPECT_EQ(plant->StageIndex(), 0);
}

TEST_F(PlantGrowthTest, AZeroTotalGrowTimeWarnsAndIsGrownAtOnce) {
    // A matching line logged earlier would let the search below succeed without a warning from
    // this plant.
    engine::Log::ClearRecent();
    Plant* plant = SpawnPlant(PlantType::Tulip);
    EXPECT_EQ(plant->StageIndex(), 1);
    bool warned = false;
    for (const auto& line : engine::Log::Recent())
        warned = warned || line.text.find("total grow time of 0") != std::string::npos;
    EXPECT_TRUE(warned);
    Frame(3);
    EXPECT_EQ(plant->StageIndex(), 1);
}

TEST_F(PlantGrowthTest, ThePassOpensOnTheFirstHitAndTheNextHitWaters) {
    Plant* plant = SpawnPlant();
    engine::DateTime before = plant->PlantTime();
    int watered = 0;
    PlantData record;
    // This callback stands in for the slot: it gets the minutes to take off, writes the new times
    // to a record and hands that to done, from which the plant takes them over. The record is
    // captured by reference, so it has to outlive the call.
    plant->Init({}, {}, {}, [&](float minutes, std::function<void(PlantData*)> done) {
        ++watered;
        EXPECT_FLOAT_EQ(minutes, 5);
        record.plantTime = before.AddMinutes(-minutes);
        record.lastWaterTime = engine::DateTime::UtcNow();
        done(&record);
    });
    plant->SetPlantTime(before);
    Minutes(8);
    PlantModel* model = plant->CurrentModel();
    model->GetWater(1);
    EXPECT_TRUE(model->IsWateringPassOpen());
    EXPECT_FLOAT_EQ(model->GatheredPoints(), 0) << "the opening hit brings no points";
    Frame();
    EXPECT_EQ(watered, 0);
    model->GetWater(1);
    Frame();
    EXPECT_EQ(watered, 1);
    EXPECT_FALSE(model->IsWateringPassOpen());
    // 8 minutes grown plus 5 taken off: stage 1 on the next frame.
    EXPECT_EQ(plant->PlantTime(), before.AddMinutes(-5));
    Frame();
    EXPECT_EQ(plant->StageIndex(), 1);
    // In cooldown the hit is ignored; once 30 minutes have passed it counts again.
    EXPECT_FALSE(plant->CheckCanBeWater());
    // The step to stage 1 brought a new model, so it is fetched again instead of using the earlier
    // pointer.
    plant->CurrentModel()->GetWater(1);
    EXPECT_FALSE(plant->CurrentModel()->IsWateringPassOpen());
}

TEST_F(PlantGrowthTest, TheCooldownCountsFromTheLastWatering) {
    Plant* plant = SpawnPlant();
    EXPECT_TRUE(plant->CheckCanBeWater()) << "never watered";
    plant->SetLastWaterTime(engine::DateTime::UtcNow());
    EXPECT_FALSE(plant->CheckCanBeWater());
    // The cooldown is 30 minutes and ends on the exact minute: 29.9 is too early, 30 is enough.
    Minutes(29.9);
    EXPECT_FALSE(plant->CheckCanBeWater());
    Minutes(0.1);
    EXPECT_TRUE(plant->CheckCanBeWater());
}

TEST_F(PlantGrowthTest, ThePriceIsWeightTimesSizeTimesPriceRoundedHalfToEven) {
    Plant* carrot = PlantTemplate(PlantType::Carrot);  // weight 0.5, price per weight 5
    struct Case {
        float size;
        int price;
    };
    // One unit of size is worth 0.5 * 5 = 2.5. Size 1 gives 2.5 and rounds to 2, size 3 gives 7.5
    // and rounds to 8, size 5 gives 12.5 and rounds to 12. Rounding halves up would give 3 and 13
    // for sizes 1 and 5.
    for (const Case c : {Case{1, 2}, Case{2, 5}, Case{3, 8}, Case{5, 12}, Case{6, 15}})
        EXPECT_EQ(carrot->GetProductPrice(c.size), c.price) << "size " << c.size;
    EXPECT_EQ(ProductPrice(PlantType::Carrot, 3), 8);
}

TEST_F(PlantGrowthTest, AProductTypeWithoutAPlantSellsForZeroWithAWarning) {
    engine::Log::ClearRecent();
    EXPECT_EQ(ProductPrice(PlantType::Pumpkin, 2), 0);
    // Calling back() on an empty list is undefined, so the test has to stop here first.
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_NE(engine::Log::Recent().back().text.find("Pumpkin"), std::string::npos);
}

TEST_F(PlantGrowthTest, TheBigProductChanceDecidesTheSizes) {
    group->SetBigProductChance(0);
    Plant* small = SpawnPlant();
    Minutes(31);
    Frame(2);
    for (IHatchable* product : small->Hatchables())
        EXPECT_FLOAT_EQ(product->SizeModifier(), 1);
    // The first plant is already at its last stage, so the new chance counts for the plant spawned
    // next.
    group->SetBigProductChance(1);
    Plant* big = SpawnPlant(PlantType::Carrot, {3, 0, 2});
    Minutes(31);
    Frame(2);
    ASSERT_EQ(big->Hatchables().size(), 3u);
    for (IHatchable* product : big->Hatchables()) {
        EXPECT_GE(product->SizeModifier(), 2);
        EXPECT_LE(product->SizeModifier(), 6);
    }
}

}  // namespace
}  // namespace game
