// The leaderboard on its shipped template: the rows listed between the old and the new rank,
// the field pulling ahead while she is away, the tiers, and the offer to close a small gap to
// the next tier for an ad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/config/TierConfig.h"
#include "game/ui/popups/leaderboard/PopupLeaderboard.h"
#include "game/ui/popups/leaderboard/RankItem.h"
#include "game/ui/popups/leaderboard/TierReward.h"
#include "game/ui/widgets/LMButton.h"
#include "tests/game/ui/RewardPopupsFixture.h"

namespace game {
namespace {

// Tests set the saved score first and open the board afterwards, because the tier, the next tier
// and the starting rank are taken from that score while the board is being shown. The points just
// earned go in through Open and are counted up from there.
class PopupLeaderboardTest : public testing::RewardPopupsFixture {
protected:
    PopupLeaderboard* Open(int lvScore) {
        // Stamping the log-out with the present makes her time away zero. The field then gains no
        // offline points on opening, and ranks depend on the scores a test sets.
        User().lastTimeLogOut = engine::DateTime::Now();
        PopupLeaderboard::Show(lvScore);
        PopupLeaderboard* board = PopupLeaderboard::Instance();
        EXPECT_NE(board, nullptr);
        return board;
    }
    // The count-up, the scroll and what follows them.
    void Settle() { world.Advance(5, 1.0f / 30); }
    static bool Shown(const engine::Ref<LMButton>& button) {
        return button->gameObject()->activeSelf();
    }
};

TEST_F(PopupLeaderboardTest, TheListRunsFromTwoAboveTheNewRankToTwoBelowTheOld) {
    std::vector<int> expected;
    for (int rank = 10; rank <= 22; ++rank)
        expected.push_back(rank);
    // Two above 12 is 10 and two below 20 is 22, which makes thirteen consecutive ranks.
    EXPECT_EQ(PopupLeaderboard::ListedRanks(12, 20), expected);
    // At the first place the list still reaches two ranks up, to -1 and 0. They are not cut off,
    // so five entries remain.
    EXPECT_EQ(PopupLeaderboard::ListedRanks(1, 1), (std::vector<int>{-1, 0, 1, 2, 3}));
}

TEST_F(PopupLeaderboardTest, ALongGapIsSpreadWithoutRepeatingARank) {
    // A gap of g needs g + 5 rows when no rank is left out. With 16 that is 48 to 68, or 21 rows,
    // so 16 is the smallest gap that no longer fits into twenty.
    for (const int gap : {16, 17, 18, 30, 100, 5000}) {
        SCOPED_TRACE(gap);
        const std::vector<int> ranks = PopupLeaderboard::ListedRanks(50, 50 + gap);
        ASSERT_EQ(ranks.size(), 20u);
        for (size_t i = 1; i < ranks.size(); ++i)
            EXPECT_LT(ranks[i - 1], ranks[i]);
        EXPECT_EQ(ranks.front(), 48);
        // The five ranks around the new one and the five around the old one stay consecutive; only
        // the ten rows between them are spread. For a gap of 16 those ten must come from the
        // eleven ranks 53 to 63, which leaves hardly any room for rounding.
        EXPECT_EQ(ranks[4], 52);
        EXPECT_EQ(ranks[15], 50 + gap - 2);
        EXPECT_EQ(ranks.back(), 50 + gap + 2);
    }
}

TEST_F(PopupLeaderboardTest, TheFieldPullsAheadOnlyAfterTheOfflineThreshold) {
    // Shipped: 3600 s before it starts, 20 points each 1800 s after.
    struct Case {
        long long away;
        int gain;
    };
    // Away for 9000 s, she is 5400 s past the threshold, which is three steps of 1800 s and 60
    // points. At exactly 3600 s no step is complete yet. A negative time, as after a clock set
    // back, gives nothing.
    for (const Case c : {Case{0, 0}, Case{3599, 0}, Case{3600, 0}, Case{5400, 20}, Case{9000, 60},
                         Case{-100000, 0}}) {
        SCOPED_TRACE(c.away);
        EXPECT_EQ(PopupLeaderboard::OfflineGain(c.away), c.gain);
    }
    // Starting from 5 shows that the gain is added to the stored offset and does not replace it: 5
    // + 60 = 65.
    User().totalScoreOffset = 5;
    User().lastTimeLogOut = engine::DateTime::Now().AddSeconds(-9000);
    PopupLeaderboard::Show(0);
    EXPECT_EQ(User().totalScoreOffset, 65);
    // Showing the board moves the log-out time up to now, so the same absence is not counted again
    // at the next opening.
    EXPECT_EQ(User().lastTimeLogOut, engine::DateTime::Now());
}

TEST_F(PopupLeaderboardTest, RanksAndScoresFollowTheCurve) {
    engine::GameObject* go = engine::GameObject::Create("Row");
    auto* row = go->AddComponent<RankItem>();
    row->InitByRank(1, 0, false);
    const int top = row->score;
    EXPECT_GT(top, 10000);
    row->InitByRank(100, 0, false);
    EXPECT_LT(row->score, top);
    // A score beyond the top of the curve is held at rank 1 and does not run on to 0 or below.
    EXPECT_EQ(row->ScoreToRank(top * 2), 1);
    EXPECT_GT(row->ScoreToRank(0), 1000);
    // The field ahead by 500 points needs 500 more for the same rank.
    const int at100 = row->score;
    row->InitByRank(100, 500, false);
    EXPECT_NEAR(row->score, at100 + 474, 1) << "500 points over the noise";
    // ListedRanks can yield 0 or less near the top. The row for such a rank hides itself.
    row->InitByRank(0, 0, false);
    EXPECT_TRUE(row->Hidden());
}

TEST_F(PopupLeaderboardTest, AScoreAtARequirementBelongsToThatTier) {
    // Silver begins at exactly 1,000, so the lower bound is inclusive. With a strict comparison
    // she would still be in the tier below.
    User().score = 1000;
    PopupLeaderboard* board = Open(0);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->CurrentTier(), nullptr);
    EXPECT_EQ(board->CurrentTier()->tierName, "Silver");
    EXPECT_EQ(board->NextTier()->tierName, "Gold");
    EXPECT_EQ(board->tierLabel->text(), "Silver Tier");
    EXPECT_EQ(board->tierMinScoreLabel->text(), "1,000");
    EXPECT_EQ(board->tierMaxScoreLabel->text(), "3,000");
    EXPECT_TRUE(board->maxScores->activeSelf());
    EXPECT_TRUE(board->nextTierReward->activeSelf());
    EXPECT_EQ(board->tierReward->Value(), 800);
}

TEST_F(PopupLeaderboardTest, AtTheTopTierThereIsNoNextTierAndNoOffer) {
    User().score = 9000;
    PopupLeaderboard* board = Open(5);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->NextTier(), nullptr);
    EXPECT_EQ(board->tierMinScoreLabel->text(), ">8,000");
    EXPECT_FALSE(board->maxScores->activeSelf());
    EXPECT_FALSE(board->nextTierReward->activeSelf());
    // The buttons are decided after the count-up, so their state means something only once it has
    // settled.
    Settle();
    EXPECT_FALSE(Shown(board->addRankButton));
    EXPECT_TRUE(Shown(board->continueButton));
    EXPECT_EQ(User().score, 9005);
}

TEST_F(PopupLeaderboardTest, AScoreCountsUpAndTheListHoldsBothRanks) {
    User().score = 500;
    PopupLeaderboard* board = Open(300);
    ASSERT_NE(board, nullptr);
    // Read before any frame runs, while the player's row still stands at the rank for 500. The
    // count-up moves this same row to the new one.
    const int oldRank = board->playerRank->rank;
    const int newRank = board->playerRank->ScoreToRank(800);
    EXPECT_LT(newRank, oldRank);
    EXPECT_EQ(board->RankItems().size(), PopupLeaderboard::ListedRanks(newRank, oldRank).size());
    EXPECT_FALSE(Shown(board->continueButton));
    Settle();
    EXPECT_EQ(User().score, 800);
    EXPECT_EQ(board->playerRank->rank, newRank);
    EXPECT_EQ(board->playerRank->scoreText->text(), "800");
    EXPECT_TRUE(Shown(board->continueButton));
}

TEST_F(PopupLeaderboardTest, ASmallGapIsOfferedForAnAdAndTheNewTierPays) {
    User().score = 980;
    PopupLeaderboard* board = Open(14);
    ASSERT_NE(board, nullptr);
    Settle();
    // 980 + 14 = 994, which leaves 6 points to Silver at 1,000: a gap small enough for the offer.
    EXPECT_EQ(User().score, 994);
    EXPECT_TRUE(Shown(board->addRankButton));
    EXPECT_EQ(board->addRankLabel->text(), "+6 scores");
    EXPECT_TRUE(Shown(board->refuseAddRankButton));
    EXPECT_FALSE(Shown(board->continueButton));

    const int money = Money();
    // This call requests the ad and no more. The missing points, the new tier and its 300 coins
    // come after the ad has been watched.
    board->AddRank();
    EXPECT_EQ(Shows(), std::vector<std::string>{"reward Reward_UpRankToNextTier"});
    WatchAd();
    Settle();
    EXPECT_EQ(User().score, 1000);
    EXPECT_EQ(board->CurrentTier()->tierName, "Silver");
    EXPECT_EQ(Money(), money + 300);
    EXPECT_TRUE(Shown(board->continueButton));
    // No gap left: no second ad.
    board->AddRank();
    EXPECT_EQ(Shows().size(), 1u);
}

}  // namespace
}  // namespace game
