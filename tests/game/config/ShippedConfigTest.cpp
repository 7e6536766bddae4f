/*
 * Loads the shipped configuration assets through a test world and checks that references resolve
 * and tables are filled. The first test starts at config/GameConfig.json and follows its
 * references from table to table; the second loads further files one by one by their own paths.
 * Some checks are exact counts and others ask just for a list that is not empty or a number above
 * zero. A change to the assets that alters a counted list, such as the five milestones or the
 * seven stock seeds, must change the number here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/testing/TestWorld.h"
#include "game/GameConfig.h"
#include "game/GameplayConfig.h"
#include "game/config/ChatConfig.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/config/ProgressMilestonesConfig.h"
#include "game/config/QuestRandomizeConfig.h"
#include "game/config/RoleConfig.h"
#include "game/config/SisterStudyConfig.h"
#include "game/config/TVChannelConfig.h"
#include "game/config/TextFile.h"
#include "game/config/pet/PetConfigGroup.h"
#include "game/config/plants/PlantConfig.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/config/sand_digging/SandDiggingConfig.h"
#include "game/config/shop/ShopConfigGroup.h"
#include "game/config/skin/BabySkinConfig.h"
#include "game/config/skin/CharacterSkinMapConfig.h"
#include "game/level/LevelConfigGroup.h"
#include "game/ui/UiConfig.h"
#include "game/utils/Utils.h"

namespace game {
namespace {

// The configuration shipped under assets/config loads whole from the source tree.
class ShippedConfigTest : public ::testing::Test {
protected:
    // Runs before the test body, so the layer names are in place before the first Load needs them.
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        // The project's layers that the templates the tables name stand on.
        for (const auto& [number, name] :
             {std::pair{6, "FPV"}, {7, "Interactable"}, {8, "Wall"}, {9, "Ground"}, {11, "Sand"}})
            world.SetLayerName(number, name);
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // The reference is a path, or path#id for one asset of a file that holds several. A failed
    // load is recorded together with the reference, and the function still returns, so a caller
    // that goes on to use the pointer must ASSERT first.
    template <class T>
    T* Load(const std::string& reference) {
        auto loaded = world.content().Load<T>(reference);
        EXPECT_TRUE(loaded.ok()) << reference << ": " << loaded.ErrorText();
        return loaded.value.get();
    }

    engine::testing::TestWorld world;
};

TEST_F(ShippedConfigTest, TheGameConfigurationReachesEveryTable) {
    GameConfig* game = Load<GameConfig>("config/GameConfig.json");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->maxOfflineRemindMinute, 720);
    // ASSERT is used for references that the following lines dereference, and EXPECT where the
    // test can go on without the value.
    ASSERT_TRUE(game->levelConfigGroup);
    EXPECT_FALSE(game->levelConfigGroup->levels.empty());
    ASSERT_TRUE(game->gameplayConfig);
    EXPECT_TRUE(game->gameplayConfig->questConfigGroup);
    EXPECT_FALSE(game->gameplayConfig->questStepsNeedResetOnStartLevel.empty());
    // A list can have entries and still hold a reference that leads nowhere, so the steps are
    // tested one by one.
    for (const auto& step : game->gameplayConfig->questStepsNeedResetOnStartLevel)
        EXPECT_TRUE(step);
    ASSERT_TRUE(game->gameplayConfig->progressConfig);
    EXPECT_EQ(game->gameplayConfig->progressConfig->milestones.size(), 5u);
    // Milestones without rewards pass; those that have some must have each one resolved. The title
    // in the message tells which milestone broke.
    for (const auto& milestone : game->gameplayConfig->progressConfig->milestones) {
        for (const auto& reward : milestone.rewards)
            EXPECT_TRUE(reward.reward) << milestone.title;
    }
    EXPECT_EQ(game->gameplayConfig->babySkins.size(), 4u);
    ASSERT_TRUE(game->petConfigGroup);
    // Serves as the out parameter; the return value alone tells whether the group has an entry for
    // the dog.
    PetConfigGroup::PetAssetConfig dog;
    EXPECT_TRUE(game->petConfigGroup->TryGetPetAssetConfig(PetType::Dog, dog));
    ASSERT_TRUE(game->sandDiggingConfig);
    EXPECT_GT(game->sandDiggingConfig->maxEnergy, 0);
    EXPECT_GT(game->sandDiggingConfig->energyChargeInterval, 0);
    ASSERT_TRUE(game->shopConfigGroup);
    EXPECT_FALSE(game->shopConfigGroup->InteractableGroupConfig().Items().empty());
    EXPECT_EQ(game->shopConfigGroup->PetGroupConfig().Items().size(), 3u);
    ASSERT_TRUE(game->plantConfigGroup);
    PlantSeedConfig* seed = nullptr;
    EXPECT_TRUE(game->plantConfigGroup->TryGetSeedConfig(PlantType::Tomato, seed));
    EXPECT_EQ(game->plantConfigGroup->AvailableStockSeeds().size(), 7u);

    ASSERT_TRUE(game->extraFeatureConfig);
    const ExtraFeatureConfig& extra = *game->extraFeatureConfig;
    EXPECT_EQ(extra.dailyRewardCoinRewardValues.size(), 7u);
    EXPECT_EQ(extra.tierConfigs.size(), 4u);
    EXPECT_LT(extra.a(), 0.0f);  // a falling tail
    EXPECT_GT(extra.GetMaxRankAtZeroScore(100), 5000.0f);
    // The saved line is the one fitted to the saved curve's two highest ranks.
    const auto& keys = extra.rankToScoreCurve.keys();
    // With fewer than two keys, size() - 2 would wrap around, as the size is unsigned, and index
    // far outside the list.
    ASSERT_GE(keys.size(), 2u);
    const engine::Keyframe& last = keys[keys.size() - 1];
    const engine::Keyframe& before = keys[keys.size() - 2];
    // The expected number is the change in value over the change in time between the last two
    // keys. With made-up keys at time 1, value 100 and time 2, value 40 it would be (100 - 40) /
    // (1 - 2) = -60.
    EXPECT_NEAR(extra.a(), (before.value - last.value) / (before.time - last.time), 1e-6);
    // With the same made-up keys the expected number is 40 - 2 * -60 = 160. The margin is wider
    // than above because the product with the time enlarges any rounding error.
    EXPECT_NEAR(extra.b(), last.value - last.time * extra.a(), 1e-3);
    ASSERT_TRUE(extra.nameList);
    // Parsing the text shows more than a resolved reference would: the file must yield at least
    // one name.
    EXPECT_FALSE(Utils::ParseNamesList(extra.nameList->text).names.empty());
}

TEST_F(ShippedConfigTest, TheSideTablesLoad) {
    EXPECT_NE(Load<UiConfig>("config/UiConfig.json"), nullptr);
    // The part after # picks one asset out of the file by its id.
    EXPECT_NE(Load<RoleConfig>("config/Roles.json#father"), nullptr);
    EXPECT_NE(Load<TVChannelConfig>("config/TVChannels.json#cartoons"), nullptr);
    ChatConfig* chat = Load<ChatConfig>("config/ChatConfig.json");
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(chat->users.empty());
    EXPECT_FALSE(chat->chats.empty());
    SisterStudyConfig* study = Load<SisterStudyConfig>("config/SisterStudyConfig.json");
    ASSERT_NE(study, nullptr);
    EXPECT_FALSE(study->exercises.empty());
    EXPECT_NE(Load<QuestRandomizeConfig>("config/QuestRandomizeConfig.json"), nullptr);
    PlantConfig* pumpkin = Load<PlantConfig>("config/plants/Plants.json#pumpkin");
    ASSERT_NE(pumpkin, nullptr);
    // Loading alone would not show that the growing times came through; a total above zero does.
    EXPECT_GT(pumpkin->GetTotalGrowTime(), 0.0f);
    // The names become part of the path: "Mother" leads to config/skin/MotherSkinMap.json. A file
    // renamed on disk must be renamed here too.
    for (const char* character : {"Mother", "Father", "Sister", "Baby"}) {
        CharacterSkinMapConfig* map =
            Load<CharacterSkinMapConfig>(std::string("config/skin/") + character + "SkinMap.json");
        // A failed ASSERT leaves the whole test, so the characters after a missing one are not
        // checked in that run.
        ASSERT_NE(map, nullptr) << character;
        EXPECT_TRUE(map->availableSkinMap.ContainsKey(SkinType::Shirt)) << character;
    }
}

}  // namespace
}  // namespace game
