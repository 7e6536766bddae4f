// The baby's growth milestone from the star total, and whether a reward's stars move it on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/GameplayConfig.h"
#include "game/config/ProgressMilestonesConfig.h"
#include "game/config/reward/StarConfig.h"
#include "game/gameplay/interact/human/baby/BabyGrowController.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

// Checks which milestone a star total falls in and when new stars count as a level increase. The
// three assets refer to each other by id, game to gameplay to milestones, and SetUp installs the
// game one in ConfigManager before a controller is made. The amounts are sizes, not running
// totals: the first milestone covers 0 to 9 stars, the second the next 20, 10 to 29, and from 30
// on there is none. The tests announce stars to the controller directly or through a StarConfig
// claim, then read its flag, pending count and current milestone.
inline constexpr const char* kMilestones = R"({"assets": [
    {"id": "milestones", "type": "ProgressMilestonesConfig", "milestones": [
        {"collectibleAmount": 10, "title": "M1"}, {"collectibleAmount": 20, "title": "M2"}]},
    {"id": "gameplay", "type": "GameplayConfig", "progressConfig": {"asset": "#milestones"}},
    {"id": "game", "type": "GameConfig", "gameplayConfig": {"asset": "#gameplay"}}]})";

class BabyGrowControllerTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        world.content().AddFile("config/TestGrow.json", kMilestones);
        ConfigManager::Instance()->gameCfg =
            engine::Assets::Load<GameConfig>("config/TestGrow.json#game");
        ASSERT_TRUE(ConfigManager::Instance()->gameCfg);
    }

    // The controller, started with `stars` saved.
    BabyGrowController* Make(int stars) {
        // Written before the component exists, so that the controller starts from this total in
        // the frame stepped below.
        gm->data.user.progressCollectible = stars;
        auto* grow = engine::GameObject::Create("BabyGrow")->AddComponent<BabyGrowController>();
        world.StepFrames(1);
        return grow;
    }

    const ProgressMilestoneData* Milestone(int index) const {
        // The address of the entry in the loaded configuration, so the tests compare identity, not
        // equal contents. The index is not checked; 0 and 1 are the valid ones here.
        return &ConfigManager::Instance()
                    ->gameCfg->gameplayConfig->progressConfig->milestones[index];
    }

    GameManager* gm = nullptr;
};

TEST_F(BabyGrowControllerTest, TheMilestoneOfTheSavedStars) {
    struct Case {
        int stars;
        int milestone;  // -1: past the last
    };
    // Both sides of each border: 9 is the last star of the first milestone and 10 opens the
    // second, 29 is its last and 30, which is 10 + 20, has no milestone and gives null.
    for (const Case c : std::vector<Case>{{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, -1}, {100, -1}}) {
        SCOPED_TRACE(c.stars);
        BabyGrowController* grow = Make(c.stars);
        EXPECT_EQ(grow->GetCurrentMilestone(), c.milestone < 0 ? nullptr : Milestone(c.milestone));
        EXPECT_EQ(grow->CurrentMilestone(), grow->GetCurrentMilestone());
        // Removed, with a frame to take effect, so that the next case starts with its own
        // controller alone.
        engine::Object::Destroy(grow->gameObject());
        world.StepFrames(1);
    }
}

TEST_F(BabyGrowControllerTest, StarsAboutToBeAddedThatPassAMilestoneAreALevelIncrease) {
    BabyGrowController* grow = Make(8);
    // 8 + 3 = 11 passes the border at 10. The saved total stays at 8 here, so the new milestone
    // comes from the announced stars.
    grow->SetAboutToAddStar(3);
    EXPECT_TRUE(grow->IsBabyLevelIncreased());
    EXPECT_TRUE(grow->ProcessLevelIncrease());
    EXPECT_EQ(grow->AboutToAddStar(), 0);
    EXPECT_EQ(grow->CurrentMilestone(), Milestone(1));
}

TEST_F(BabyGrowControllerTest, StarsInsideTheMilestoneAreNoIncrease) {
    BabyGrowController* grow = Make(8);
    // 8 + 1 = 9 is one short of the border, so the flag stays down and the milestone stays the
    // first.
    grow->SetAboutToAddStar(1);
    EXPECT_FALSE(grow->IsBabyLevelIncreased());
    EXPECT_FALSE(grow->ProcessLevelIncrease());
    EXPECT_EQ(grow->CurrentMilestone(), Milestone(0));
}

TEST_F(BabyGrowControllerTest, PastTheLastMilestoneNothingChanges) {
    // 40 is beyond the 30 stars both milestones cover, so there is no current milestone for the
    // added stars to complete.
    BabyGrowController* grow = Make(40);
    grow->SetAboutToAddStar(5);
    EXPECT_FALSE(grow->IsBabyLevelIncreased());
    EXPECT_FALSE(grow->ProcessLevelIncrease());
}

// A star reward tells the tracker before its stars land: the milestone change is flagged as the
// stars are credited, and only the reward that crosses it flags it.
TEST_F(BabyGrowControllerTest, AStarRewardTellsTheTrackerBeforeItsStarsAreCredited) {
    BabyGrowController* grow = Make(8);
    StarConfig star;
    star.OnClaimReward(1);
    EXPECT_EQ(gm->data.user.progressCollectible, 9);
    EXPECT_FALSE(grow->ProcessLevelIncrease());
    // 9 + 3 = 12 crosses 10. The test makes no check call of its own, so the claim alone has to
    // raise the flag and use up the pending stars.
    star.OnClaimReward(3);
    EXPECT_EQ(gm->data.user.progressCollectible, 12);
    EXPECT_TRUE(grow->ProcessLevelIncrease());
    EXPECT_EQ(grow->AboutToAddStar(), 0);
    EXPECT_EQ(grow->CurrentMilestone(), Milestone(1));
    // The growth popup clears the flag when it closes; the next reward inside the milestone
    // raises nothing.
    grow->SetProcessLevelIncrease(false);
    // 12 + 2 = 14 stays within 10 to 29, and with the flag just lowered, a true below could come
    // from this claim alone.
    star.OnClaimReward(2);
    EXPECT_FALSE(grow->ProcessLevelIncrease());
}

}  // namespace
}  // namespace game
