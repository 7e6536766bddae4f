/*
 * Checks that the feature tables for plants, pets, the shop, the sand pit and chat load from JSON
 * and answer their lookups. A test writes configuration files, and component templates where it
 * needs them, into the test world's content, loads an asset by path or by path#id, and then
 * queries it. Prices and buried objects are looked up through a component type given as a template
 * argument, so two small components defined here take that role. What a failed lookup leaves
 * behind differs between the tables and is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/TestWorld.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/config/ChatConfig.h"
#include "game/config/interactable_items/PickableItemConfig.h"
#include "game/config/pet/PetConfigGroup.h"
#include "game/config/plants/PlantConfig.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/config/plants/PlantSeedConfig.h"
#include "game/config/sand_digging/SandDiggingConfig.h"
#include "game/config/shop/ShopConfigGroup.h"
#include "game/config/shop/ShopInteractableItemConfig.h"
#include "game/config/shop/ShopPetItemConfig.h"

namespace game {
namespace {

// Stand-ins for the components the templates carry.
class ConfigTestPlant : public engine::Behaviour {
public:
    int pricePerSize = 0;
    // The cast drops any fraction, so 7 per size at 3.0 gives 21 and at 1.5 would give 10.
    int GetProductPrice(float sizeModifier) const {
        return static_cast<int>(static_cast<float>(pricePerSize) * sizeModifier);
    }
    // The key here is the one the template JSON uses to fill the field.
    void Reflect(engine::Fields& f) override { f("pricePerSize", pricePerSize); }
};
LUMORA_REGISTER_COMPONENT(ConfigTestPlant);

// The sand pit test searches its templates by the id this component carries.
class ConfigTestToy : public engine::Behaviour {
public:
    std::string id;
    const std::string& Id() const { return id; }
    void Reflect(engine::Fields& f) override { f("id", id); }
};
LUMORA_REGISTER_COMPONENT(ConfigTestToy);

class FeatureTablesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // Reports a failed load but still returns, because a fatal assertion cannot be used in a
    // function with a return value. Callers do not own the pointer and check it before use.
    template <class T>
    T* Load(const std::string& reference) {
        auto loaded = world.content().Load<T>(reference);
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        return loaded.value.get();
    }
    // Writes a template with a single object. An empty components string gives a bare object,
    // enough where only the template's existence matters.
    void Template(const std::string& path, const std::string& components) {
        world.content().AddFile(
            path, R"({"objects": [{"name": "T", "components": [)" + components + "]}]}");
    }

    engine::testing::TestWorld world;
};

TEST_F(FeatureTablesTest, APlantsGrowTimeIsTheSumOfItsStages) {
    world.content().AddFile("config/Plants.json", R"({"assets": [
        {"id": "tomato", "type": "PlantConfig", "Type": "Tomato", "WeightPerProduct": 0.5,
         "Stages": [{"growTime": 30}, {"growTime": 60}, {"growTime": 90}]},
        {"id": "bare", "type": "PlantConfig"}]})");
    PlantConfig* tomato = Load<PlantConfig>("config/Plants.json#tomato");
    PlantConfig* bare = Load<PlantConfig>("config/Plants.json#bare");
    ASSERT_TRUE(tomato && bare);
    EXPECT_EQ(tomato->Type(), PlantType::Tomato);
    EXPECT_FLOAT_EQ(tomato->GetTotalGrowTime(), 180.0f);
    // A plant without stages has an empty sum, not an error.
    EXPECT_EQ(bare->GetTotalGrowTime(), 0.0f);
    EXPECT_EQ(bare->Type(), PlantType::None);
}

TEST_F(FeatureTablesTest, ThePlantGroupFindsTemplatesSeedsAndPrices) {
    Template("templates/Carrot.json", R"({"type": "ConfigTestPlant", "pricePerSize": 7})");
    Template("templates/CarrotBag.json", "");
    world.content().AddFile("config/Garden.json", R"({"assets": [
        {"id": "carrotSeed", "type": "PlantSeedConfig", "PlantType": "Carrot", "CostPerSeed": 3,
         "MaxSeedPerBag": 5, "BagPrefab": {"template": "templates/CarrotBag.json"}},
        {"id": "group", "type": "PlantConfigGroup", "BigProductChance": 0.2, "WaterCooldownTime": 30,
         "plantPrefabMap": {"Carrot": {"template": "templates/Carrot.json"}},
         "plantSeedMap": {"Carrot": {"asset": "#carrotSeed"}},
         "AvailableStockSeeds": [{"asset": "#carrotSeed"}]}]})");
    PlantConfigGroup* group = Load<PlantConfigGroup>("config/Garden.json#group");
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->BigProductChance(), 0.2f);
    EXPECT_FLOAT_EQ(group->WaterCooldownTime(), 30.0f);
    // Left out of the JSON, so the default is read.
    EXPECT_EQ(group->WaterGrowTimeReduce(), 0.0f);

    engine::GameObject* prefab = nullptr;
    EXPECT_TRUE(group->TryGetPlantPrefab(PlantType::Carrot, prefab));
    ASSERT_NE(prefab, nullptr);
    // prefab still holds the carrot from the lookup before. A miss must overwrite it with null, so
    // a caller that ignores the result does not go on with the wrong plant. The seed lookup below
    // follows the same rule.
    EXPECT_FALSE(group->TryGetPlantPrefab(PlantType::Rose, prefab));
    EXPECT_EQ(prefab, nullptr);

    PlantSeedConfig* seed = nullptr;
    ASSERT_TRUE(group->TryGetSeedConfig(PlantType::Carrot, seed));
    EXPECT_EQ(seed->CostPerSeed(), 3);
    EXPECT_EQ(seed->MaxSeedPerBag(), 5);
    EXPECT_TRUE(seed->BagPrefab());
    EXPECT_FALSE(group->TryGetSeedConfig(PlantType::Tulip, seed));
    EXPECT_EQ(seed, nullptr);
    ASSERT_EQ(group->AvailableStockSeeds().size(), 1u);

    // 7 per size times 3.0 is 21. Pumpkin has no template in the map, so its price is 0.
    EXPECT_EQ(group->GetProductPrice<ConfigTestPlant>(PlantType::Carrot, 3.0f), 21);
    EXPECT_EQ(group->GetProductPrice<ConfigTestPlant>(PlantType::Pumpkin, 3.0f), 0);
}

TEST_F(FeatureTablesTest, PricesComeFromTheConfiguredPlantGroup) {
    Template("templates/Cheap.json", R"({"type": "ConfigTestPlant", "pricePerSize": 1})");
    Template("templates/Dear.json", R"({"type": "ConfigTestPlant", "pricePerSize": 100})");
    // Both groups know the rose but at different prices, 100 in the configured group and 1 in the
    // other, so the price shows which group answered.
    world.content().AddFile("config/Groups.json", R"({"assets": [
        {"id": "configured", "type": "PlantConfigGroup",
         "plantPrefabMap": {"Rose": {"template": "templates/Dear.json"}}},
        {"id": "other", "type": "PlantConfigGroup",
         "plantPrefabMap": {"Rose": {"template": "templates/Cheap.json"}}},
        {"id": "game", "type": "GameConfig", "plantConfigGroup": {"asset": "#configured"}}]})");
    PlantConfigGroup* other = Load<PlantConfigGroup>("config/Groups.json#other");
    ASSERT_NE(other, nullptr);
    // Has to be asked before gameCfg is set: until then the group answers from its own map.
    EXPECT_EQ(other->GetProductPrice<ConfigTestPlant>(PlantType::Rose, 1.0f),
              1);  // no configuration yet

    ConfigManager::Instance()->gameCfg = Load<GameConfig>("config/Groups.json#game");
    // The call is made on the same group as before, yet the price now comes from the group the
    // game configuration names.
    EXPECT_EQ(other->GetProductPrice<ConfigTestPlant>(PlantType::Rose, 1.0f), 100);
}

TEST_F(FeatureTablesTest, PetsAreLookedUpByKind) {
    Template("templates/Dog.json", "");
    world.content().AddFile("config/Pets.json", R"({"type": "PetConfigGroup", "petAssetMap": {
        "Dog": {"DisplayName": "Buddy", "Model": {"template": "templates/Dog.json"}},
        "Capybara": {"DisplayName": "Capy"}}})");
    PetConfigGroup* pets = Load<PetConfigGroup>("config/Pets.json");
    ASSERT_NE(pets, nullptr);
    PetConfigGroup::PetAssetConfig dog;
    ASSERT_TRUE(pets->TryGetPetAssetConfig(PetType::Dog, dog));
    EXPECT_EQ(dog.DisplayName(), "Buddy");
    EXPECT_TRUE(dog.Model());
    PetConfigGroup::PetAssetConfig cat;
    // A marker value: unlike the plant lookups, a miss here must leave the caller's object as it
    // was.
    cat.SetDisplayName("unchanged");
    EXPECT_FALSE(pets->TryGetPetAssetConfig(PetType::Cat, cat));
    EXPECT_EQ(cat.DisplayName(), "unchanged");
}

TEST_F(FeatureTablesTest, TheShopListsItsItemsAndPetsInShelfOrder) {
    world.content().AddFile("config/Items.json", R"({"assets": [
        {"id": "ball", "type": "PickableItemConfig", "itemId": "Basketball"},
        {"id": "lamp", "type": "InteractableItemConfig", "itemId": "Lamp"}]})");
    // The offers reach into another file by its full path and id, while the shop refers to assets
    // of its own file by # and id alone.
    world.content().AddFile("config/Shop.json", R"({"assets": [
        {"id": "ballOffer", "type": "ShopInteractableItemConfig", "Price": 120,
         "ItemConfig": {"asset": "config/Items.json#ball"}},
        {"id": "lampOffer", "type": "ShopInteractableItemConfig", "Price": 80, "NotAvailable": true,
         "ItemConfig": {"asset": "config/Items.json#lamp"}},
        {"id": "cat", "type": "ShopPetItemConfig", "Price": 500, "PetType": "Cat"},
        {"id": "shop", "type": "ShopConfigGroup",
         "InteractableGroupConfig": {"Items": [{"asset": "#ballOffer"}, {"asset": "#lampOffer"}]},
         "PetGroupConfig": {"Items": [{"asset": "#cat"}]}}]})");
    ShopConfigGroup* shop = Load<ShopConfigGroup>("config/Shop.json#shop");
    ASSERT_NE(shop, nullptr);
    const auto& items = shop->InteractableGroupConfig().Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Price(), 120);
    EXPECT_FALSE(items[0]->NotAvailable());
    EXPECT_EQ(items[0]->ItemConfig()->itemId, "Basketball");
    // The ball must keep its derived type when reached through an offer, or its pickable part
    // would be lost.
    EXPECT_NE(dynamic_cast<PickableItemConfig*>(items[0]->ItemConfig().get()), nullptr);
    // An item marked as not available is still listed; the flag does not filter it out.
    EXPECT_TRUE(items[1]->NotAvailable());
    ASSERT_EQ(shop->PetGroupConfig().Items().size(), 1u);
    EXPECT_EQ(shop->PetGroupConfig().Items()[0]->PetType(), PetType::Cat);
}

// Loading a path twice gives the same object. A listener added through one pointer is therefore
// called when the event is raised through the other, so the items that use one configuration also
// share its listeners.
TEST_F(FeatureTablesTest, ItemsSharingAPickableConfigurationShareItsEvents) {
    world.content().AddFile("config/Toy.json",
                            R"({"type": "PickableItemConfig", "itemId": "Duck"})");
    PickableItemConfig* first = Load<PickableItemConfig>("config/Toy.json");
    PickableItemConfig* second = Load<PickableItemConfig>("config/Toy.json");
    ASSERT_EQ(first, second);
    int picked = 0;
    first->onItemPicked.Add(this, [&] { ++picked; });
    second->onItemPicked.Invoke();
    EXPECT_EQ(picked, 1);
}

TEST_F(FeatureTablesTest, TheSandPitFindsItsBuriedTemplatesById) {
    Template("templates/Money.json", "");
    Template("templates/Energy.json", "");
    Template("templates/Duck.json", R"({"type": "ConfigTestToy", "id": "Duck"})");
    Template("templates/Ball.json", R"({"type": "ConfigTestToy", "id": "Ball"})");
    // The list starts with a null entry, which the search by id has to step over to reach the duck
    // and the ball behind it.
    world.content().AddFile("config/Digging.json", R"({"type": "SandDiggingConfig",
        "diggableMoneyPrefab": {"template": "templates/Money.json"},
        "diggableEnergyPrefab": {"template": "templates/Energy.json"},
        "diggableObjectPrefabs": [null, {"template": "templates/Duck.json"},
                                  {"template": "templates/Ball.json"}]})");
    SandDiggingConfig* digging = Load<SandDiggingConfig>("config/Digging.json");
    ASSERT_NE(digging, nullptr);
    // Money and Energy are names for the two dedicated fields, not ids: their templates carry no
    // ConfigTestToy at all.
    EXPECT_EQ(digging->GetPrefab<ConfigTestToy>("Money"), digging->diggableMoneyPrefab.get());
    EXPECT_EQ(digging->GetPrefab<ConfigTestToy>("Energy"), digging->diggableEnergyPrefab.get());
    // Index 2, because the null entry keeps its place in the loaded list.
    EXPECT_EQ(digging->GetPrefab<ConfigTestToy>("Ball"), digging->diggableObjectPrefabs[2].get());
    // An id that no template carries gives null.
    EXPECT_EQ(digging->GetPrefab<ConfigTestToy>("Kite"), nullptr);
}

TEST_F(FeatureTablesTest, ChatLinesAndViewersLoadInOrder) {
    world.content().AddFile("config/Chat.json", R"({"type": "ChatConfig",
        "users": [{"name": "lily"}, {"name": "max"}], "chats": [{"content": "so cute!"}]})");
    ChatConfig* chat = Load<ChatConfig>("config/Chat.json");
    ASSERT_NE(chat, nullptr);
    // Stops the test here if the count is wrong, since the next line reads the second user.
    ASSERT_EQ(chat->users.size(), 2u);
    EXPECT_EQ(chat->users[1].name, "max");
    EXPECT_EQ(chat->chats[0].content, "so cute!");
}

}  // namespace
}  // namespace game
