// The ad manager over the scripted SDK: the placements as the SDK sees them, the rewarded
// fallback, the switches, the cooldowns, the callbacks of a show and the banner's state.
#include "game/ads/AdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/GameServices.h"
#include "game/ads/BannerAutoRefreshController.h"
#include "tests/game/ads/AdsFixture.h"

namespace game {
namespace {

using services::AdFormat;
using testing::AdsFixture;
using testing::kInter;
using testing::kReward;

// Each format looks only for its own prefix, and only at the beginning. "Inter_TvUI" stays as it
// is for an interstitial but becomes "Reward_Inter_TvUI" for a rewarded ad, and "My_Inter_X" gets
// a prefix in both.
TEST(AdPlacementNames, ThePrefixGoesInFrontUnlessThePlacementBeginsWithIt) {
    struct Case {
        const char* placement;
        const char* inter;
        const char* reward;
    };
    for (const Case& c : {Case{"QuestDone", "Inter_QuestDone", "Reward_QuestDone"},
                          Case{"Inter_TvUI", "Inter_TvUI", "Reward_Inter_TvUI"},
                          Case{"Reward_Pose", "Inter_Reward_Pose", "Reward_Pose"},
                          Case{"My_Inter_X", "Inter_My_Inter_X", "Reward_My_Inter_X"}}) {
        // Names the placement in a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.placement);
        EXPECT_EQ(AdManager::VerifyInterAdPlacement(c.placement), c.inter);
        EXPECT_EQ(AdManager::VerifyRewardAdPlacement(c.placement), c.reward);
    }
}

TEST_F(AdsFixture, ARewardedAdReachesTheSdkPrefixedAndRewardsWhenItGrants) {
    LoadBoth();
    int rewards = 0;
    // True means that a show has begun, not that the reward is earned: the count stays 0 through
    // the display and rises only when the SDK grants.
    EXPECT_TRUE(ads->ShowRewardedAds("Pose", [&rewards] { ++rewards; }));
    EXPECT_EQ(ShownPlacements(), (std::vector<std::string>{"Reward_Pose"}));
    EXPECT_TRUE(ads->IsWatchingFullscreenAds());
    EXPECT_EQ(rewards, 0);
    ASSERT_TRUE(sdk->Display(kReward));
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());  // over for the game once displayed
    EXPECT_EQ(rewards, 0);
    ASSERT_TRUE(sdk->GrantReward(kReward));
    EXPECT_EQ(rewards, 1);
    // A repeated grant of the same show pays nothing more.
    ASSERT_TRUE(sdk->GrantReward(kReward));
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsFixture, APrefixedRewardedPlacementIsSentUnchanged) {
    LoadBoth();
    EXPECT_TRUE(ads->ShowRewardedAds("Reward_Pose", [] {}));
    EXPECT_EQ(ShownPlacements(), (std::vector<std::string>{"Reward_Pose"}));
}

TEST_F(AdsFixture, AnInterstitialReachesTheSdkPrefixedAndFinishesOnDisplay) {
    LoadBoth();
    std::vector<std::string> heard;
    // The start callback runs inside this call, before the SDK reports a display. The finish
    // callback waits for the display and does not need the ad to be hidden.
    EXPECT_TRUE(ads->ShowInterstitialAd(
        "QuestDone", false, [&heard] { heard.push_back("start"); },
        [&heard] { heard.push_back("finish"); }));
    EXPECT_EQ(ShownPlacements(), (std::vector<std::string>{"Inter_QuestDone"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(ads->IsWatchingFullscreenAds());
    ASSERT_TRUE(sdk->Display(kInter));
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "finish"}));
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
}

// One show reports its start once: the manager leaves it to the controller's show.
TEST_F(AdsFixture, AShowReportsItsStartOnce) {
    LoadBoth();
    int starts = 0;
    ASSERT_TRUE(ads->ShowInterstitialAd("TvUI", false, [&starts] { ++starts; }));
    EXPECT_EQ(starts, 1);
    // Neither the display nor the hiding may report the start a second time.
    sdk->Display(kInter);
    sdk->Hide(kInter);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(sdk->CallsNamed("Show").size(), 1u);
}

// With no rewarded ad the interstitial stands in; its display grants the reward, once.
TEST_F(AdsFixture, TheFallbackInterstitialIsDoublyPrefixedAndGrantsOnce) {
    // The loads are finished by hand with an interstitial ready and the rewarded ad failed, which
    // is the state that leads to the fallback.
    StartUnits();
    ASSERT_TRUE(sdk->FinishLoad(kInter, true));
    ASSERT_TRUE(sdk->FinishLoad(kReward, false));
    int rewards = 0;
    EXPECT_TRUE(ads->ShowRewardedAds("P", [&rewards] { ++rewards; }));
    // The rewarded prefix goes on first and the interstitial one in front of it: "P" becomes
    // "Reward_P", then "Inter_Reward_P".
    EXPECT_EQ(ShownPlacements(), (std::vector<std::string>{"Inter_Reward_P"}));
    ASSERT_TRUE(sdk->Display(kInter));
    EXPECT_EQ(rewards, 1);
    // A second finish report without a new show (another display report, a failed reload)
    // grants nothing.
    ASSERT_TRUE(sdk->Display(kInter));
    sdk->Hide(kInter);
    // Hiding the ad has asked for the next one, so there is a load to fail here.
    ASSERT_TRUE(sdk->FinishLoad(kInter, false));
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsFixture, AFallbackThatCannotBeDisplayedGrantsNothingAndEndsTheShow) {
    StartUnits();
    ASSERT_TRUE(sdk->FinishLoad(kInter, true));
    ASSERT_TRUE(sdk->FinishLoad(kReward, false));
    int rewards = 0;
    ASSERT_TRUE(ads->ShowRewardedAds("P", [&rewards] { ++rewards; }));
    ASSERT_TRUE(sdk->FailDisplay(kInter));
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
    // One load from the unit set-up and one asked for after the failed display.
    EXPECT_EQ(LoadsOf(kInter), 2);  // the next one is asked for
    // The reload's failure is another report that must not be taken for the end of a show and pay
    // the reward.
    ASSERT_TRUE(sdk->FinishLoad(kInter, false));
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsFixture, WithNoAdAtAllThePlayerGetsNoRewardAndNothingShows) {
    StartUnits();
    ASSERT_TRUE(sdk->FinishLoad(kInter, false));
    ASSERT_TRUE(sdk->FinishLoad(kReward, false));
    int rewards = 0;
    EXPECT_FALSE(ads->ShowRewardedAds("P", [&rewards] { ++rewards; }));
    // Gives a reward that came late the time to show up before the count is checked.
    Step(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(sdk->CallsNamed("Show").empty());
}

TEST_F(AdsFixture, WithAdsOffOrThePlacementDisabledTheRewardComesAtOnceWithoutAnAd) {
    LoadBoth();
    ads->disableAdPlacements = {"Pose"};
    int rewards = 0;
    // False only says that no ad is shown; the reward has been paid all the same. With no ad
    // loaded, as in the test before, the result is also false but nothing is paid.
    EXPECT_FALSE(ads->ShowRewardedAds("Pose", [&rewards] { ++rewards; }));
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads->ShowRewardedAds("pose", [] {}));  // exact names only
    // Ends the "pose" show, so that it is not still running when ads are switched off.
    sdk->Display(kReward);
    sdk->Hide(kReward);

    AdsOff();
    EXPECT_FALSE(ads->ShowRewardedAds("Oven", [&rewards] { ++rewards; }));
    EXPECT_EQ(rewards, 2);
    EXPECT_FALSE(ads->ShowInterstitialAd("Oven"));
    // Over the whole test just one show reached the SDK, with the placement's case kept.
    EXPECT_EQ(ShownPlacements(), (std::vector<std::string>{"Reward_pose"}));
}

TEST_F(AdsFixture, TheCooldownCountsFromInitAndHonoursTheOverrides) {
    LoadBoth();  // Init was 0.7 s ago
    EXPECT_FALSE(ads->CanShowInterstitial("Idle"));
    EXPECT_FALSE(ads->TryShowInterstitialAd("Idle"));
    // 0.7 s have passed, so this step leads to 44.8 s and the next one to 45.1 s, on either side
    // of the 45 s that "Idle" waits. The 45 s step further down gives 90.1 s, past the wait of
    // "TvUI" and "Elsewhere".
    Step(44.3f - 0.2f);
    EXPECT_FALSE(ads->CanShowInterstitial("Idle"));
    Step(0.3f);
    EXPECT_TRUE(ads->CanShowInterstitial("Idle"));  // 45 s
    EXPECT_FALSE(ads->CanShowInterstitial("TvUI"));
    EXPECT_FALSE(ads->CanShowInterstitial("Elsewhere"));
    Step(45);
    EXPECT_TRUE(ads->CanShowInterstitial("TvUI"));  // 90 s
    EXPECT_TRUE(ads->CanShowInterstitial("Elsewhere"));

    // A show restarts the clock for every placement.
    EXPECT_TRUE(ads->TryShowInterstitialAd("TvUI"));
    // "Idle" was ready a moment ago; the show at "TvUI" makes it wait its full 45 s again.
    EXPECT_FALSE(ads->CanShowInterstitial("Idle"));
    EXPECT_NEAR(ads->InterCooldownLeft("Idle"), 45, 0.01);
}

TEST_F(AdsFixture, TheCountdownHoldsBackTheClosingInterstitials) {
    LoadBoth();
    // Past the 90 s cooldown of "TvUI", so the countdown is the only reason left for a refusal.
    Step(91);
    breakAds->EnableCountingDown();
    EXPECT_FALSE(ads->TryShowInterstitialAdRegardingCountDown("TvUI"));
    EXPECT_TRUE(sdk->CallsNamed("Show").empty());
    breakAds->ResetShowCountDownFlag();
    EXPECT_TRUE(ads->TryShowInterstitialAdRegardingCountDown("TvUI"));
}

TEST_F(AdsFixture, TheBannerHeightIsZeroUntilShownAndWithAdsOff) {
    // The height in pixels is units times density: 50 * 2 = 100. Both are set before the units
    // start, ahead of the banner's creation.
    sdk->SetScreenDensity(2);
    sdk->SetBannerHeightUnits(50);
    StartUnits();
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    // The banner is created 20 s after the unit set-up; until then its height is 0.
    Step(20);
    ASSERT_EQ(sdk->CallsNamed("CreateBanner").size(), 1u);
    EXPECT_TRUE(ads->IsBannerEnable());
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(), 100);

    // Switched off, the banner is hidden, not only reported as 0 high.
    AdsOff();
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    EXPECT_FALSE(ads->ShowBanner());
    EXPECT_FALSE(sdk->Units().back().bannerVisible);
}

TEST_F(AdsFixture, TheRemoteSwitchesReachTheAdHostsAndAdsOffHideTheBanner) {
    StartUnits();
    Step(20.1f);
    // The banner must be visible first, or finding it hidden at the end would prove nothing.
    ASSERT_TRUE(sdk->Units().back().bannerVisible);
    services::ServiceHub& hub = services::ServiceHub::Of(world);
    services::ServiceSettings settings = hub.settings();
    settings.remoteConfig.values["AdsEnabled"] = {"false"};
    settings.remoteConfig.values["EnableAudioAds"] = {"false"};
    settings.remoteConfig.values["StopStartBannerAutoRefresh"] = {"false"};
    // The new values have to be in the hub before Init, which starts the services that read them.
    hub.SetSettings(settings);
    GameServices::Instance()->Init();
    Step(5);
    // Stops the test if the remote values have not arrived, since the checks below would then see
    // the switches as they were before.
    ASSERT_TRUE(RemoteConfigManager::Instance()->isReady);
    EXPECT_FALSE(AudioAdController::Instance()->enableAds);
    EXPECT_FALSE(
        engine::Object::FindObjectOfType<BannerAutoRefreshController>()->canStopAutoRefresh);
    EXPECT_FALSE(sdk->Units().back().bannerVisible);
    EXPECT_FALSE(ads->IsBannerEnable());
}

class AlternateNetwork : public AdsFixture {
protected:
    // gtest constructs the fixture before it calls SetUp, so the network is already chosen when
    // the set-up runs.
    AlternateNetwork() { network = 1; }
};

// The alternate network has no controller: every request is "no ad", with a warning.
TEST_F(AlternateNetwork, EveryCallIsNoAdWithAWarning) {
    // Drops older entries, so the warning looked for at the end must come from the calls below.
    engine::Log::ClearRecent();
    EXPECT_EQ(ads->MediationController(), nullptr);
    ads->Init();
    ads->InitInterRewardBanner();
    // Goes past the 20 s after which the banner would be created with a controller.
    Step(25);
    int rewards = 0;
    EXPECT_FALSE(ads->ShowRewardedAds("Pose", [&rewards] { ++rewards; }));
    EXPECT_FALSE(ads->ShowInterstitialAd("Idle"));
    EXPECT_FALSE(ads->ShowBanner());
    // A single format that claims to be ready fails this check.
    EXPECT_FALSE(ads->IsInterstitialAdReady() || ads->IsRewardAdReady() || ads->IsBannerAdReady());
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    // Must return normally with no controller to pass the call to.
    ads->HideBanner();
    EXPECT_EQ(rewards, 0);
    // Covers everything above: none of the requests may reach the SDK.
    EXPECT_TRUE(sdk->Calls().empty());
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "AdManager: no mediation controller; no rewarded ad"));
}

}  // namespace
}  // namespace game
