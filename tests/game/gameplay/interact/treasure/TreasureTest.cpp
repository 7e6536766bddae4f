// Chest keys found in the house and the chests they open: a key shows until found and adds one
// key of its kind; a chest opens with a key of its kind, is recorded and gone for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/core/EventGlobalManager.h"
#include "tests/game/gameplay/interact/treasure/TreasureTestSupport.h"

namespace game {
namespace {

using treasure_testing::TreasureFixture;

class TreasureTest : public TreasureFixture {};

TEST_F(TreasureTest, AKeyShowsUntilFoundAndPickingItUpAddsOneKeyOfItsKind) {
    TreasureChestKey* key = MakeKey("hall_key", ChestType::Diamond);
    EXPECT_TRUE(key->gameObject()->activeSelf());
    EXPECT_TRUE(key->CanInteract(data));
    key->Highlight(true);
    EXPECT_TRUE(key->highlight->enabled());

    int found = 0;
    key->onFound.AddListener(this, [&found] { ++found; });
    std::vector<engine::Vector3> collected;
    auto collect = [&collected](engine::Vector3 at) { collected.push_back(at); };
    EventGlobalManager::Instance()->OnCollectKey.Add(this, collect);
    key->Interact(data);
    EXPECT_EQ(Notice(), "You found a key! Use it to open treasure chest.");
    EXPECT_EQ(Keys(ChestType::Diamond), 1);
    EXPECT_EQ(Keys(ChestType::Gold), 0);
    EXPECT_EQ(Treasure().foundKeys, std::vector<std::string>{"hall_key"});
    EXPECT_FALSE(key->gameObject()->activeSelf());
    EXPECT_EQ(found, 1);
    // It also fills the chest room's key strip, from where it lay.
    EXPECT_EQ(collected, std::vector<engine::Vector3>{key->transform()->position()});

    // Found once is found for good: used again it adds nothing, and it stays away.
    key->Interact(data);
    EXPECT_EQ(Keys(ChestType::Diamond), 1);
    EXPECT_EQ(collected.size(), 1u);
    EventGlobalManager::Instance()->OnCollectKey.Remove(this);
    key->gameObject()->SetActive(true);
    EXPECT_FALSE(key->gameObject()->activeSelf());
}

TEST_F(TreasureTest, AKeyRecordedAsFoundNeverShows) {
    Treasure().OnKeyFound("garden_key");
    TreasureChestKey* key = MakeKey("garden_key");
    TreasureChestKey* other = MakeKey("attic_key");
    EXPECT_FALSE(key->gameObject()->activeSelf());
    EXPECT_TRUE(other->gameObject()->activeSelf());
}

TEST_F(TreasureTest, AChestOpensWithAKeyOfItsKindAndIsGoneForGood) {
    TreasureChest* chest = MakeChest("garden_chest", ChestType::Gold);
    int opened = 0;
    chest->onOpened.AddListener(this, [&opened] { ++opened; });
    EXPECT_TRUE(chest->CanInteract(data));

    // A key of the other kind does not fit.
    Treasure().AddKey(ChestType::Diamond);
    chest->Interact(data);
    EXPECT_EQ(Notice(), "You need a key to open this treasure chest.");
    EXPECT_TRUE(chest->gameObject()->activeSelf());
    EXPECT_EQ(opened, 0);

    Treasure().AddKey(ChestType::Gold);
    Treasure().AddKey(ChestType::Gold);
    chest->Interact(data);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_EQ(Treasure().openedChests, std::vector<std::string>{"garden_chest"});
    EXPECT_EQ(Keys(ChestType::Gold), 1);
    EXPECT_EQ(Keys(ChestType::Diamond), 1);
    EXPECT_EQ(opened, 1);

    // It never comes back, and takes no second key.
    chest->gameObject()->SetActive(true);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    chest->Interact(data);
    EXPECT_EQ(Keys(ChestType::Gold), 1);
}

TEST_F(TreasureTest, AChestRecordedAsOpenedIsHiddenWheneverEnabled) {
    Treasure().OnChestOpened("pool_chest");
    TreasureChest* chest = MakeChest("pool_chest");
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_TRUE(MakeChest("roof_chest")->gameObject()->activeSelf());
}

TEST_F(TreasureTest, TheKeyFoundInTheHouseOpensTheChestThroughThePlayersUse) {
    TreasureChestKey* key = MakeKey("sofa_key");
    TreasureChest* chest = MakeChest("sofa_chest");
    Look(key->transform()->position());
    Frame();
    ASSERT_EQ(data->FocusingItem(), key);
    interact->TryInteract();
    Look(chest->transform()->position());
    Frame();
    ASSERT_EQ(data->FocusingItem(), chest);
    interact->TryInteract();
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_EQ(Keys(ChestType::Gold), 0);
}

}  // namespace
}  // namespace game
