// The baby-growth popup on its shipped template: the progress view's stage, slider and previous
// stage, and the complete view granting a milestone's rewards once however often it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/GameplayConfig.h"
#include "game/config/ProgressMilestonesConfig.h"
#include "game/ui/popups/baby_grow/PopupBabyGrow.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

// Tries the popup against a small config of three milestones whose rewards are 5 stars, 7 stars
// and nothing. The assets refer to each other by id, from the game config down to the milestones,
// and SetUp puts that config into ConfigManager before it instantiates the popup. The tests set
// the star count in the user data and call DisplayProgress or DisplayComplete directly. Granted
// stars go into that same count, so it serves both as the input of the progress view and as the
// proof of a grant.
inline constexpr const char* kMilestones = R"({"assets": [
    {"id": "star", "type": "StarConfig"},
    {"id": "milestones", "type": "ProgressMilestonesConfig", "milestones": [
        {"collectibleAmount": 10, "title": "Newborn", "rewards": [{"reward": {"asset": "#star"}, "quantity": 5}]},
        {"collectibleAmount": 20, "title": "Crawler", "rewards": [{"reward": {"asset": "#star"}, "quantity": 7}]},
        {"collectibleAmount": 30, "title": "Walker"}]},
    {"id": "gameplay", "type": "GameplayConfig", "progressConfig": {"asset": "#milestones"}},
    {"id": "game", "type": "GameConfig", "gameplayConfig": {"asset": "#gameplay"}}]})";

class PopupBabyGrowTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        world.content().AddFile("config/TestGrowPopup.json", kMilestones);
        // The part after '#' picks one asset of the file by its id; the gameplay config and the
        // milestones come along through its references.
        ConfigManager::Instance()->gameCfg =
            engine::Assets::Load<GameConfig>("config/TestGrowPopup.json#game");
        ASSERT_TRUE(ConfigManager::Instance()->gameCfg);
        auto tpl = world.content().LoadTemplate("ui/popup/BabyGrow.json");
        ASSERT_TRUE(tpl.ok()) << tpl.ErrorText();
        popup = engine::Instantiate(tpl.value)->GetComponent<PopupBabyGrow>();
        ASSERT_NE(popup, nullptr);
    }

    // Points into the loaded config, not to a copy. The index is not checked and must be 0 to 2.
    const ProgressMilestoneData* Milestone(int i) const {
        return &ConfigManager::Instance()->gameCfg->gameplayConfig->progressConfig->milestones[i];
    }
    // -1 marks a missing holder, so it can't pass for an empty one with 0 cards.
    static int Cards(engine::Transform* holder) {
        return holder ? static_cast<int>(holder->childCount()) : -1;
    }

    GameManager* gm = nullptr;
    PopupBabyGrow* popup = nullptr;
};

TEST_F(PopupBabyGrowTest, TheProgressViewShowsTheStageItsFillAndTheOneBefore) {
    struct Case {
        int stars;
        std::string title;
        float fill;
        bool previous;
    };
    // Each collectibleAmount is the length of a stage, not a running total, so the stages end at
    // 10, 30 and 60 stars. 25 stars are 15 into the second stage's 20, a fill of 0.75; 10 stars
    // have just entered it, a fill of 0; 3 of the first 10 give 0.3. At 60 all stages are done: a
    // full slider, no title and no previous stage.
    for (const Case& c : {Case{25, "Crawler", 0.75f, true}, Case{10, "Crawler", 0, true},
                          Case{3, "Newborn", 0.3f, false}, Case{60, "", 1, false}}) {
        SCOPED_TRACE(c.stars);
        gm->data.user.progressCollectible = c.stars;
        // Cleared so that a title left by the case before can't satisfy this one, which matters
        // most for the empty title at 60.
        popup->currentMilestoneTitle->SetText("");
        popup->DisplayProgress();
        world.StepFrames(1);
        EXPECT_EQ(popup->currentMilestoneTitle->text(), c.title);
        EXPECT_NEAR(popup->slider->value(), c.fill, 1e-4f);
        EXPECT_EQ(popup->previousStage->activeSelf(), c.previous);
    }
    gm->data.user.progressCollectible = 25;
    popup->DisplayProgress();
    world.StepFrames(1);
    // Crawler has one reward. Earlier cases filled this container too, so a count of 1 also shows
    // that cards don't pile up.
    EXPECT_EQ(Cards(popup->rewardsContainer.get()), 1);
}

TEST_F(PopupBabyGrowTest, AMilestonesRewardsAreGrantedOnceWhateverTheOrderOfShowing) {
    gm->data.user.progressCollectible = 0;
    // With 0 stars the 10 of this milestone are not reached, yet it is granted: the view trusts
    // the milestone it is handed and does not compare the count.
    popup->DisplayComplete(Milestone(0));
    EXPECT_EQ(popup->newTitle->text(), "Newborn");
    EXPECT_EQ(gm->data.user.progressCollectible, 5);
    popup->DisplayComplete(Milestone(1));
    // 5 from Newborn plus 7 from Crawler. Granting both again below would make it 24.
    EXPECT_EQ(gm->data.user.progressCollectible, 12);
    // Shown again, in another order: the cards show, the rewards are not granted again.
    popup->DisplayComplete(Milestone(0));
    popup->DisplayComplete(Milestone(1));
    world.StepFrames(1);
    EXPECT_EQ(gm->data.user.progressCollectible, 12);
    EXPECT_EQ(Cards(popup->completeRewardContainer.get()), 1);
    // Grants are remembered by the milestone's index, which is what keeps the repeats above from
    // paying.
    EXPECT_TRUE(popup->WasGranted(0));
    EXPECT_TRUE(popup->WasGranted(1));
}

TEST_F(PopupBabyGrowTest, TheCompleteViewWithoutAMilestoneLogsAndGrantsNothing) {
    // A null milestone must end in a logged error with the star count untouched.
    popup->DisplayComplete(nullptr);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Error, "Missing milestone data"));
    EXPECT_EQ(gm->data.user.progressCollectible, 0);
}

}  // namespace
}  // namespace game
