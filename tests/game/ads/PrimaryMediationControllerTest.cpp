// The mediation controller over the scripted SDK: the load retries, the banner's timing and
// size, and the app-open ads.
#include "game/ads/PrimaryMediationController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Platform.h"
#include "game/RemoteConfigManager.h"
#include "tests/game/ads/AdsFixture.h"

namespace game {
namespace {

using testing::AdsFixture;
using testing::kAppOpen;
using testing::kBanner;
using testing::kInter;

// The delay is 2 to the power of the attempt, counted from 1: attempt 5 gives 32 s and attempt 6
// gives 64 s. Attempt 40 checks that the cap also holds where plain doubling would pass the range
// of a 32-bit integer.
TEST(MediationRetryDelay, DoublesFromTwoSecondsUpToSixtyFour) {
    const std::pair<int, float> cases[] = {{1, 2},  {2, 4},  {3, 8},  {4, 16},
                                           {5, 32}, {6, 64}, {7, 64}, {40, 64}};
    for (auto [attempt, delay] : cases)
        EXPECT_EQ(PrimaryMediationController::RetryDelay(attempt), delay) << attempt;
}

TEST_F(AdsFixture, AFailedLoadRetriesAfterTwoFourEightUpToSixtyFourSecondsAndASuccessResets) {
    StartUnits();
    ASSERT_EQ(LoadsOf(kInter), 1);
    int loads = 1;
    // The 64 appears twice to show that the delay stays at the cap instead of doubling to 128.
    for (float delay : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
        SCOPED_TRACE(delay);
        ASSERT_TRUE(sdk->FinishLoad(kInter, false));
        EXPECT_EQ(controller->InterAdStatus(), AdsStatus::LoadFailed);
        EXPECT_FALSE(ads->IsWatchingFullscreenAds());
        // Each retry is bracketed: for a delay of 2 s there is no new load at 1.8 s and exactly
        // one at 2.1 s.
        Step(delay - 0.2f);
        EXPECT_EQ(LoadsOf(kInter), loads);
        Step(0.3f);
        // The expected count is raised inside the comparison, so it already includes this retry
        // when the next round begins.
        EXPECT_EQ(LoadsOf(kInter), ++loads);
        EXPECT_EQ(controller->InterAdStatus(), AdsStatus::Loading);
    }
    ASSERT_TRUE(sdk->FinishLoad(kInter, true));
    EXPECT_EQ(controller->InterRetryAttempt(), 0);
    EXPECT_EQ(controller->InterAdStatus(), AdsStatus::LoadSucceeded);

    // After a show the next load that fails is tried again 2 s later.
    ASSERT_TRUE(ads->ShowInterstitialAd("Idle"));
    // Closing the shown ad is what requests the next one, so the load count rises with no waiting.
    sdk->Display(kInter);
    sdk->Hide(kInter);
    EXPECT_EQ(LoadsOf(kInter), ++loads);
    ASSERT_TRUE(sdk->FinishLoad(kInter, false));
    // The last delay before the success was 64 s; a retry between 1.8 s and 2.1 s shows that the
    // counter began again at attempt 1.
    Step(1.8f);
    EXPECT_EQ(LoadsOf(kInter), loads);
    Step(0.3f);
    EXPECT_EQ(LoadsOf(kInter), loads + 1);
}

TEST_F(AdsFixture, TheRewardedUnitRetriesOnItsOwnCounter) {
    StartUnits();
    // The rewarded load fails while the interstitial one succeeds. With a shared counter the
    // success would wipe out the failure and the first expectation below would read 0.
    ASSERT_TRUE(sdk->FinishLoad(testing::kReward, false));
    ASSERT_TRUE(sdk->FinishLoad(kInter, true));
    EXPECT_EQ(controller->RewardRetryAttempt(), 1);
    EXPECT_EQ(controller->InterRetryAttempt(), 0);
    Step(2.1f);
    EXPECT_EQ(LoadsOf(testing::kReward), 2);
}

struct BannerTimingCase {
    const char* name;
    float sdkSeconds;  // from the unit set-up to the SDK's start
    float bannerAt;    // from the unit set-up
};

class BannerTiming : public AdsFixture, public ::testing::WithParamInterface<BannerTimingCase> {};

// Both cases share one path: the set-up runs first and the SDK comes up sdkSeconds later. The
// banner is due at 20 s or at the SDK's start, whichever is later.
TEST_P(BannerTiming, TheBannerComesTwentySecondsAfterTheUnitSetUpOrAtOnceWithALateSdk) {
    const BannerTimingCase& c = GetParam();
    ads->Init();
    ads->InitInterRewardBanner();
    Step(c.sdkSeconds);
    ASSERT_TRUE(sdk->Initialised());
    Step(kFrame);
    EXPECT_EQ(LoadsOf(kInter), 1);  // the units come as soon as the SDK is up
    // Entered only when the banner is due well after the SDK's start. For 3 and 20 the first step
    // ends near 19.6 s with no banner and the second near 20.1 s with one. For 25 and 25 the block
    // is skipped, because the banner must be there after the single frame above.
    if (c.bannerAt > c.sdkSeconds + 1) {
        Step(c.bannerAt - c.sdkSeconds - 0.4f);
        EXPECT_TRUE(sdk->CallsNamed("CreateBanner").empty());
        Step(0.5f);
    }
    EXPECT_EQ(sdk->CallsNamed("CreateBanner").size(), 1u);
    EXPECT_TRUE(controller->IsBannerAdLoaded());
}

// The case name becomes part of the test's name, so it may hold only letters and digits, with no
// spaces.
INSTANTIATE_TEST_SUITE_P(Sdk, BannerTiming,
                         ::testing::Values(BannerTimingCase{"UpAfterThreeSeconds", 3, 20},
                                           BannerTimingCase{"UpAfterTwentyFive", 25, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, TheBannerIsRequestedTopRightAtFourTenthsOfTheScreenWidth) {
    // Width and density fix the expected banner width: 0.4 of 1080 pixels is 432, and 432 divided
    // by 2.625 gives 164.57 units.
    engine::Screen::SetResolution(1080, 1920, false);
    sdk->SetScreenDensity(2.625f);
    StartUnits();
    // Just past the 20 s that the banner waits after the unit set-up.
    Step(20.1f);
    const services::BannerOptions* options = sdk->BannerOptionsOf(testing::kBanner);
    ASSERT_NE(options, nullptr);
    EXPECT_NEAR(options->widthUnits, 164.57f, 0.01f);
    EXPECT_EQ(options->corner, services::BannerCorner::TopRight);
    EXPECT_FLOAT_EQ(options->backgroundRgba[3], 0.01f);
    ASSERT_EQ(options->extraParameters.size(), 1u);
    EXPECT_EQ(options->extraParameters[0],
              (std::pair<std::string, std::string>{"adaptive_banner", "false"}));
    EXPECT_EQ(sdk->CallsNamed("ShowBanner").size(), 1u);
}

TEST_F(AdsFixture, WithAdsOffNoBannerIsCreated) {
    AdsOff();
    StartUnits();
    // Runs beyond the banner's 20 s, so its absence is due to the switch and not to the timing.
    Step(21);
    EXPECT_TRUE(sdk->CallsNamed("CreateBanner").empty());
    EXPECT_FALSE(ads->IsBannerEnable());
}

TEST_F(AdsFixture, TheFirstAppOpenAdShowsOnLoadAndReleasesTheLoadingScreen) {
    StartSdk();
    ASSERT_EQ(LoadsOf(kAppOpen), 1);
    ASSERT_TRUE(sdk->FinishLoad(kAppOpen, true));
    ASSERT_EQ(ShownPlacements(), (std::vector<std::string>{""}));
    EXPECT_FALSE(ads->showedFirstOpenAd);
    // The flag for the first app-open ad changes on display, not on the request to show, so it is
    // checked on both sides of this call.
    ASSERT_TRUE(sdk->Display(kAppOpen));
    EXPECT_TRUE(ads->showedFirstOpenAd);
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());  // app-open ads stay outside that state
    ASSERT_TRUE(sdk->Hide(kAppOpen));
    EXPECT_EQ(LoadsOf(kAppOpen), 2);
    // Loaded again, it waits for a return from the background.
    ASSERT_TRUE(sdk->FinishLoad(kAppOpen, true));
    EXPECT_EQ(sdk->CallsNamed("Show").size(), 1u);
}

// The first app-open ad waits for remote configuration's answer, which may switch it off, and
// shows with the built-in switches when the answer does not come in time.
TEST_F(AdsFixture, TheFirstAppOpenAdWaitsForRemoteConfiguration) {
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    ASSERT_FALSE(remote->isReady);
    StartSdk();
    ASSERT_TRUE(sdk->FinishLoad(kAppOpen, true));
    Step(1);
    EXPECT_TRUE(sdk->CallsNamed("Show").empty());
    // The switch is changed before isReady is set, so the controller cannot see the answer as
    // ready while the old value still stands.
    ads->shouldShowOpenAds = false;  // the answer switches app-open ads off
    remote->isReady = true;
    // Stepping the whole wait also covers the time-out: the ad must stay away then too, not just
    // when the answer arrives.
    Step(PrimaryMediationController::kRemoteConfigWait);
    EXPECT_TRUE(sdk->CallsNamed("Show").empty());
}

TEST_F(AdsFixture, WithoutRemoteConfigurationsAnswerTheFirstAppOpenAdShowsAfterTheWait) {
    ASSERT_FALSE(RemoteConfigManager::Instance()->isReady);
    StartSdk();
    ASSERT_TRUE(sdk->FinishLoad(kAppOpen, true));
    // Checks half a second before the wait ends and half a second after it.
    Step(PrimaryMediationController::kRemoteConfigWait - 0.5f);
    EXPECT_TRUE(sdk->CallsNamed("Show").empty());
    Step(1);
    EXPECT_EQ(sdk->CallsNamed("Show").size(), 1u);
}

TEST_F(AdsFixture, TheFirstSessionSwitchHoldsTheLoadAdButNotTheResumeAd) {
    ASSERT_EQ(gm->data.user.sessionPlayed, 1);
    ads->shouldShowOpenAdsFirstSession = false;
    StartSdk();
    ASSERT_TRUE(sdk->FinishLoad(kAppOpen, true));
    EXPECT_TRUE(sdk->CallsNamed("Show").empty());

    // Going to the background shows nothing; the return, with false, shows the ad that is still
    // loaded.
    controller->OnApplicationPause(true);
    EXPECT_TRUE(sdk->CallsNamed("Show").empty());
    controller->OnApplicationPause(false);
    EXPECT_EQ(sdk->CallsNamed("Show").size(), 1u);

    // A later session shows it on load.
    sdk->Hide(kAppOpen);
    gm->data.user.sessionPlayed = 2;
    ASSERT_TRUE(sdk->FinishLoad(kAppOpen, true));
    EXPECT_EQ(sdk->CallsNamed("Show").size(), 2u);
}

TEST_F(AdsFixture, NoResumeAdWhenSwitchedOffOrDuringAFullScreenAd) {
    // Switched off before the load finishes, so the app-open ad does not show itself and stays
    // loaded for the resume checks.
    ads->shouldShowOpenAds = false;
    LoadBoth();
    ASSERT_TRUE(sdk->FinishLoad(kAppOpen, true));
    ads->shouldShowResumeAds = false;
    controller->OnApplicationPause(false);
    EXPECT_TRUE(sdk->CallsNamed("Show").empty());

    ads->shouldShowResumeAds = true;
    // Resume ads are on again and the app-open ad is still loaded, so only the interstitial on
    // show can hold it back. A resume ad would add a second entry to the placements.
    ASSERT_TRUE(ads->ShowInterstitialAd("TvUI"));
    controller->OnApplicationPause(false);
    EXPECT_EQ(ShownPlacements(), (std::vector<std::string>{"Inter_TvUI"}));
}

}  // namespace
}  // namespace game
