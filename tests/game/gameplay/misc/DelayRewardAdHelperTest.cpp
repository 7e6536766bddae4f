// The wait before a rewarded ad: the panel hears the countdown and its end, the ad manager is
// asked once the wait runs out, and the reward slot runs when the ad grants it.
#include "game/gameplay/misc/DelayRewardAdHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/RemoteConfigManager.h"
#include "game/ads/AdManager.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {
namespace {

// A quarter of a second is exact in binary floating point, so the remaining times 0.75, 0.5 and
// 0.25 can be compared as text and the wait reaches zero without a rounding error.
constexpr float kFrame = 0.25f;

// The hub's two countdown events and the helper's own reward slot are gathered in one list, so
// their order can be checked. The world is declared first because the hub and the helper are
// created in it.
struct DelayFixture : ::testing::Test {
    engine::testing::TestWorld world;
    EventGlobalManager* hub = EventGlobalManager::Instance();
    DelayRewardAdHelper* helper =
        engine::GameObject::Create("Fridge")->AddComponent<DelayRewardAdHelper>();
    std::vector<std::string> heard;

    void SetUp() override {
        // With ads switched off the reward comes at once, without an ad: the countdown alone.
        RemoteConfigManager::Instance()->shouldShowAds = false;
        hub->OnInteractDelay.Add(this, [this](float remaining, float total) {
            heard.push_back("delay " + std::to_string(remaining) + "/" + std::to_string(total));
        });
        hub->OnInteractDelayEnd.Add(this, [this] { heard.push_back("end"); });
        helper->onReward.AddListener(this, [this] { heard.push_back("reward"); });
    }
    // Has to build the same text as the listener in SetUp. Both go through std::to_string, so the
    // decimals agree.
    static std::string Delay(float remaining, float total) {
        return "delay " + std::to_string(remaining) + "/" + std::to_string(total);
    }
};

TEST_F(DelayFixture, CountsDownFromTheNextFrameThenEndsAndRewards) {
    helper->duration = 1;
    helper->Begin("Fridge");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(helper->IsDelaying());
    // The first step already takes off its 0.25 s, so the full value of 1 is not announced. The
    // fourth step reaches zero and raises the end in place of a delay event.
    world.StepFrames(3, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{Delay(0.75f, 1), Delay(0.5f, 1), Delay(0.25f, 1)}));
    world.StepFrames(1, kFrame);
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[3], "end");
    EXPECT_EQ(heard[4], "reward");
    EXPECT_FALSE(helper->IsDelaying());
    world.StepFrames(8, kFrame);
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(DelayFixture, BeginWhileWaitingStartsOverFromTheFullDuration) {
    helper->duration = 1;
    helper->Begin("Fridge");
    // Half of the wait is gone when Begin is called again. If the old countdown went on beside the
    // new one, it would add entries of its own and a second reward.
    world.StepFrames(2, kFrame);
    heard.clear();
    helper->Begin("Fridge");
    world.StepFrames(3, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{Delay(0.75f, 1), Delay(0.5f, 1), Delay(0.25f, 1)}));
    world.StepFrames(3, kFrame);
    EXPECT_EQ(heard.size(), 5u);  // one end, one reward
    EXPECT_EQ(heard.back(), "reward");
}

TEST_F(DelayFixture, NoDurationEndsAndRewardsInTheFirstFrame) {
    // Zero and negative durations behave alike: no delay event comes, and the end still waits for
    // the next frame instead of being raised inside Begin.
    for (float duration : {0.0f, -2.0f}) {
        SCOPED_TRACE(duration);
        heard.clear();
        helper->duration = duration;
        helper->Begin("Fridge");
        EXPECT_TRUE(heard.empty());
        world.StepFrames(1, kFrame);
        EXPECT_EQ(heard, (std::vector<std::string>{"end", "reward"}));
    }
}

TEST_F(DelayFixture, DisablingMidCountdownTellsThePanelAndGivesNoReward) {
    helper->duration = 1;
    helper->Begin("Fridge");
    world.StepFrames(1, kFrame);
    helper->SetEnabled(false);
    // The end event is raised within SetEnabled itself and no reward follows, so hearing the end
    // does not mean that a reward was given.
    EXPECT_EQ(heard, (std::vector<std::string>{Delay(0.75f, 1), "end"}));
    EXPECT_FALSE(helper->IsDelaying());
    world.StepFrames(8, kFrame);
    EXPECT_EQ(heard.size(), 2u);

    // Deactivating the object does the same; disabling an idle helper says nothing.
    helper->SetEnabled(true);
    helper->Begin("Fridge");
    world.StepFrames(1, kFrame);
    helper->gameObject()->SetActive(false);
    EXPECT_EQ(heard.back(), "end");
    // The two entries from before plus one delay and one end from this run make four.
    EXPECT_EQ(heard.size(), 4u);
    helper->gameObject()->SetActive(true);
    helper->SetEnabled(false);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(DelayFixture, ForceRewardSkipsTheWait) {
    helper->duration = 5;
    helper->Begin("Fridge");
    world.StepFrames(1, kFrame);
    heard.clear();
    helper->ForceReward("Fridge");
    // Both entries come from within the call, with no frame stepped: the pending wait is closed
    // first and the reward follows.
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "reward"}));
    // 30 frames are 7.5 s, more than the 5 s that were set, so a wait left running would show up
    // as a second reward.
    world.StepFrames(30, kFrame);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DelayFixture, WithoutTheHubTheRewardStillComes) {
    // The hub is gone from here on and must not be used again in this test. The reward still
    // arrives because it goes through the helper's own slot.
    engine::Object::DestroyImmediate(hub->gameObject());
    helper->duration = 0.5f;
    helper->Begin("Fridge");
    world.StepFrames(2, kFrame);
    EXPECT_EQ(heard, std::vector<std::string>{"reward"});
}

// The rewarded-ad door of the ad manager.
TEST(AdManagerRewarded, PlacementsReachTheSdkWithTheRewardPrefixOnce) {
    EXPECT_EQ(AdManager::VerifyRewardAdPlacement("Fridge"), "Reward_Fridge");
    EXPECT_EQ(AdManager::VerifyRewardAdPlacement("Reward_Fridge"), "Reward_Fridge");
    // The prefix counts only at the very start of the name, so one further in does not stop
    // another from being added.
    EXPECT_EQ(AdManager::VerifyRewardAdPlacement("My_Reward_Fridge"), "Reward_My_Reward_Fridge");
}

// With ads on and no ad to show the player is told so and gets nothing.
TEST(AdManagerRewarded, WithAdsOnAndNoAdNoRewardComes) {
    engine::testing::TestWorld world;
    AdManager* ads = AdManager::Instance();
    int rewards = 0;
    EXPECT_FALSE(ads->ShowRewardedAds("Fridge", [&rewards] { ++rewards; }));
    EXPECT_FALSE(ads->ShowRewardedAds("Fridge", {}));  // no callback: nothing to call
    world.StepFrames(10);
    EXPECT_EQ(rewards, 0);
}

TEST_F(DelayFixture, WithAdsOnAndNoAdTheWaitEndsWithoutAReward) {
    // Turns on again what SetUp switched off, so the end of the wait leads to a real request for
    // an ad.
    RemoteConfigManager::Instance()->shouldShowAds = true;
    helper->duration = 0.5f;
    helper->Begin("Fridge");
    world.StepFrames(4, kFrame);
    // The wait takes two of the four frames; the other two leave time for a late reward to show
    // itself.
    EXPECT_EQ(heard, (std::vector<std::string>{Delay(0.25f, 0.5f), "end"}));
}

TEST(AdManagerRewarded, AdsSwitchedOffOrADisabledPlacementGrantAtOnce) {
    engine::testing::TestWorld world;
    AdManager* ads = AdManager::Instance();
    ads->disableAdPlacements = {"Fridge"};
    EXPECT_FALSE(ads->IsAdsEnable("Fridge"));
    EXPECT_TRUE(ads->IsAdsEnable("fridge"));  // exact names only
    int rewards = 0;
    // A false result does not mean that no reward came. Here the callback has already run when the
    // call returns, yet the same value comes back when there is no ad and nothing is granted.
    // Callers have to go by the callback.
    EXPECT_FALSE(ads->ShowRewardedAds("Fridge", [&rewards] { ++rewards; }));
    EXPECT_EQ(rewards, 1);

    RemoteConfigManager::Instance()->shouldShowAds = false;
    EXPECT_FALSE(ads->ShowRewardedAds("Oven", [&rewards] { ++rewards; }));
    EXPECT_EQ(rewards, 2);
    EXPECT_FALSE(engine::Log::RecentContains(engine::LogLevel::Info, "Reward_Oven"));
}

}  // namespace
}  // namespace game
