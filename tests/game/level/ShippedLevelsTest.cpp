/*
 * Checks the level and quest files that ship with the game, not the small levels of the fixture.
 * One test reads the quest folder and loads each asset in it, one checks the rules the authored
 * levels must keep, and one plays all levels in order through the real managers. The set-up points
 * the configuration manager at the shipped level group, and this has to happen before Init.
 * Changes to the shipped data can therefore fail these tests with no change in code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/base/Json.h"
#include "game/level/LevelConfigGroup.h"
#include "game/level/LevelQuestConfig.h"
#include "game/quests/quests_config/QuestCategoryConfig.h"
#include "game/quests/quests_config/QuestConfigGroup.h"
#include "tests/game/level/LevelFixture.h"

namespace game {
namespace {

// The levels and quests shipped in assets/config, read from disk.
class ShippedLevelsTest : public testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // A small game configuration in memory whose level group is the shipped file, so the tests
        // do not depend on the rest of the game's own configuration.
        world.content().AddFile("config/ShippedGame.json", R"({"type": "GameConfig",
            "levelConfigGroup": {"asset": "config/levels/LevelConfigGroup.json"}})");
        auto game = world.content().Load<GameConfig>("config/ShippedGame.json");
        ASSERT_TRUE(game.ok()) << game.ErrorText();
        // Replaces the configuration the base set-up chose, so the level manager takes its levels
        // from the shipped group.
        cfg->gameCfg = game.value;
        auto group = world.content().Load<LevelConfigGroup>("config/levels/LevelConfigGroup.json");
        ASSERT_TRUE(group.ok()) << group.ErrorText();
        levelGroup = group.value.get();
    }

    // Does the current step of every active quest until the level number changes.
    void PlayLevel() {
        // The level number rises as soon as the last quest is finished, so a change from this
        // value marks the end of the level.
        const int start = Saved().Level();
        // The limit of 40 rounds keeps a level that cannot be finished from looping for ever. The
        // caller then sees that the level number has not risen.
        for (int round = 0; round < 40 && Saved().Level() == start; ++round) {
            // Works on a copy, because Done can remove a quest from the runner's list during the
            // loop.
            const auto active = quests->ActiveQuests();
            for (const auto& quest : active) {
                // A step done for an earlier quest in this round may already have removed this
                // one.
                if (quests->CheckQuestStillExist(quest.get())) {
                    // Plays one step per quest and round, so a quest with three steps takes three
                    // rounds. The index is read again each time because Done moves the quest on.
                    quest->steps[quest->CurrentStepIndex()].stepConfig->Done();
                }
            }
            // With nothing active, the quests that waited for others appear only after 2 s, so
            // time has to pass before the next round.
            if (quests->ActiveQuests().empty()) world.Advance(2.1f, 0.05f);
        }
        // Leaves room for the 2 s between the end of a level and the next load, so the caller
        // finds the new level in place.
        world.Advance(2.1f, 0.05f);
    }

    LevelConfigGroup* levelGroup = nullptr;
};

TEST_F(ShippedLevelsTest, EveryShippedQuestFileLoadsAndStepIdsAreUnique) {
    const auto root = world.content().root() / "config" / "quests";
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    std::map<std::string, std::string> owners;  // step id -> file
    int files = 0;
    // Counts the quests found on disk and hides the fixture's member of the same name inside this
    // test.
    std::size_t quests = 0;
    for (const auto& file : std::filesystem::directory_iterator(root)) {
        std::ifstream in(file.path());
        const engine::Json doc = engine::Json::parse(in);
        // Files without an asset list are passed over and do not count towards the number of
        // files.
        if (!doc.contains("assets")) continue;
        ++files;
        for (const auto& a : doc["assets"]) {
            const std::string path = "config/quests/" + file.path().filename().string() + "#" +
                                     a["id"].get<std::string>();
            EXPECT_TRUE(world.content().LoadAsset(path).ok()) << path;
            if (a["type"] == "QuestConfig") ++quests;
            if (a["type"] != "QuestStepConfig") continue;
            // An id that is already present is not replaced, so the message can name the place
            // where it was first found.
            const auto [it, fresh] = owners.emplace(a["id"], path);
            EXPECT_TRUE(fresh) << a["id"] << " is also in " << it->second;
        }
    }
    EXPECT_GE(files, 9);

    auto all = world.content().Load<QuestConfigGroup>("config/quests/AllQuests.json");
    ASSERT_TRUE(all.ok()) << all.ErrorText();
    // The group lists every quest of the folder.
    EXPECT_EQ(all.value->allQuests.size(), quests);
}

TEST_F(ShippedLevelsTest, LevelsHaveRewardedCategorisedQuestsWithRequirementsInside) {
    ASSERT_GE(levelGroup->levels.size(), 3u);
    int waitingForTwo = 0;
    int withRequiredSteps = 0;
    for (const auto& level : levelGroup->levels) {
        // Stops the test here, since the level is dereferenced in the next loop. The same goes for
        // the quest and its category below.
        ASSERT_TRUE(level);
        for (const auto& levelQuest : level->quests) {
            ASSERT_TRUE(levelQuest && levelQuest->mainQuest);
            const QuestConfig* quest = levelQuest->mainQuest.get();
            EXPECT_GT(quest->MoneyReward(), 0) << quest->QuestName();
            ASSERT_NE(quest->Category(), nullptr) << quest->QuestName();
            EXPECT_FALSE(quest->Category()->Name().empty());
            EXPECT_GE(quest->steps.size(), 2u) << quest->QuestName();
            if (levelQuest->requiredQuests.size() >= 2) ++waitingForTwo;
            for (const auto& entry : quest->steps) {
                if (!entry.requiredSteps.empty()) ++withRequiredSteps;
                for (const auto& required : entry.requiredSteps)
                    EXPECT_TRUE(quest->ContainStep(required.get())) << quest->QuestName();
            }
            for (const auto& required : levelQuest->requiredQuests) {
                // A required quest has to belong to the same level, as quests are recorded as done
                // under the number of the level being played.
                EXPECT_NE(std::find(level->quests.begin(), level->quests.end(), required),
                          level->quests.end());
            }
        }
    }
    // These minimums make sure the shipped data really uses both kinds of requirement, so the
    // checks in the loops have something to test.
    EXPECT_GE(waitingForTwo, 1);
    EXPECT_GE(withRequiredSteps, 3);
}

TEST_F(ShippedLevelsTest, EveryShippedLevelPlaysThroughAndTheNextIsTheFirstAgain) {
    // Levels 1 to 4 and the family's day.
    constexpr int kLevels = 10;
    levels->Init();
    ASSERT_EQ(levelGroup->levels.size(), static_cast<size_t>(kLevels));
    for (int level = 0; level < kLevels; ++level) {
        // Checked before each level is played. It stops the test at the first wrong level, as the
        // ones after it would be out of step too.
        ASSERT_EQ(levels->CurrentLevelConfig(), levelGroup->levels[level].get()) << level;
        PlayLevel();
        ASSERT_EQ(Saved().Level(), level + 1);
    }
    // After ten levels the saved number is 10, and 10 % 10 is 0, so the first level comes round
    // again.
    EXPECT_EQ(levels->CurrentLevelConfig(), levelGroup->levels[0].get());
    // One load for each of the ten levels played and one for the first level's return, 11 in all.
    EXPECT_EQ(loaded.size(), static_cast<size_t>(kLevels + 1));
    EXPECT_EQ(quests->ActiveQuests().size(), 3u);
    // Quest errors are only logged and would not stop the play-through, so the log is searched for
    // them.
    EXPECT_FALSE(engine::Log::RecentContains(engine::LogLevel::Error, "Quest"));
}

}  // namespace
}  // namespace game
