// The countdown before a break or idle ad: "AD IN 10" down to 0 over 10 s of game time, then
// the break's popup or the idle interstitial; cut off by a disable, it starts over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameConfig.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/ui/hud/AdsCountDownUI.h"
#include "game/ui/popups/PopupBreakAds.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

// Each test raises a countdown, by letting the break cooldown run out or by invoking
// OnCountDownInter directly, then moves game time on with Until and compares the label, the canvas
// group, the break controller and the shown ads. The countdown component is built by hand on its
// own object, so its text and canvas group have to be wired before it is enabled for use. Tests
// that raise the countdown themselves set the break cooldown to 1000 s, which keeps the controller
// from starting one of its own in between.
class AdsCountDownTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        BreakAdsFixture::SetUp();
        engine::RectTransform* rect = engine::RectTransform::Create("AdsCountDown");
        label = rect->gameObject()->AddComponent<engine::Text>();
        group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
        countDown = rect->gameObject()->AddComponent<AdsCountDownUI>();
        countDown->text = label;
        countDown->canvasGroup = group;
        // The component was enabled before its fields were set.
        countDown->SetEnabled(false);
        // Enabling again runs the enable step with the label and group in place; the first one,
        // inside AddComponent, found neither.
        countDown->SetEnabled(true);
    }

    // The label now and half a second after each of the next `seconds` whole seconds.
    std::vector<std::string> LabelsOver(int seconds) {
        // Sampling in mid-second keeps frame rounding away from the moments when the label
        // changes. Each target is counted from the same start, so small overshoots don't add up.
        // The result has seconds + 1 entries, the first taken at once.
        const float start = engine::Time::time();
        std::vector<std::string> labels{label->text()};
        for (int s = 1; s <= seconds; ++s) {
            Until(start + float(s) + 0.5f);
            labels.push_back(label->text());
        }
        return labels;
    }
    // Both ends are included, counting down: Labels(3, 1) holds the texts for 3, 2 and 1.
    static std::vector<std::string> Labels(int from, int to) {
        std::vector<std::string> out;
        for (int s = from; s >= to; --s)
            out.push_back(AdsCountDownUI::Label(s));
        return out;
    }

    engine::Text* label = nullptr;
    engine::CanvasGroup* group = nullptr;
    AdsCountDownUI* countDown = nullptr;
};

TEST_F(AdsCountDownTest, ABreakCountsTenToZeroOverTenSecondsThenOffersAnOutfit) {
    ads->interCooldownOverrideMap["BreakAds"] = 5;
    ads->ResetInterCooldown();
    InterstitialLoaded(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    const float start = engine::Time::time();
    // The 10 s bound lets a countdown that never starts fail the assertion below instead of
    // looping forever.
    while (!breaks->IsCountingDown() && engine::Time::time() < start + 10)
        Frame();
    ASSERT_TRUE(breaks->IsCountingDown());
    EXPECT_NEAR(engine::Time::time() - start, 5, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_EQ(countDown->CurrentCountDown(), AdCountDown::BreakAds);
    // 10 at once, then one less every second: 9 at 1 s ... 1 at 9 s.
    EXPECT_EQ(LabelsOver(9), Labels(10, 1));
    EXPECT_EQ(PopupBreakAds::Instance(), nullptr);
    EXPECT_EQ(countDown->SecondsLeft(), 1);
    // LabelsOver(9) stopped at 9.5 s, so this reaches 10.05 s, just past the end.
    Until(engine::Time::time() + 0.55f);
    ASSERT_NE(PopupBreakAds::Instance(), nullptr);
    EXPECT_EQ(PopupBreakAds::Instance()->SkinOffer()->skinId, "skin_a");
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(breaks->IsCountingDown());
    EXPECT_FALSE(countDown->IsRunning());
    EXPECT_EQ(countDown->CurrentCountDown(), AdCountDown::None);
}

TEST_F(AdsCountDownTest, AnIdleCountdownEndsInTheIdleInterstitial) {
    InterstitialLoaded(true);
    // The break cooldown is put out of reach, so the count seen here can only be the idle one.
    ads->interCooldownOverrideMap["BreakAds"] = 1000;
    const float start = engine::Time::time();
    events->OnCountDownInter.Invoke(AdCountDown::IdleAds);
    EXPECT_TRUE(breaks->IsCountingDown());
    Until(start + 9.9f);
    EXPECT_TRUE(Shows().empty());
    Until(start + 10.1f);
    EXPECT_EQ(Shows(), std::vector<std::string>{"inter Inter_Idle"});
    EXPECT_FALSE(breaks->IsCountingDown());
    EXPECT_EQ(PopupBreakAds::Instance(), nullptr);
    // Its display restarts the cooldown.
    Until(start + 20);
    Display();
    // A full 45 s at 20 s shows that the cooldown runs from the display; counted from the show at
    // about 10 s, some 35 s would be left.
    EXPECT_FLOAT_EQ(ads->InterCooldownLeft("Idle"), 45);
}

TEST_F(AdsCountDownTest, ASecondRequestWhileCountingChangesNothing) {
    ads->interCooldownOverrideMap["BreakAds"] = 1000;
    events->OnCountDownInter.Invoke(AdCountDown::IdleAds);
    Until(engine::Time::time() + 3.5f);
    events->OnCountDownInter.Invoke(AdCountDown::BreakAds);
    EXPECT_EQ(countDown->CurrentCountDown(), AdCountDown::IdleAds);
    // After 3.5 s three whole seconds are gone, 10 - 3 = 7, so the refused request neither changed
    // the kind nor restarted the count.
    EXPECT_EQ(label->text(), "AD IN 7");
}

TEST_F(AdsCountDownTest, CutOffByADisableItStartsAgainFromTheFullLength) {
    ads->interCooldownOverrideMap["BreakAds"] = 1000;
    events->OnCountDownInter.Invoke(AdCountDown::BreakAds);
    Until(engine::Time::time() + 4.5f);
    EXPECT_EQ(label->text(), "AD IN 6");
    countDown->gameObject()->SetActive(false);
    // 4.5 s plus 8 s is past the original 10 s end, so a count that kept running while inactive
    // would have opened the popup by now.
    Until(engine::Time::time() + 8);
    // Still counting down: nothing else starts meanwhile, and no popup came.
    EXPECT_TRUE(breaks->IsCountingDown());
    EXPECT_EQ(PopupBreakAds::Instance(), nullptr);
    countDown->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "AD IN 10");
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_EQ(countDown->CurrentCountDown(), AdCountDown::BreakAds);
    const float resumed = engine::Time::time();
    // At 9.5 s after the resume there is still no popup, so the 4.5 s counted before the cut are
    // not credited.
    Until(resumed + 9.5f);
    EXPECT_EQ(PopupBreakAds::Instance(), nullptr);
    Until(resumed + 10.1f);
    EXPECT_NE(PopupBreakAds::Instance(), nullptr);
}

TEST_F(AdsCountDownTest, AdsSwitchedOffDuringTheCountEndItWithoutABreak) {
    ads->interCooldownOverrideMap["BreakAds"] = 1000;
    // With an interstitial ready, an empty show list below means the switch stopped the ad, not
    // that none was loaded.
    InterstitialLoaded(true);
    events->OnCountDownInter.Invoke(AdCountDown::BreakAds);
    Until(engine::Time::time() + 5);
    AdsEnabled(false);
    // 5 s plus 5.5 s passes the 10 s end, the moment when the popup would have come.
    Until(engine::Time::time() + 5.5f);
    EXPECT_FALSE(breaks->IsCountingDown());
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_EQ(PopupBreakAds::Instance(), nullptr);
    EXPECT_TRUE(Shows().empty());
}

TEST_F(AdsCountDownTest, TheLengthComesFromTheConfiguration) {
    world.content().AddFile("config/Game.json", R"({"assets": [
        {"id": "extra", "type": "ExtraFeatureConfig", "interCountDownTime": 3},
        {"id": "game", "type": "GameConfig", "extraFeatureConfig": {"asset": "#extra"}}]})");
    // The configuration is swapped after the component was enabled but before the request, so the
    // length has to be read no earlier than the start of the count.
    ConfigManager::Instance()->gameCfg = engine::Assets::Load<GameConfig>("config/Game.json#game");
    ads->interCooldownOverrideMap["BreakAds"] = 1000;
    events->OnCountDownInter.Invoke(AdCountDown::BreakAds);
    // Samples at 0, 1.5 and 2.5 s give 3, 2 and 1; the 0.55 s that follow end at 3.05 s, just past
    // the configured length.
    EXPECT_EQ(LabelsOver(2), Labels(3, 1));
    Until(engine::Time::time() + 0.55f);
    EXPECT_NE(PopupBreakAds::Instance(), nullptr);
}

}  // namespace
}  // namespace game
