// The banner's refresh holds still while the player touches the screen and runs again once the
// screen was left alone for 5 s; nothing is decided before the banner exists or with ads off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/BannerAutoRefreshController.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

// The fixture's banner is made 20 s after its start.
constexpr float kBannerMade = 20.5f;

class BannerAutoRefreshTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        BreakAdsFixture::SetUp();
        ads->interCooldownOverrideMap["BreakAds"] = 1000;
    }

    BannerAutoRefreshController* Make() {
        return engine::GameObject::Create("BannerRefresh")
            ->AddComponent<BannerAutoRefreshController>();
    }
    // How often the banner's refresh was started ("start") or stopped ("stop").
    std::size_t Calls(const std::string& call) {
        return sdk->CallsNamed(call == "start" ? "StartBannerAutoRefresh" : "StopBannerAutoRefresh")
            .size();
    }
    void Tap() {
        in.TouchBegan(0, {300, 300});
        in.TouchEnded(0, {300, 300});
    }
    // Taps every 3 s (or sooner), the last one at `time`.
    void TapEveryThreeSecondsUntil(float time) {
        for (float tap = engine::Time::time() + 3; tap < time; tap += 3) {
            Until(tap);
            Tap();
        }
        Until(time);
        Tap();
    }
};

TEST_F(BannerAutoRefreshTest, TappingEveryThreeSecondsKeepsItStoppedAndFiveIdleSecondsStartIt) {
    BannerAutoRefreshController* refresh = Make();
    TapEveryThreeSecondsUntil(kBannerMade - 1);
    EXPECT_EQ(Calls("stop"), 0u);  // no banner yet
    EXPECT_TRUE(refresh->IsAutoRefresh());
    Until(kBannerMade + 1.1f);
    EXPECT_TRUE(ads->IsBannerAdReady());
    EXPECT_EQ(Calls("stop"), 1u);
    EXPECT_FALSE(refresh->IsAutoRefresh());
    const float lastTap = kBannerMade + 12;
    TapEveryThreeSecondsUntil(lastTap);
    Until(lastTap + 4.9f);
    EXPECT_EQ(Calls("start"), 0u);
    EXPECT_EQ(Calls("stop"), 1u);
    // Five seconds after the last tap, within the next check.
    Until(lastTap + 6.1f);
    EXPECT_EQ(Calls("start"), 1u);
    EXPECT_TRUE(refresh->IsAutoRefresh());
}

TEST_F(BannerAutoRefreshTest, AFingerHeldDownKeepsItStopped) {
    Make();
    in.TouchBegan(0, {300, 300});
    Until(kBannerMade + 12);
    EXPECT_EQ(Calls("stop"), 1u);
    EXPECT_EQ(Calls("start"), 0u);
    in.TouchEnded(0, {300, 300});
    Until(kBannerMade + 18.1f);
    EXPECT_EQ(Calls("start"), 1u);
}

TEST_F(BannerAutoRefreshTest, WhenItMayNotBeStoppedTheStateStillFlipsButNothingIsStopped) {
    BannerAutoRefreshController* refresh = Make();
    // Set as remote configuration would (the fixture keeps the fetched values away).
    refresh->canStopAutoRefresh = false;
    in.TouchBegan(0, {300, 300});
    Until(kBannerMade + 1.1f);
    EXPECT_FALSE(refresh->IsAutoRefresh());
    EXPECT_EQ(Calls("stop"), 0u);
    in.TouchEnded(0, {300, 300});
    Until(kBannerMade + 7.1f);
    EXPECT_TRUE(refresh->IsAutoRefresh());
    EXPECT_EQ(Calls("start"), 1u);
}

TEST_F(BannerAutoRefreshTest, WithAdsOffTheBannerIsLeftAlone) {
    BannerAutoRefreshController* refresh = Make();
    in.TouchBegan(0, {300, 300});
    Until(kBannerMade + 1.1f);
    EXPECT_EQ(Calls("stop"), 1u);
    AdsEnabled(false);
    in.TouchEnded(0, {300, 300});
    Until(kBannerMade + 10);
    EXPECT_EQ(Calls("start"), 0u);
    EXPECT_FALSE(refresh->IsAutoRefresh());
}

}  // namespace
}  // namespace game
