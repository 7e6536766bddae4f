// The banner's refresh holds still while the player touches the screen and runs again once the
// screen was left alone for 5 s.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "game/GameManager.h"
#include "game/LMGameSetting.h"
#include "game/RemoteConfigManager.h"
#include "game/ads/BannerAutoRefreshController.h"
#include "services/core/ServiceHub.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 30;

class BannerAutoRefreshTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        world.content().AddFile("config/GameSetting.json",
                                R"({"type": "LMGameSetting", "bannerId": "banner-unit"})");
        GameManager::Instance()->gameSetting =
            engine::Assets::Load<LMGameSetting>("config/GameSetting.json");
        BannerAutoRefreshController::canStopAutoRefresh = true;
    }
    void TearDown() override {
        BannerAutoRefreshController::canStopAutoRefresh = true;
        PrefsFixture::TearDown();
    }

    BannerAutoRefreshController* Make() {
        return engine::GameObject::Create("BannerRefresh")
            ->AddComponent<BannerAutoRefreshController>();
    }
    std::size_t Calls(const char* call) {
        return services::ServiceHub::Of(world).log().Of("ads", call).size();
    }
    void Tap() {
        in.TouchBegan(0, {300, 300});
        in.TouchEnded(0, {300, 300});
    }
    // Plays until the clock reaches `time`.
    void Until(float time) {
        while (engine::Time::time() < time)
            world.Step(kFrame);
    }

    engine::InputInjector in{world};
};

TEST_F(BannerAutoRefreshTest, TappingEveryThreeSecondsKeepsItStoppedAndFiveIdleSecondsStartIt) {
    BannerAutoRefreshController* refresh = Make();
    Until(1.1f);
    // Being made counts as a touch: the first check stops the refresh.
    EXPECT_EQ(Calls("StopBannerAutoRefresh"), 1u);
    EXPECT_FALSE(refresh->IsAutoRefresh());
    for (float tap = 3; tap <= 12; tap += 3) {
        Until(tap);
        Tap();
    }
    Until(16.9f);
    EXPECT_EQ(Calls("StartBannerAutoRefresh"), 0u);
    EXPECT_EQ(Calls("StopBannerAutoRefresh"), 1u);
    // Five seconds after the last tap, within the next check.
    Until(18.1f);
    EXPECT_EQ(Calls("StartBannerAutoRefresh"), 1u);
    EXPECT_TRUE(refresh->IsAutoRefresh());
    EXPECT_EQ(services::ServiceHub::Of(world).log().Of("ads", "StartBannerAutoRefresh")[0]->arguments,
              "\"banner-unit\"");
}

TEST_F(BannerAutoRefreshTest, AFingerHeldDownKeepsItStopped) {
    Make();
    in.TouchBegan(0, {300, 300});
    Until(12);
    EXPECT_EQ(Calls("StartBannerAutoRefresh"), 0u);
    in.TouchEnded(0, {300, 300});
    Until(18.1f);
    EXPECT_EQ(Calls("StartBannerAutoRefresh"), 1u);
}

TEST_F(BannerAutoRefreshTest, WhenItMayNotBeStoppedTheStateStillFlipsButNothingIsStopped) {
    BannerAutoRefreshController::canStopAutoRefresh = false;
    BannerAutoRefreshController* refresh = Make();
    Until(1.1f);
    EXPECT_FALSE(refresh->IsAutoRefresh());
    EXPECT_EQ(Calls("StopBannerAutoRefresh"), 0u);
    Until(6.1f);
    EXPECT_TRUE(refresh->IsAutoRefresh());
    EXPECT_EQ(Calls("StartBannerAutoRefresh"), 1u);
}

TEST_F(BannerAutoRefreshTest, WithAdsOffTheBannerIsLeftAlone) {
    RemoteConfigManager::Instance()->shouldShowAds = false;
    Make();
    Until(7);
    EXPECT_EQ(Calls("StopBannerAutoRefresh"), 0u);
    EXPECT_EQ(Calls("StartBannerAutoRefresh"), 0u);
}

}  // namespace
}  // namespace game
