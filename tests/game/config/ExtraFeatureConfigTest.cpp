/*
 * Checks how the rank-to-score curve is reduced to a line, score = a * rank + b, and how the
 * configuration assets load. The curve tests put JSON into the test world's content, load it, and
 * compare a, b and the zero-score rank with values worked out by hand. Loading alone does not fit
 * the line: the saved a and b stand until FitRankToScoreCurve is called. The remaining tests
 * follow references between assets and the error of an unreadable text file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/testing/TestWorld.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/config/TextFile.h"
#include "game/config/TierConfig.h"

namespace game {
namespace {

class ExtraFeatureConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        // One test searches the recent log for a warning, so entries left by earlier tests must
        // not be able to satisfy it.
        engine::Log::ClearRecent();
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // Takes the JSON array of keys and gives each curve its own path, Extra1.json, Extra2.json and
    // so on, so a test that loads several curves does not get an earlier asset back. The caller
    // does not own the result and has to check it for null.
    ExtraFeatureConfig* LoadCurve(const std::string& keys) {
        const std::string path = "config/Extra" + std::to_string(++files) + ".json";
        world.content().AddFile(
            path, R"({"type": "ExtraFeatureConfig", "rankToScoreCurve": {"keys": )" + keys + "}}");
        auto loaded = world.content().Load<ExtraFeatureConfig>(path);
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        return loaded.value.get();
    }

    engine::testing::TestWorld world;
    int files = 0;
};

TEST_F(ExtraFeatureConfigTest, TheRankCurveTailIsFittedThroughItsTwoHighestRanks) {
    // Falling scores: rank 1 scores 5000, rank 100 scores 500, rank 200 scores 0.
    ExtraFeatureConfig* config =
        LoadCurve(R"([{"time": 1, "value": 5000}, {"time": 100, "value": 500},
                                                {"time": 200, "value": 0}])");
    ASSERT_NE(config, nullptr);
    config->FitRankToScoreCurve();
    // The last two keys decide: (0 - 500) / (200 - 100) = -5, and b = 0 + 5 * 200 = 1000. The
    // steep first piece, from 5000 to 500, has no influence.
    EXPECT_FLOAT_EQ(config->a(), -5.0f);
    EXPECT_FLOAT_EQ(config->b(), 1000.0f);
    EXPECT_FLOAT_EQ(config->GetMaxRankAtZeroScore(0), 200.0f);
    // Lifting every score by 250 moves the zero-score rank out along the tail.
    EXPECT_FLOAT_EQ(config->GetMaxRankAtZeroScore(250), 250.0f);
    // The curve is made of straight pieces.
    EXPECT_FLOAT_EQ(config->rankToScoreCurve.Evaluate(150), 250.0f);
}

// With a at 0 the line has no zero to solve for, so the rank falls back to the time of the last
// key, or to 0 without keys. The score passed in then makes no difference.
TEST_F(ExtraFeatureConfigTest, ACurveThatCannotBeFittedStillGivesADefinedRank) {
    struct Case {
        const char* name;
        const char* keys;
        float expected;  // GetMaxRankAtZeroScore(100)
    };
    const Case cases[] = {
        {"no keys", "[]", 0.0f},
        {"one key", R"([{"time": 40, "value": 300}])", 40.0f},
        // A flat tail never reaches zero: the last rank stands in.
        {"flat tail", R"([{"time": 10, "value": 300}, {"time": 90, "value": 300}])", 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExtraFeatureConfig* config = LoadCurve(c.keys);
        ASSERT_NE(config, nullptr);
        config->FitRankToScoreCurve();
        EXPECT_EQ(config->a(), 0.0f);
        const float rank = config->GetMaxRankAtZeroScore(100);
        // Guards against a division by the zero slope, which would give infinity or NaN.
        EXPECT_TRUE(std::isfinite(rank));
        EXPECT_FLOAT_EQ(rank, c.expected);
    }
}

TEST_F(ExtraFeatureConfigTest, AnUnfittableCurveKeepsTheAuthoredLine) {
    world.content().AddFile("config/Extra.json", R"({"type": "ExtraFeatureConfig", "a": -2, "b": 80,
        "rankToScoreCurve": {"keys": [{"time": 3, "value": 70}]}})");
    auto loaded = world.content().Load<ExtraFeatureConfig>("config/Extra.json");
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    loaded.value->FitRankToScoreCurve();
    EXPECT_FLOAT_EQ(loaded.value->a(), -2.0f);
    // The authored line gives 80 / 2 = 40. The fallback to the last key would have given 3, so
    // this tells the two apart.
    EXPECT_FLOAT_EQ(loaded.value->GetMaxRankAtZeroScore(0), 40.0f);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "needs two keys"));
}

TEST_F(ExtraFeatureConfigTest, LoadingKeepsTheSavedLineAndCurve) {
    // Saved after an edit that the curve has since moved on from: the game reads what was saved.
    world.content().AddFile("config/Extra.json", R"({"type": "ExtraFeatureConfig", "a": -2, "b": 80,
        "rankToScoreCurve": {"keys": [{"time": 0, "value": 100, "outTangent": -1},
                                      {"time": 10, "value": 50, "inTangent": -8}]}})");
    auto loaded = world.content().Load<ExtraFeatureConfig>("config/Extra.json");
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    ExtraFeatureConfig& extra = *loaded.value;
    EXPECT_FLOAT_EQ(extra.a(), -2.0f);
    EXPECT_FLOAT_EQ(extra.b(), 80.0f);
    // Still the saved line, 80 / 2 = 40; a line fitted on loading would give 100 / 5 = 20.
    EXPECT_FLOAT_EQ(extra.GetMaxRankAtZeroScore(0), 40.0f);
    ASSERT_EQ(extra.rankToScoreCurve.keys().size(), 2u);
    EXPECT_FLOAT_EQ(extra.rankToScoreCurve.keys()[0].outTangent, -1.0f);
    EXPECT_FLOAT_EQ(extra.rankToScoreCurve.keys()[1].inTangent, -8.0f);

    // Editing the curve fits the line again and straightens it.
    extra.FitRankToScoreCurve();
    // From the keys (0, 100) and (10, 50): a = (50 - 100) / 10 = -5 and b = 100. The tangents take
    // the same slope, so rank 5 scores 100 - 25 = 75.
    EXPECT_FLOAT_EQ(extra.a(), -5.0f);
    EXPECT_FLOAT_EQ(extra.b(), 100.0f);
    EXPECT_FLOAT_EQ(extra.rankToScoreCurve.keys()[0].outTangent, -5.0f);
    EXPECT_FLOAT_EQ(extra.rankToScoreCurve.Evaluate(5), 75.0f);
}

TEST_F(ExtraFeatureConfigTest, TiersAndTheNameListLoadFromTheirOwnAssets) {
    world.content().AddFile("config/names.json", R"({"names": ["Ann", "Bo"]})");
    world.content().AddFile("config/Leaderboard.json", R"({"assets": [
        {"id": "names", "type": "TextFile", "file": "config/names.json"},
        {"id": "bronze", "type": "TierConfig", "tierName": "Bronze"},
        {"id": "gold", "type": "TierConfig", "tierName": "Gold", "scoreRequire": 900,
         "rewardType": "Gift"},
        {"id": "extra", "type": "ExtraFeatureConfig", "nameList": {"asset": "#names"},
         "tierConfigs": [{"asset": "#bronze"}, {"asset": "#gold"}],
         "dailyRewardCoinRewardValues": [100, 200, 300]}]})");
    // The part after # picks one asset out of the file; references such as "#gold" inside it point
    // to its neighbours.
    auto loaded = world.content().Load<ExtraFeatureConfig>("config/Leaderboard.json#extra");
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    const ExtraFeatureConfig& extra = *loaded.value;
    ASSERT_TRUE(extra.nameList);
    // The text arrives exactly as written, without being parsed as JSON.
    EXPECT_EQ(extra.nameList->text, R"({"names": ["Ann", "Bo"]})");
    ASSERT_EQ(extra.tierConfigs.size(), 2u);
    // Bronze leaves out its score and reward, so these two checks pin down the defaults.
    EXPECT_EQ(extra.tierConfigs[0]->scoreRequire, 0);
    EXPECT_EQ(extra.tierConfigs[0]->rewardType, RewardType::Coin);
    EXPECT_EQ(extra.tierConfigs[1]->rewardType, RewardType::Gift);
    EXPECT_EQ(extra.dailyRewardCoinRewardValues, (std::vector<int>{100, 200, 300}));
}

TEST_F(ExtraFeatureConfigTest, ATextFileThatCannotBeReadFailsItsLoad) {
    world.content().AddFile("config/Names.json",
                            R"({"type": "TextFile", "file": "config/missing.json"})");
    auto loaded = world.content().Load<TextFile>("config/Names.json");
    EXPECT_FALSE(loaded.ok());
    // The message has to name the asset, the field and the missing file, so that an author can
    // find the broken reference.
    EXPECT_NE(
        loaded.ErrorText().find("config/Names.json: file: 'config/missing.json' could not be read"),
        std::string::npos)
        << loaded.ErrorText();
}

}  // namespace
}  // namespace game
