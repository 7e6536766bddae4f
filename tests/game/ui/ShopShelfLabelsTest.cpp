// What a shop shelf tells the player at a glance: the item's own icon (a picture shipped with the
// game), its name under it on one line, and its price.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Content.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/pet/PetConfigGroup.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"
#include "game/ui/popups/online_shop/ShopItemName.h"
#include "game/ui/popups/online_shop/UIShopInteractableGroup.h"
#include "game/ui/popups/online_shop/UIShopInteractableItem.h"
#include "game/ui/popups/online_shop/UIShopPetGroup.h"
#include "game/ui/popups/online_shop/UIShopPetItem.h"
#include "game/ui/popups/online_shop/UIShopShelf.h"
#include "game/ui/popups/online_shop/UIShopShelves.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using shopping_testing::ShoppingFixture;

// A capital starts a new word and is lowered, as in "FloorLamp" to "Floor lamp". A run of capitals
// stays together, so "TVStand" gives "TV stand" and not "T v stand". An underscore becomes a
// space, the first letter is raised, and an empty id gives an empty name.
TEST(ShopItemDisplayNameTest, ReadsAnItemIdAsWords) {
    const struct {
        const char* id;
        const char* name;
    } cases[] = {
        {"FloorLamp", "Floor lamp"},
        {"PottedPlant", "Potted plant"},
        {"SofaCushions", "Sofa cushions"},
        {"Dog", "Dog"},
        {"TVStand", "TV stand"},
        {"pet_food", "Pet food"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopItemDisplayName(c.id), c.name) << c.id;
}

class ShopShelfLabelsTest : public ShoppingFixture {
protected:
    // Opens the shop with an empty argument. The popup reads its configuration on opening, so
    // tests that swap in their own pets or shop do so before calling this.
    PopupOnlineShopping* Open() {
        PopupOnlineShopping* popup = PopupOnlineShopping::Show({});
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // The label is on (its page may be the hidden tab), reads `name` and fits on one line.
    static void ExpectNamed(UIShopItemBase* item, const std::string& name) {
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on to its
        // next check after a failure here.
        ASSERT_NE(item->textName.get(), nullptr);
        engine::Text* label = item->textName.get();
        EXPECT_TRUE(label->gameObject()->activeSelf());
        EXPECT_EQ(label->text(), name);
        EXPECT_EQ(item->Name(), name);
        // The preferred width is what the text needs on one line at its current font size;
        // anything wider than the label's rectangle would not fit.
        EXPECT_LE(label->preferredWidth(), label->rectTransform()->rect().width);
    }
    // The sprite is a picture shipped under assets/.
    void ExpectShippedPicture(engine::Image* image, engine::SpriteAsset* expected) {
        ASSERT_NE(image, nullptr);
        ASSERT_NE(expected, nullptr);
        // Compares the asset pointers, so the image must use the very sprite the configuration
        // holds and not a similar one.
        EXPECT_EQ(image->spriteAsset().get(), expected);
        ASSERT_NE(expected->texture.get(), nullptr);
        // The texture's name is used as a path below the content root, so the check finds a real
        // file on disk and would fail for a picture made in memory.
        const std::string file = expected->texture->texture()->name;
        EXPECT_TRUE(std::filesystem::is_regular_file(world.content().root() / file)) << file;
    }
};

TEST_F(ShopShelfLabelsTest, EveryHouseholdShelfShowsTheItemsIconNameAndPrice) {
    Open();
    const auto& shelves = PopupOnlineShopping::Instance()->shelves->interactableGroup->shelves;
    const std::vector<InteractableItemConfig*> items = ShopItems();
    const char* const names[] = {"Floor lamp", "Potted plant", "Sofa cushions"};
    // The names are listed in shop order and matched to the items by index, so the two lists must
    // be equally long before the loop starts.
    ASSERT_EQ(items.size(), std::size(names));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // The shelf hands out its item by base type; a null cast means it holds nothing or an item
        // of another kind.
        auto* item = dynamic_cast<UIShopInteractableItem*>(shelves[i]->Item());
        ASSERT_NE(item, nullptr);
        ExpectNamed(item, names[i]);
        ASSERT_FALSE(item->icons.empty());
        ExpectShippedPicture(item->icons[0].get(), items[i]->Icon().get());
        EXPECT_EQ(shelves[i]->textPrice->text(), std::to_string(item->Price()) + " coins");
    }
}

TEST_F(ShopShelfLabelsTest, PetShelvesNameTheirPetShowItsIconAndHideWhenEmpty) {
    auto* pets = Load<PetConfigGroup>("config/pet/PetConfigGroup.json");
    ASSERT_NE(pets, nullptr);
    // Set before Open() so that the pet shelves are filled from the shipped pet list.
    gameCfg->petConfigGroup = pets;
    Open();
    int shown = 0;
    for (const auto& shelf : PopupOnlineShopping::Instance()->shelves->petGroup->shelves) {
        auto* pet = dynamic_cast<UIShopPetItem*>(shelf->Item());
        // A shelf with no pet to sell is not shown at all, rather than an empty card.
        EXPECT_EQ(shelf->gameObject()->activeSelf(), pet != nullptr);
        if (!pet) continue;
        SCOPED_TRACE(engine::NameOf(pet->PetType()));
        // Filled in by the lookup below, which returns false when the group has no entry for the
        // pet type.
        PetConfigGroup::PetAssetConfig asset;
        ASSERT_TRUE(pets->TryGetPetAssetConfig(pet->PetType(), asset));
        ExpectNamed(pet, asset.DisplayName());
        ExpectShippedPicture(pet->imageIcon.get(), asset.Icon().get());
        ++shown;
    }
    // Empty shelves are skipped, so without this count the loop would also pass if no shelf had a
    // pet.
    EXPECT_EQ(shown, 3);
}

TEST_F(ShopShelfLabelsTest, ALongNameGetsASmallerFontToFitItsLabel) {
    // "#item" refers to the other asset in this same file, while the shop file below has to give
    // the full path. The id is long enough that its name cannot fit the label at the usual font
    // size.
    world.content().AddFile("config/TestLongItem.json", R"({"assets": [
        {"id": "item", "type": "InteractableItemConfig",
         "itemId": "ExtraComfortableReclinerArmchair"},
        {"id": "shop", "type": "ShopInteractableItemConfig", "Price": 5,
         "ItemConfig": {"asset": "#item"}}]})");
    world.content().AddFile("config/TestShop.json", R"({"type": "ShopConfigGroup",
        "InteractableGroupConfig": {"Items": [{"asset": "config/TestLongItem.json#shop"}]}})");
    gameCfg->shopConfigGroup = Load<ShopConfigGroup>("config/TestShop.json");
    Open();
    UIShopShelf* shelf =
        PopupOnlineShopping::Instance()->shelves->interactableGroup->shelves[0].get();
    ASSERT_NE(shelf->Item(), nullptr);
    engine::Text* label = shelf->Item()->textName.get();
    ASSERT_NE(label, nullptr);
    // The full name is kept: the label makes it fit by shrinking the font, not by cutting the
    // text.
    EXPECT_EQ(label->text(), "Extra comfortable recliner armchair");
    // The size has to drop below 22 to show that the shrinking took place, yet stay at 14 or
    // above.
    EXPECT_LT(label->fontSize(), 22);
    EXPECT_GE(label->fontSize(), 14);
}

}  // namespace
}  // namespace game
