// The garden's test plot: the interaction fixture's player, a game manager with its saved tree,
// a plant group of test plants (stages of 0, 10 and 20 minutes, three products on the last
// stage), a seed kind per plant with its bag, and the shipped notice.
#pragma once

#include <string>

#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/gameplay/interact/interact_items/plant/Plant.h"
#include "game/gameplay/interact/interact_items/plant/PlantArea.h"
#include "game/gameplay/interact/interact_items/plant/PlantModel.h"
#include "game/gameplay/interact/interact_items/plant/PlantSlot.h"
#include "game/gameplay/interact/interact_items/plant/Shovel.h"
#include "game/gameplay/interact/interact_items/plant/stock/PlantSeedBag.h"
#include "game/gameplay/misc/AutoEndHelper.h"
#include "game/gameplay/misc/DigHoleHelper.h"
#include "game/ui/popups/PopupNotification.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"
#include "tests/game/ui/UiFixture.h"

namespace game::plant_testing {

using engine::GameObject;
using engine::Vector3;

// The tests' expected numbers come from here. growTime counts from the stage before, so a carrot
// reaches its stages at 0, 10 and 30 minutes, while the tulip's times add up to 0. A carrot is
// worth 0.5 * 5 = 2.5 per unit of size, which produces halves for the rounding test. NoStockChance
// 0 and 1 settle that carrots are in stock and tulips are not. Pumpkin is in neither map, which
// the tests for a kind without a template rely on.
inline constexpr const char* kPlants = R"({"assets": [
    {"id": "carrot", "type": "PlantConfig", "Type": "Carrot", "WeightPerProduct": 0.5,
     "PricePerWeight": 5,
     "Stages": [{"model": {"template": "templates/test/Sprout.json"}, "growTime": 0},
                {"model": {"template": "templates/test/Leafy.json"}, "growTime": 10},
                {"model": {"template": "templates/test/Grown.json"}, "growTime": 20}]},
    {"id": "instant", "type": "PlantConfig", "Type": "Tulip", "WeightPerProduct": 1,
     "PricePerWeight": 1,
     "Stages": [{"model": {"template": "templates/test/Sprout.json"}, "growTime": 0},
                {"model": {"template": "templates/test/Grown.json"}, "growTime": 0}]},
    {"id": "carrotSeed", "type": "PlantSeedConfig", "PlantType": "Carrot",
     "BagPrefab": {"template": "templates/test/CarrotBag.json"}, "CostPerSeed": 5,
     "MaxSeedPerBag": 3, "NoStockChance": 0},
    {"id": "tulipSeed", "type": "PlantSeedConfig", "PlantType": "Tulip",
     "BagPrefab": {"template": "templates/test/CarrotBag.json"}, "CostPerSeed": 2,
     "MaxSeedPerBag": 1, "NoStockChance": 1},
    {"id": "group", "type": "PlantConfigGroup", "BigProductChance": 0, "WaterGrowTimeReduce": 5,
     "WaterCooldownTime": 30, "RestockInterval": 60,
     "plantPrefabMap": {"Carrot": {"template": "templates/test/Carrot.json"},
                        "Tulip": {"template": "templates/test/Tulip.json"}},
     "plantSeedMap": {"Carrot": {"asset": "#carrotSeed"}, "Tulip": {"asset": "#tulipSeed"}},
     "AvailableStockSeeds": [{"asset": "#carrotSeed"}, {"asset": "#tulipSeed"}]}]})";

// Finds its config by path and fragment, and kPlants names this template's path in turn. Both have
// to match the paths under which SetUp adds the files.
inline constexpr const char* kCarrot = R"({"objects": [{"id": "plant", "name": "Carrot",
    "components": [{"type": "Plant", "config": {"asset": "config/TestPlants.json#carrot"},
                    "modelRoot": {"ref": "root"}}],
    "children": [{"id": "root", "name": "ModelRoot"}]}]})";
inline constexpr const char* kTulip = R"({"objects": [{"id": "plant", "name": "Tulip",
    "components": [{"type": "Plant", "config": {"asset": "config/TestPlants.json#instant"}}]}]})";
// With a threshold of 1, one hit in an open pass is enough to water. ModelName returns the
// object's name, so the stage models need different names for tests to tell them apart.
inline constexpr const char* kSprout = R"({"objects": [{"id": "m", "name": "Sprout",
    "components": [{"type": "PlantModel", "getWateredThreshold": 1}]}]})";
inline constexpr const char* kLeafy = R"({"objects": [{"id": "m", "name": "Leafy",
    "components": [{"type": "PlantModel", "getWateredThreshold": 1}]}]})";
// The last stage: three harvest points, each product spawned when the stage is reached.
inline constexpr const char* kGrown = R"({"objects": [{"id": "m", "name": "Grown",
    "components": [
      {"type": "PlantModel", "getWateredThreshold": 1, "hatchableHelper": {"ref": "m"},
       "onGrow": [{"target": "m", "call": "SpawnAll"}]},
      {"type": "HatchableHelper",
       "samplePoints": [{"ref": "p0"}, {"ref": "p1"}, {"ref": "p2"}],
       "onPick": [{"target": "m", "call": "CollectPlantHatchProduct"}],
       "onHatch": [{"target": "m", "call": "HandleHatchObject"}]},
      {"type": "PlantHatchProductHelper",
       "productPrefab": {"template": "templates/test/LooseCarrot.json"}}],
    "children": [
      {"id": "p0", "name": "Point0", "position": [0, 0.3, 0.3],
       "components": [{"type": "HarvestPoint",
                       "productPrefab": {"template": "templates/test/Product.json"}}]},
      {"id": "p1", "name": "Point1", "position": [0.3, 0.3, 0],
       "components": [{"type": "HarvestPoint",
                       "productPrefab": {"template": "templates/test/Product.json"}}]},
      {"id": "p2", "name": "Point2", "position": [-0.3, 0.3, 0],
       "components": [{"type": "HarvestPoint",
                       "productPrefab": {"template": "templates/test/Product.json"}}]}]}]})";
// The product on the plant has a collider but no Rigidbody, unlike kLoose. The three harvest
// points of kGrown share this template.
inline constexpr const char* kProduct = R"({"objects": [{"id": "p", "name": "CarrotOnPlant",
    "layer": "Interactable",
    "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.2]},
                   {"type": "BasicHatchable", "plantType": "Carrot",
                    "harvestCollider": {"ref": "p"}, "rootScale": {"ref": "p"}}]}]})";
inline constexpr const char* kLoose = R"({"objects": [{"id": "p", "name": "LooseCarrot",
    "layer": "Interactable",
    "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}, {"type": "Rigidbody"},
                   {"type": "PhysicAgent"},
                   {"type": "PlantHatchProduct", "plantType": "Carrot",
                    "PhysicAgent": {"ref": "p"}, "rootScale": {"ref": "p"}}]}]})";
// Both seed kinds in kPlants use this bag, though its PlantingHelper plants a carrot.
// onCompletePlanting leads back to HandleCompletePlanting on the bag, the call that uses up one
// seed.
inline constexpr const char* kBag = R"({"objects": [{"id": "b", "name": "CarrotBag",
    "layer": "Interactable",
    "components": [{"type": "BoxCollider", "size": [0.2, 0.25, 0.1]}, {"type": "Rigidbody"},
                   {"type": "PhysicAgent"},
                   {"type": "PlantSeedBag", "PhysicAgent": {"ref": "b"}},
                   {"type": "PlantingHelper",
                    "PlantPrefab": {"template": "templates/test/Carrot.json"},
                    "onCompletePlanting": [{"target": "b", "call": "HandleCompletePlanting"}]}]}]})";

// Builds the garden from the templates above and offers the steps the tests are made of. The
// helpers work on world, interact and data from the base fixture and on group and gm, which are
// null until SetUp has run. Time and frames are moved separately: Minutes changes the clock and
// runs no frame.
class PlantFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        auto& content = world.content();
        // The files go in before the group is loaded, because its assets refer to the templates by
        // path.
        content.AddFile("config/TestPlants.json", kPlants);
        content.AddFile("templates/test/Carrot.json", kCarrot);
        content.AddFile("templates/test/Tulip.json", kTulip);
        content.AddFile("templates/test/Sprout.json", kSprout);
        content.AddFile("templates/test/Leafy.json", kLeafy);
        content.AddFile("templates/test/Grown.json", kGrown);
        content.AddFile("templates/test/Product.json", kProduct);
        content.AddFile("templates/test/LooseCarrot.json", kLoose);
        content.AddFile("templates/test/CarrotBag.json", kBag);
        group = Load<PlantConfigGroup>("config/TestPlants.json#group");
        // The game config gets the same group object, so a setter called on group in the middle of
        // a test changes what the running game reads.
        gameCfg->plantConfigGroup = group;
        MakePlayer();
        gm = MakeGameManager();
        std::string error;
        const auto notice = world.content().ReadText("ui/popup/Notification.json", &error);
        // A fatal failure here ends SetUp and googletest skips the test body, so *notice is not
        // read when the file can't be loaded.
        ASSERT_TRUE(notice.has_value()) << error;
        testing::MakeGui(world, {{"ui/popup/Notification.json", *notice}});
    }

    // The plant template of a kind from the test group.
    Plant* PlantTemplate(PlantType type) {
        // Stays null if the lookup fails. EXPECT is used because ASSERT can't return from a
        // function that has a result.
        GameObject* prefab = nullptr;
        EXPECT_TRUE(group->TryGetPlantPrefab(type, prefab));
        return prefab ? prefab->GetComponent<Plant>() : nullptr;
    }
    // A loose plant planted now at `position`, with no slot around it.
    Plant* SpawnPlant(PlantType type = PlantType::Carrot, Vector3 position = {0, 0, 2}) {
        // The kind has to be one with a template in the group, Carrot or Tulip, as the template is
        // used directly.
        GameObject* go = engine::ObjectPool::Get().Spawn(
            PlantTemplate(type)->gameObject(), position, engine::QuaternionMath::identity());
        auto* plant = go->GetComponent<Plant>();
        // With empty callbacks the plant has no owner to report to. The time is set after Init,
        // and setting it already shows a first stage that has no grow time.
        plant->Init({}, {}, {}, {});
        plant->SetPlantTime(engine::DateTime::UtcNow());
        return plant;
    }
    void Minutes(double minutes) { world.clock().Advance(engine::TimeSpan::FromMinutes(minutes)); }
    std::string ModelName(Plant* plant) {
        PlantModel* model = plant->CurrentModel();
        return model ? model->gameObject()->name() : std::string("none");
    }
    std::string Notice() {
        auto* notice = dynamic_cast<PopupNotification*>(
            GUIManager::Instance()->GetPanel(UiPanelType::PopupNotification));
        // A missing panel, a hidden one and one without a text field give the same empty string.
        // The pointer is tested first because the other checks read through it.
        if (!notice || !notice->gameObject()->activeInHierarchy() || !notice->txtMessage) return "";
        return notice->txtMessage->text();
    }
    // Gives a reference to the live data, so what a test writes here is what the game works with.
    GameData& Data() { return gm->data; }

    // A bed of `count` slots, `width` a row, 1 m apart along x in front of the player, each
    // with its hole spawner (holes end only on demand). Not started yet.
    PlantArea* MakeBed(int count, int width, PlantAreaType type = PlantAreaType::Square1) {
        GameObject* hole = GameObject::Create("HoleTemplate");
        hole->SetActive(false);
        GameObject* bedGo = GameObject::Create("Bed");
        // The bed stays inactive while it is wired, so that it starts up in Start, with slots,
        // type and dimension in place.
        bedGo->SetActive(false);
        auto* bed = bedGo->AddComponent<PlantArea>();
        bed->type = type;
        // Rows are rounded up: 8 slots of 4 give (8 + 3) / 4 = 2 rows, 7 slots of 3 give 9 / 3 =
        // 3. The width must be above 0 here; the test that wants 0 sets dimension.x afterwards.
        bed->dimension = {width, (count + width - 1) / width};
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Slot" + std::to_string(i), bedGo);
            go->SetLayer(interact_testing::kInteractableLayer);
            // Slot 0 lies at x = -1, slot 1 at 0, slot 2 at 1. The slots form one line whatever
            // the width is; rows exist in the index arithmetic alone.
            go->transform()->SetPosition({static_cast<float>(i) - 1, 0.1f, 2});
            go->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.2f, 0.6f});
            auto* slot = go->AddComponent<PlantSlot>();
            auto* digger = go->AddComponent<DigHoleHelper>();
            digger->holePool = {hole};
            // The listeners hold a Ref and test it, so an event that comes after the slot is gone
            // does nothing.
            engine::Ref<PlantSlot> s(slot);
            digger->onDig2.AddListener(this, [s](GameObject* h) {
                if (s) s->HandleDig(h);
            });
            digger->onDiggedEnd.AddListener(this, [s](GameObject*) {
                if (s) s->HandleDiggedEnd();
            });
            slot->digHole = digger;
            // The position in this list is the index from which a slot's key is made, so the order
            // of adding matters.
            bed->slots.push_back(slot);
        }
        return bed;
    }
    void Start(PlantArea* bed) {
        bed->gameObject()->SetActive(true);
        // This frame lets the bed start up and restore its plants, so saved records have to be in
        // place before Start is called.
        Frame();
    }
    template <class T>
    T* Hold(T* item) {
        interact->ForceHoldItem(item, true);
        return item;
    }
    Shovel* HoldShovel() { return Hold(MakeItem<Shovel>("Shovel", {0, 0.1f, 0.5f})); }
    PlantSeedBag* MakeBag(int seeds) {
        auto loaded = world.content().LoadTemplate("templates/test/CarrotBag.json");
        EXPECT_TRUE(loaded.ok());
        GameObject* go = engine::Instantiate(loaded.value, {0, 0.1f, 0.6f},
                                             engine::QuaternionMath::identity(), nullptr);
        auto* bag = go->GetComponent<PlantSeedBag>();
        bag->SetSeedCount(seeds);
        bag->SetPlantType(PlantType::Carrot);
        return bag;
    }
    // Digs the slot with the shovel in hand and lets the animation run out.
    void Dig(PlantSlot* slot) {
        // The interaction starts the dig, and the slot learns of the hole when onDig2 calls
        // HandleDig. Checks on the dug slot therefore belong after the frames below.
        slot->Interact(data);
        Frame(90);
    }

    PlantConfigGroup* group = nullptr;
    GameManager* gm = nullptr;
};

}  // namespace game::plant_testing
