/*
 * Checks the shipped garden assets by loading them from the repository and using them together.
 * One test walks every configured plant kind from prefab to stages, products and seed bag; others
 * play a purchase through digging, growth, harvest and sale, feed products to the running machine,
 * and water a sprout with the hose. The last checks the wiring of the sand pit, tree and sprayer
 * and that the remaining templates load. All share the fixture's game configuration, which SetUp
 * points at the shipped plant group before anything is placed. Growth is driven by jumps of the
 * game clock, followed by a few frames so that the plants can react.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/config/plants/PlantSeedConfig.h"
#include "game/config/sand_digging/SandDiggingConfig.h"
#include "game/gameplay/interact/BasicToggleable.h"
#include "game/gameplay/interact/interact_items/plant/BasicHatchable.h"
#include "game/gameplay/interact/interact_items/plant/HarvestMachine.h"
#include "game/gameplay/interact/interact_items/plant/HarvestPoint.h"
#include "game/gameplay/interact/interact_items/plant/HatchableHelper.h"
#include "game/gameplay/interact/interact_items/plant/PlantHatchProduct.h"
#include "game/gameplay/interact/interact_items/plant/PlantHatchProductHelper.h"
#include "game/gameplay/interact/interact_items/plant/PlantProductPrice.h"
#include "game/gameplay/interact/interact_items/plant/PlantingHelper.h"
#include "game/gameplay/interact/interact_items/plant/stock/PlantStockController.h"
#include "game/gameplay/interact/interact_items/plant/stock/PlantStockSlot.h"
#include "game/gameplay/interact/interact_items/sand_digging/DiggableObject.h"
#include "game/gameplay/interact/interact_items/sand_digging/DiggingController.h"
#include "game/gameplay/interact/interact_items/watering_tree/Tree.h"
#include "game/gameplay/interact/interact_items/watering_tree/WaterSprayer.h"
#include "game/gameplay/misc/watering/WateringTriggerer.h"
#include "tests/game/gameplay/interact/plant/PlantTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using plant_testing::PlantFixture;

// The shipped garden: the configured plants, seeds and the templates that carry them.
class GardenTemplatesTest : public PlantFixture {
protected:
    // The base SetUp runs first because it provides the world and the game configuration changed
    // here. Swapping in the shipped plant group makes plants and prices come from the real assets.
    void SetUp() override {
        PlantFixture::SetUp();
        // Names layer 11 so that templates which refer to a layer called "Sand" can find it.
        world.SetLayerName(11, "Sand");
        shipped = Load<PlantConfigGroup>("config/plants/PlantConfigGroup.json");
        gameCfg->plantConfigGroup = shipped;
    }
    PlantConfigGroup* shipped = nullptr;
};

TEST_F(GardenTemplatesTest, EveryKindHasAPlantWhoseLastStageBearsItsOwnProducts) {
    // Walks the enum values 1 to 7 and leaves out 0. A new plant kind with value 8 would not be
    // covered until this bound is raised.
    for (int value = 1; value <= 7; ++value) {
        const auto kind = static_cast<PlantType>(value);
        // Adds the kind's name to any failure inside this pass of the loop, which would otherwise
        // not show which plant broke.
        SCOPED_TRACE(std::string(engine::NameOf(kind)));
        GameObject* prefab = nullptr;
        ASSERT_TRUE(shipped->TryGetPlantPrefab(kind, prefab));
        auto* plant = prefab->GetComponent<Plant>();
        ASSERT_NE(plant, nullptr);
        ASSERT_EQ(plant->Type(), kind);
        // With at least two stages the last one, which bears the products, differs from the stage
        // first planted.
        ASSERT_GE(plant->StageCount(), 2);
        EXPECT_GT(plant->config->GetTotalGrowTime(), 0);
        const auto& stages = plant->config->Stages();
        for (const auto& stage : stages)
            ASSERT_NE(stage.model->GetComponent<PlantModel>(), nullptr);
        auto* helper = stages.back().model->GetComponent<HatchableHelper>();
        ASSERT_NE(helper, nullptr);
        // Each of the three points bears one product; the harvest tests below count on a grown
        // plant starting with three.
        ASSERT_EQ(helper->samplePoints.size(), 3u);
        for (const auto& point : helper->samplePoints) {
            auto* product = point->ProductPrefab()->GetComponent<BasicHatchable>();
            ASSERT_NE(product, nullptr);
            EXPECT_EQ(product->plantType, kind);
        }
        // The last stage names two products: the one growing on the plant, checked above, and the
        // loose one that ends up in the hand. Both must be of the plant's own kind, or a harvest
        // would turn one vegetable into another.
        auto* loose = stages.back().model->GetComponent<PlantHatchProductHelper>();
        ASSERT_NE(loose, nullptr);
        EXPECT_EQ(loose->productPrefab->GetComponent<PlantHatchProduct>()->plantType, kind);
        EXPECT_GT(plant->GetProductPrice(1), 0);

        PlantSeedConfig* seed = nullptr;
        ASSERT_TRUE(shipped->TryGetSeedConfig(kind, seed));
        GameObject* bag = seed->BagPrefab().get();
        ASSERT_NE(bag, nullptr);
        ASSERT_NE(bag->GetComponent<PlantSeedBag>(), nullptr);
        auto* sows = bag->GetComponent<PlantingHelper>();
        ASSERT_NE(sows, nullptr);
        // The bag must sow the kind it is listed under in the configuration, since buying and
        // planting find the plant through the bag.
        EXPECT_EQ(sows->PlantPrefab()->Type(), kind);
        // An empty call list would mean that planting from this bag triggers nothing afterwards.
        EXPECT_FALSE(sows->onCompletePlanting.calls().empty());
    }
}

// Follows one seed bag through the whole loop, and each stage needs the one before: the bag must
// be bought before it is held, the slot dug before it is planted, and the plant fully grown before
// a product can be pulled.
TEST_F(GardenTemplatesTest, ABoughtBagIsDugInGrownHarvestedAndSold) {
    Data().user.money = 500;
    GameObject* shelfGo = Place("templates/plant/SeedShelf.json", {0, 0, 3}, 180);
    GameObject* bedGo = Place("templates/plant/GardenBed.json", {0, 0, 1.5f});
    GameObject* machineGo = Place("templates/plant/HarvestMachine.json", {1, 0, 1});
    GameObject* shovelGo = Place("templates/plant/Shovel.json", {-1, 0.1f, 1});
    ASSERT_TRUE(shelfGo && bedGo && machineGo && shovelGo);
    // Lets the placed templates run two frames before their slots are read.
    Frame(2);
    auto* shelf = shelfGo->GetComponent<PlantStockController>();
    ASSERT_EQ(shelf->slots.size(), 7u);
    auto* bed = bedGo->GetComponent<PlantArea>();
    ASSERT_EQ(bed->slots.size(), 6u);
    EXPECT_EQ(bed->type, PlantAreaType::Square1);
    // A carrot bag bought off the shelf (the restock may leave a slot empty: find one).
    PlantSeedBag* bag = nullptr;
    for (const auto& slot : shelf->slots) {
        // The cast gives null for an empty slot as well as for stock of another type, so both are
        // passed over. A bag with no seeds left is skipped too.
        auto* b = dynamic_cast<PlantSeedBag*>(slot->Stockable());
        if (b && b->SeedCount() > 0) {
            bag = b;
            break;
        }
    }
    ASSERT_NE(bag, nullptr);
    // Whichever kind the shelf offered first is kept here, and the plant and the harvested product
    // are compared with it later.
    const PlantType kind = bag->PlantType();
    // Using a bag that is still on the shelf buys it, and the lifted stock lock is the sign that
    // the purchase went through. The 500 set at the start pays for it.
    bag->Interact(data);
    ASSERT_FALSE(bag->IsStockLock());
    PlantSlot* slot = bed->slots[0].get();
    Hold(shovelGo->GetComponent<Shovel>());
    Dig(slot);
    ASSERT_TRUE(slot->IsDigged());
    // The shovel has to leave her hand before the bag can be held, and the bag likewise before the
    // harvest below.
    interact->ForceReleaseOnHandItem(false);
    Hold(bag);
    slot->Interact(data);
    ASSERT_TRUE(slot->IsPlanted());
    EXPECT_EQ(slot->PlantInSlot()->Type(), kind);
    // Jumps 1440 game minutes, a full day, which must be enough for every kind the shelf can offer
    // to reach its last stage.
    Minutes(24 * 60);
    Frame(4);
    Plant* plant = slot->PlantInSlot();
    ASSERT_TRUE(plant->CheckLastStage());
    // Pull a product by hand: a loose one of the same size lands in the hand.
    interact->ForceReleaseOnHandItem(false);
    auto* product = dynamic_cast<BasicHatchable*>(plant->Hatchables().front());
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(product->CanInteract(data));
    product->Interact(data);
    // Using the product starts the pull, and this call carries it through, after which the loose
    // product is in her hand.
    interact->HandleHarvest();
    auto* loose = dynamic_cast<PlantHatchProduct*>(data->CarryingItem());
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->plantType, kind);
    // One of three products is gone, from the plant and also from the area's saved data, where the
    // first slot is stored under the key "0_0". If the two counts differed, a reload would bring
    // back a picked product or lose one.
    EXPECT_EQ(plant->Hatchables().size(), 2u);
    EXPECT_EQ(bed->AreaData()->plantMap.Find("0_0")->hatchables.size(), 2u);
    // Into the machine: paid through the coin flight, the earn sound played, the sale told.
    int sales = 0;
    machineGo->GetComponent<HarvestMachine>()->onHarvested.AddListener(this, [&sales] { ++sales; });
    bool shows = false;
    // The answer arrives through the callback and is read on the next line, so it has to be given
    // before the call returns.
    machineGo->GetComponent<HarvestMachine>()->ForwardCheckShowVegetable(
        [&shows](bool v) { shows = v; });
    EXPECT_TRUE(shows);
    machineGo->GetComponent<HarvestMachine>()->Interact(data);
    // The hand is empty at once, while the sale itself is checked only after the half second that
    // follows.
    EXPECT_TRUE(data->IsNotCarryingItem());
    world.Advance(0.5f);
    // Products come from the object pool, so a sold one is recognised by no longer being spawned.
    EXPECT_FALSE(engine::ObjectPool::Get().IsSpawned(loose->gameObject())) << "sold";
    EXPECT_EQ(sales, 1);
}

// Sucked in, a product is paid at once and the sale told, once, however often the nozzle meets it.
TEST_F(GardenTemplatesTest, AProductSuckedInIsPaidOnceAndTheSaleTold) {
    // Starting from zero means that any money at the end must have come from this sale.
    Data().user.money = 0;
    GameObject* machineGo = Place("templates/plant/HarvestMachine.json", {0, 0, 1});
    GameObject* productGo = Place("templates/plant/products/CarrotLoose.json", {3, 0.3f, 3});
    ASSERT_TRUE(machineGo && productGo);
    Frame(2);
    auto* machine = machineGo->GetComponent<HarvestMachine>();
    int sales = 0;
    machine->onHarvested.AddListener(this, [&sales] { ++sales; });
    // The machine is switched on before it is fed and off again at the end. The product lies well
    // away from it and is handed to Harvest directly, so the test does not depend on the nozzle's
    // reach.
    machine->Toggle();
    machine->Harvest(productGo);
    machine->Harvest(productGo);  // already on its way: not counted twice
    // Gives the product time to travel into the machine before the sale is counted.
    Frame(90);
    EXPECT_EQ(sales, 1);
    EXPECT_GT(Data().user.money, 0);
    machine->Toggle();
}

// Switched on, the machine sucks a grown plant's products off it one after another: each is paid
// at once with the fading notice, and the plant left bare disappears and frees its slot.
TEST_F(GardenTemplatesTest, APlantWhoseProductsAreAllSuckedInDisappears) {
    Data().user.money = 0;
    GameObject* bedGo = Place("templates/plant/GardenBed.json", {0, 0, 2});
    GameObject* machineGo = Place("templates/plant/HarvestMachine.json", {1.5f, 0, 1});
    ASSERT_TRUE(bedGo && machineGo);
    Frame(2);
    PlantSlot* slot = bedGo->GetComponent<PlantArea>()->slots[0].get();
    GameObject* carrot = nullptr;
    ASSERT_TRUE(shipped->TryGetPlantPrefab(PlantType::Carrot, carrot));
    // Plants the prefab straight into the slot, skipping the digging and the seed bag that the
    // purchase test already covers.
    slot->Plant(carrot->GetComponent<Plant>());
    Minutes(24 * 60);
    Frame(4);
    Plant* plant = slot->PlantInSlot();
    ASSERT_TRUE(plant && plant->CheckLastStage());
    // The products are copied out and their prices added up beforehand, because the plant's own
    // list shrinks with each harvest and could not be walked safely while that happens.
    std::vector<GameObject*> products;
    int expected = 0;
    for (IHatchable* product : plant->Hatchables()) {
        products.push_back(product->Context());
        // Each product has its own size, so the expected total is the sum of three separate prices
        // and not three times one price.
        expected += ProductPrice(PlantType::Carrot, product->SizeModifier());
    }
    ASSERT_EQ(products.size(), 3u);
    std::vector<int> notices;
    hub->OnShowEarnMoneyFadeNoti.Add(this, [&notices](int price) { notices.push_back(price); });
    auto* machine = machineGo->GetComponent<HarvestMachine>();
    machine->Toggle();
    for (GameObject* product : products) {
        machine->Harvest(product);
        // Waits for each product to be taken in before the next is offered, so they are sold one
        // after another.
        Frame(90);
    }
    EXPECT_EQ(notices.size(), 3u);
    EXPECT_EQ(Data().user.money, expected) << "credited at once, with no coin flight";
    EXPECT_FALSE(slot->IsPlanted());
    // The slot's saved entry goes with the plant; otherwise the bare plant would return on
    // loading.
    EXPECT_EQ(bedGo->GetComponent<PlantArea>()->AreaData()->plantMap.Find("0_0"), nullptr);
    // The slot is free at once, but the plant's object may take a little longer to disappear, so
    // its return to the pool is checked after a further 1.2 s.
    world.Advance(1.2f);
    EXPECT_FALSE(engine::ObjectPool::Get().IsSpawned(plant->gameObject()));
    machine->Toggle();
    // The listener writes to a local vector, so it is removed before that vector goes out of
    // scope.
    hub->OnShowEarnMoneyFadeNoti.Remove(this);
}

TEST_F(GardenTemplatesTest, TheHoseWatersWhatStandsInItsSpray) {
    GameObject* bedGo = Place("templates/plant/GardenBed.json", {0, 0, 2});
    GameObject* hoseGo = Place("templates/plant/GardenHose.json", {0, 0, 0.4f});
    Frame(2);
    // The second slot is used here, placed so that the spray from the hose reaches it.
    PlantSlot* slot = bedGo->GetComponent<PlantArea>()->slots[1].get();
    GameObject* carrot = nullptr;
    ASSERT_TRUE(shipped->TryGetPlantPrefab(PlantType::Carrot, carrot));
    slot->Plant(carrot->GetComponent<Plant>());
    Minutes(2.5);  // the sprout shows
    Frame();
    ASSERT_NE(slot->PlantInSlot()->CurrentModel(), nullptr);
    auto* tap = hoseGo->GetComponent<BasicToggleable>();
    ASSERT_NE(tap, nullptr);
    tap->Toggle();
    // A few frames let the spray reach the plant. The minimum date means that no watering has been
    // recorded, so any other value shows that the water arrived.
    Frame(5);
    EXPECT_NE(slot->PlantInSlot()->LastWaterTime(), engine::DateTime::MinValue()) << "watered";
    tap->Toggle();
}

TEST_F(GardenTemplatesTest, TheOtherGardenTemplatesAreWired) {
    GameObject* pit = Place("templates/sand_digging/SandPit.json", {0, 0, 10});
    ASSERT_NE(pit, nullptr);
    auto* digging = pit->GetComponent<DiggingController>();
    ASSERT_NE(digging, nullptr);
    EXPECT_EQ(digging->diggingPoints.size(), 12u);
    ASSERT_TRUE(digging->digInput && digging->digInput->action());
    auto* config = Load<SandDiggingConfig>("config/sand_digging/SandDiggingConfig.json");
    ASSERT_NE(config, nullptr);
    EXPECT_NE(config->GetPrefab<DiggableObject>("Money"), nullptr);
    EXPECT_NE(config->GetPrefab<DiggableObject>("Energy"), nullptr);
    // Toys lie buried too, each found by its own id.
    ASSERT_GE(config->diggableObjectPrefabs.size(), 1u);
    // Looks each toy up by id and also requires the toy component, so an id that led to a money or
    // energy prefab would fail.
    for (const char* toy : {"RubberDuck", "ToyRobot"}) {
        GameObject* prefab = config->GetPrefab<DiggableObject>(toy);
        ASSERT_NE(prefab, nullptr) << toy;
        EXPECT_NE(prefab->GetComponent<DiggableToy>(), nullptr) << toy;
    }
    EXPECT_TRUE(digging->digEvent) << "a quest hears each dig";
    // The toys, money and energy to be buried may not outnumber the digging points. With 12
    // points, counts of 5, 4 and 3 would just fit, and one more would fail. The cast keeps the
    // comparison between signed numbers.
    EXPECT_GE(static_cast<int>(digging->diggingPoints.size()),
              config->toySpawnCount + config->moneySpawnCount + config->energySpawnCount);
    EXPECT_TRUE(digging->digger && digging->terrain);
    GameObject* tree = Place("templates/watering_tree/Tree.json", {5, 0, 5});
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(tree->GetComponent<Tree>()->indicator.get(), nullptr);
    GameObject* sprayer = Place("templates/watering_tree/WaterSprayer.json", {4, 0.1f, 4});
    ASSERT_NE(sprayer, nullptr);
    // The sprayer gets one frame to settle into its idle state before its water is checked.
    Frame();
    EXPECT_FALSE(sprayer->GetComponent<WaterSprayer>()->waterSource->activeSelf())
        << "no water while it lies on the lawn";
    // These templates only need to load and be placed; the path in the message tells which one
    // failed.
    for (const char* path :
         {"templates/plant/SoilGround.json", "templates/watering_tree/TreeWateringArea.json",
          "templates/sand_digging/SandDigger.json", "templates/sand_digging/DiggableMoney.json",
          "templates/sand_digging/DiggableEnergy.json"})
        EXPECT_NE(Place(path, {8, 0, 8}), nullptr) << path;
}

}  // namespace
}  // namespace game
