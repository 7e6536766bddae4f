/*
 * Feeds small JSON documents to a test world's content and checks the configuration objects that
 * come out. The inputs are written in the tests: a text is registered under a path with AddFile
 * and then loaded by that path. The tests cover nearly empty documents, which must show the
 * default values, then a chain of seven files reached from a scene through asset references, and
 * last broken documents, whose error text must name the file and the place of the mistake. The
 * tests share no state except the stderr switch of the log, which the fixture sets and restores.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/testing/TestWorld.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameplayConfig.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/config/ProgressMilestonesConfig.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/config/reward/StarConfig.h"
#include "game/config/sand_digging/SandDiggingConfig.h"
#include "game/config/skin/BabySkinConfig.h"
#include "game/ui/UiConfig.h"

namespace game {
namespace {

class GameConfigTest : public ::testing::Test {
protected:
    // The switch is static on Log and would outlast the fixture, so TearDown turns it back on for
    // whatever test runs next in the process.
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // Registers the text first, because Load looks the path up in the world's content. A failed
    // load is recorded with EXPECT and the function still returns, so callers must ASSERT that the
    // pointer is not null before using it. The result is a raw pointer and the local handle is
    // gone on return; use it only while the world lives.
    template <class T>
    T* LoadText(const std::string& path, const std::string& text) {
        world.content().AddFile(path, text);
        auto loaded = world.content().Load<T>(path);
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        return loaded.value.get();
    }
    // Sets no expectation on the outcome, so the caller judges the text. LoadAsset is given no
    // type, unlike Load<T>, which lets one helper serve documents of different types.
    std::string LoadErrors(const std::string& path, const std::string& text) {
        world.content().AddFile(path, text);
        return world.content().LoadAsset(path).ErrorText();
    }

    // googletest builds a new fixture for each test, so paths such as config/Game.json can carry
    // different text in different tests.
    engine::testing::TestWorld world;
};

TEST_F(GameConfigTest, FieldsMissingFromAnAssetKeepTheirDefaults) {
    auto* game = LoadText<GameConfig>("config/Game.json", R"({"type": "GameConfig"})");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->maxOfflineRemindMinute, 720);
    // These are asset references; one that the document does not set converts to false.
    EXPECT_FALSE(game->levelConfigGroup);
    EXPECT_FALSE(game->gameplayConfig);
    EXPECT_FALSE(game->extraFeatureConfig);

    auto* gameplay =
        LoadText<GameplayConfig>("config/Gameplay.json", R"({"type": "GameplayConfig"})");
    ASSERT_NE(gameplay, nullptr);
    // Two defaults that are true: a loader that zeroed missing fields would be caught here.
    EXPECT_TRUE(gameplay->onlyShowIndicatorFocusQuest);
    EXPECT_TRUE(gameplay->canTapObjectToInteract);
    EXPECT_TRUE(gameplay->questStepsNeedResetOnStartLevel.empty());
    EXPECT_TRUE(gameplay->babySkins.empty());
    EXPECT_FALSE(gameplay->progressConfig);

    // One field is given and the rest left out, so the checks show that 50 is read while its
    // neighbours keep their own defaults, such as 0 for the interval and 10 for the countdown.
    auto* extra = LoadText<ExtraFeatureConfig>(
        "config/Extra.json", R"({"type": "ExtraFeatureConfig", "onlineRewardValue": 50})");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->onlineRewardValue, 50);
    EXPECT_EQ(extra->onlineRewardInterval, 0);
    EXPECT_EQ(extra->interCountDownTime, 10);
    EXPECT_FLOAT_EQ(extra->minCamSensitive, 0.15f);
    EXPECT_FLOAT_EQ(extra->camSensitiveRange, 0.3f);
    EXPECT_TRUE(extra->showChooseRoleLevels.empty());
    EXPECT_EQ(extra->a(), 0.0f);
    EXPECT_EQ(extra->b(), 0.0f);

    auto* skin = LoadText<BabySkinConfig>("config/Skin.json",
                                          R"({"type": "BabySkinConfig", "skinId": "baby_hat"})");
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->needUnlock);
    EXPECT_EQ(skin->unlockType, SkinUnlockType::None);
    EXPECT_FALSE(skin->bigDiaper);
    EXPECT_FALSE(skin->turnOffHair);
}

TEST_F(GameConfigTest, TheCentralAssetsReachEachOtherThroughTheManager) {
    // The scene is loaded only after all seven texts are registered, because loading it follows
    // the references into them.
    world.content().AddFile("config/Rewards.json", R"({"assets": [
        {"id": "star", "type": "StarConfig"}]})");
    // The reward is named as file#id, since Rewards.json holds a list of assets told apart by
    // their ids.
    world.content().AddFile("config/Progress.json", R"({"type": "ProgressMilestonesConfig",
        "milestones": [{"collectibleAmount": 10, "title": "Crawl",
                        "rewards": [{"reward": {"asset": "config/Rewards.json#star"}, "quantity": 5}]},
                       {"collectibleAmount": 20, "title": "Walk"}]})");
    // False is the opposite of the default, so the check further down cannot pass on a value that
    // was never read. onlyShowIndicatorFocusQuest is left out and must stay true.
    world.content().AddFile("config/Gameplay.json", R"({"type": "GameplayConfig",
        "canTapObjectToInteract": false, "progressConfig": {"asset": "config/Progress.json"}})");
    world.content().AddFile(
        "config/Digging.json",
        R"({"type": "SandDiggingConfig", "maxEnergy": 20, "energyChargeInterval": 300})");
    world.content().AddFile("config/Game.json", R"({"type": "GameConfig",
        "gameplayConfig": {"asset": "config/Gameplay.json"},
        "sandDiggingConfig": {"asset": "config/Digging.json"}, "maxOfflineRemindMinute": 60})");
    world.content().AddFile("config/Ui.json", R"({"type": "UiConfig"})");
    world.content().AddFile("scenes/Start.json",
                            R"({"objects": [{"name": "Managers", "components": [
        {"type": "ConfigManager", "gameCfg": {"asset": "config/Game.json"},
         "uiConfig": {"asset": "config/Ui.json"}}]}]})");

    auto built = world.content().LoadObjects("scenes/Start.json", world.activeScene());
    ASSERT_TRUE(built.ok()) << built.ErrorText();
    // Asked for after the assertion on built, since the ConfigManager component comes from the
    // scene that was just loaded.
    ConfigManager* cfg = ConfigManager::Instance();
    ASSERT_TRUE(cfg->gameCfg);
    ASSERT_TRUE(cfg->uiConfig);
    EXPECT_TRUE(cfg->uiConfig->panelInstances.empty());
    const GameConfig& game = *cfg->gameCfg;
    EXPECT_EQ(game.maxOfflineRemindMinute, 60);
    ASSERT_TRUE(game.gameplayConfig);
    EXPECT_FALSE(game.gameplayConfig->canTapObjectToInteract);
    EXPECT_TRUE(game.gameplayConfig->onlyShowIndicatorFocusQuest);
    ASSERT_TRUE(game.gameplayConfig->progressConfig);
    const auto& milestones = game.gameplayConfig->progressConfig->milestones;
    // The size is asserted before indexing, as operator[] on a vector does no range check.
    ASSERT_EQ(milestones.size(), 2u);
    EXPECT_EQ(milestones[0].title, "Crawl");
    ASSERT_EQ(milestones[0].rewards.size(), 1u);
    // The cast shows that the reference produced a StarConfig, not merely some reward.
    EXPECT_NE(dynamic_cast<StarConfig*>(milestones[0].rewards[0].reward.get()), nullptr);
    EXPECT_EQ(milestones[0].rewards[0].quantity, 5);
    ASSERT_TRUE(game.sandDiggingConfig);
    EXPECT_EQ(game.sandDiggingConfig->maxEnergy, 20);
    EXPECT_EQ(game.sandDiggingConfig->energyChargeInterval, 300);
}

TEST_F(GameConfigTest, AuthoringMistakesNameTheFileAndTheField) {
    struct Case {
        const char* text;
        // A fragment to look for in the error text, not the whole message.
        const char* error;
    };
    // In order: a string where another type is expected, a field the type does not have, a
    // reference to a file that was not added, and a reference to an asset of the wrong type. The
    // last one writes "#ui" without a file name to point inside its own document, and its error
    // must spell out the list indexes on the way to the field.
    const Case cases[] = {
        {R"({"type": "GameConfig", "maxOfflineRemindMinute": "soon"})",
         "maxOfflineRemindMinute: expected"},
        {R"({"type": "GameplayConfig", "canTap": true})", "unknown field 'canTap'"},
        {R"({"type": "GameConfig", "gameplayConfig": {"asset": "config/Nowhere.json"}})",
         "config/Nowhere.json"},
        // A reward list holds reward assets only.
        {R"({"assets": [{"id": "ui", "type": "UiConfig"}, {"id": "p", "type": "ProgressMilestonesConfig",
            "milestones": [{"rewards": [{"reward": {"asset": "#ui"}}]}]}]})",
         "milestones[0].rewards[0].reward: asset"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Numbered names, Bad0 to Bad3, keep a case from meeting the text or asset of an earlier
        // one.
        const std::string file = "config/Bad" + std::to_string(index++) + ".json";
        const std::string errors = LoadErrors(file, c.text);
        // Both must appear. In the missing-file case the text has to name the referring document
        // as well as config/Nowhere.json.
        EXPECT_NE(errors.find(file), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}

}  // namespace
}  // namespace game
