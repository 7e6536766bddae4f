// The small operations of the saved records, on missing and present entries.
#include <gtest/gtest.h>

#include <string>

#include "game/data/GameData.h"

namespace game {
namespace {

// A query for an unknown quest inserts a false entry under the joined id, so asking changes the
// record. Completing the quest then updates that same entry, which is why the count stays at one.
TEST(UserLevelDataTest, AskingAboutAMissingQuestRecordsItAsNotDone) {
    UserLevelData level;
    EXPECT_FALSE(level.IsLevelQuestComplete(4, 2));
    ASSERT_EQ(level.levelQuestsDoneMap.Count(), 1u);
    const bool* flag = level.levelQuestsDoneMap.Find("4_2");
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(*flag);

    level.CompleteLevelQuest(4, 2);
    EXPECT_TRUE(level.IsLevelQuestComplete(4, 2));
    EXPECT_EQ(level.levelQuestsDoneMap.Count(), 1u);
}

TEST(UserLevelDataTest, QuestIdsAreDecimalNumbersJoinedByUnderscore) {
    EXPECT_EQ(UserLevelData::GetLevelQuestId(4, 2), "4_2");
    // The sign is kept as part of the number, so a negative level still gives a readable id.
    EXPECT_EQ(UserLevelData::GetLevelQuestId(-1, 10), "-1_10");
}

TEST(TreasureDataTest, KeyCountsNeverGoBelowZero) {
    TreasureData treasure;
    EXPECT_EQ(treasure.GetKeyQuantity(ChestType::Gold), 0);
    EXPECT_TRUE(treasure.keyQuantityMap.empty());  // reading creates nothing

    treasure.RemoveKey(ChestType::Gold, 1);  // no entry: nothing happens
    EXPECT_TRUE(treasure.keyQuantityMap.empty());

    treasure.AddKey(ChestType::Gold);
    EXPECT_EQ(treasure.GetKeyQuantity(ChestType::Gold), 1);
    // Removing three from one stores zero, not minus two. The steps below prove it: two additions
    // and one removal end at one, whereas a stored minus two would have ended below zero.
    treasure.RemoveKey(ChestType::Gold, 3);
    EXPECT_EQ(treasure.GetKeyQuantity(ChestType::Gold), 0);
    treasure.AddKey(ChestType::Gold);
    treasure.AddKey(ChestType::Gold);
    treasure.RemoveKey(ChestType::Gold, 1);
    EXPECT_EQ(treasure.GetKeyQuantity(ChestType::Gold), 1);
}

TEST(TreasureDataTest, ChestsAndKeysAreRecordedOnce) {
    TreasureData treasure;
    EXPECT_FALSE(treasure.IsChestOpened("chest_1"));
    treasure.OnChestOpened("chest_1");
    // Opening the same chest again must leave the list at one entry, because the list is saved
    // data and would otherwise grow with every repeat.
    treasure.OnChestOpened("chest_1");
    EXPECT_TRUE(treasure.IsChestOpened("chest_1"));
    EXPECT_EQ(treasure.openedChests.size(), 1u);

    treasure.OnKeyFound("key_1");
    treasure.OnKeyFound("key_1");
    EXPECT_TRUE(treasure.IsKeyFound("key_1"));
    EXPECT_FALSE(treasure.IsKeyFound("key_2"));
    EXPECT_EQ(treasure.foundKeys.size(), 1u);
}

TEST(InventoryDataTest, UnlocksHoldNoDuplicates) {
    InventoryData inventory;
    inventory.UnlockSkin("hair_01");
    inventory.UnlockSkin("hair_01");
    inventory.UnlockPet("dog");
    inventory.UnlockPet("dog");
    EXPECT_TRUE(inventory.IsSkinUnlocked("hair_01"));
    EXPECT_FALSE(inventory.IsSkinUnlocked("hair_02"));
    EXPECT_TRUE(inventory.IsPetUnlocked("dog"));
    EXPECT_EQ(inventory.unlockedSkins.size(), 1u);
    EXPECT_EQ(inventory.unlockedPets.size(), 1u);
}

// What a skin configuration offers the inventory.
struct FakeSkin {
    CharacterId characterId;
    SkinType skinType;
    std::string skinId;
};

TEST(InventoryDataTest, CurrentSkinIsSetOnlyForCharactersWithARecord) {
    InventoryData inventory;
    // Father has no record yet, so the call is dropped and does not create one.
    inventory.SetCurrentSkin(FakeSkin{CharacterId::Father, SkinType::Shirt, "shirt_07"});
    EXPECT_TRUE(inventory.characterSkinDataMap.empty());

    // The old text shows that a failed lookup clears the output, so a caller cannot mistake a
    // leftover id for a result.
    std::string id = "stale";
    EXPECT_FALSE(inventory.TryGetCurrentSkinOfCharacter(CharacterId::Father, SkinType::Shirt, id));
    EXPECT_EQ(id, "");

    // Indexing the map creates an empty record. The lookup still fails, because a record without a
    // shirt is not a current shirt.
    inventory.characterSkinDataMap[CharacterId::Father];
    EXPECT_FALSE(inventory.TryGetCurrentSkinOfCharacter(CharacterId::Father, SkinType::Shirt, id));

    inventory.SetCurrentSkin(FakeSkin{CharacterId::Father, SkinType::Shirt, "shirt_07"});
    EXPECT_TRUE(inventory.TryGetCurrentSkinOfCharacter(CharacterId::Father, SkinType::Shirt, id));
    EXPECT_EQ(id, "shirt_07");
    // The id still holds shirt_07 from the successful lookup, so this failed one for another skin
    // type must clear it as well.
    EXPECT_FALSE(inventory.TryGetCurrentSkinOfCharacter(CharacterId::Father, SkinType::Hair, id));
    EXPECT_EQ(id, "");
}

TEST(UserDataTest, LevelWinRateRecordIsCreatedOnFirstAsk) {
    UserData user;
    // The write goes through the returned reference into the stored record, and the next line
    // reads the 2 back through a second call. Asking for level 4 adds a second record even though
    // nothing is written to it.
    user.GetLevelWinRateData(3).playCount = 2;
    EXPECT_EQ(user.GetLevelWinRateData(3).playCount, 2);
    EXPECT_EQ(user.levelWinRateDataMap.Count(), 1u);
    EXPECT_FALSE(user.GetLevelWinRateData(4).winRateTracked);
    EXPECT_EQ(user.levelWinRateDataMap.Count(), 2u);
}

TEST(UserDataTest, TutorialIsCompleteOnceItsIdIsTracked) {
    UserData user;
    EXPECT_FALSE(user.IsTutComplete("10"));
    user.trackedTutFunnelIds.push_back("10");
    EXPECT_TRUE(user.IsTutComplete("10"));
}

}  // namespace
}  // namespace game
