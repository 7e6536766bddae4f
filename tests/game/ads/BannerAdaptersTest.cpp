// The UI moves out of the banner's way: a panel grows by the banner's height, a panel's top edge
// moves down by it, the indicators keep its strip free; all undo it when the banner hides, and
// with ads off they take the hidden step whatever the banner does.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/BannerHeightAdapter.h"
#include "game/ads/BannerPaddingAdapter.h"
#include "game/ads/IndicatorBannerAdapter.h"
#include "game/ui/indicators/TargetIndicatorManager.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

class BannerAdaptersTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        BreakAdsFixture::SetUp();
        Frame();  // the game manager applies its settings to the screen first
        engine::Screen::SetResolution(1080, 1920, false);
        GUIManager* gui = GUIManager::Instance();
        auto* scaler = gui->root->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        gui->rootCanvasScaler = scaler;
        // A 50-unit banner on a screen of three pixels per unit: 150 pixels.
        sdk->SetScreenDensity(3);
        sdk->SetBannerHeightUnits(50);
        ads->interCooldownOverrideMap["BreakAds"] = 1000;

        auto* rootRect = gui->root->gameObject()->GetComponent<engine::RectTransform>();
        // Made inactive, so that they adapt first with their fields set.
        engine::RectTransform* panel = engine::RectTransform::Create("Panel", rootRect);
        panel->SetAnchors({0, 1}, {1, 1});
        panel->gameObject()->SetActive(false);
        height = panel->gameObject()->AddComponent<BannerHeightAdapter>();
        height->heightWithoutBanner = 200;
        height->onAdapted.AddListener(this, [this] { ++adapted; });
        engine::RectTransform* menu = engine::RectTransform::Create("Menu", rootRect);
        menu->SetAnchors({0, 0}, {1, 1});
        menu->gameObject()->SetActive(false);
        padding = menu->gameObject()->AddComponent<BannerPaddingAdapter>();
        padding->paddingWithoutBanner = 10;
        engine::GameObject* markers = engine::GameObject::Create("Indicators");
        indicators = markers->AddComponent<TargetIndicatorManager>();
        indicatorAdapter = markers->AddComponent<IndicatorBannerAdapter>();
        panel->gameObject()->SetActive(true);
        menu->gameObject()->SetActive(true);
        Frame();
        noBannerArrows = indicators->arrowCenter();
    }

    // The banner as the run brings it: created and shown 20 s after the units' set-up (the
    // fixture's start), measured at its load.
    void BannerComes() {
        Until(21);
        ASSERT_TRUE(ads->IsBannerEnable());
        sdk->BannerLoaded("banner");
    }
    float Height() const { return height->adaptableComponent->rect().height; }
    float Top() const { return -padding->adaptableComponent->offsetMax().y; }

    BannerHeightAdapter* height = nullptr;
    BannerPaddingAdapter* padding = nullptr;
    TargetIndicatorManager* indicators = nullptr;
    IndicatorBannerAdapter* indicatorAdapter = nullptr;
    engine::Vector3 noBannerArrows{0, 0, 0};
    int adapted = 0;
};

TEST_F(BannerAdaptersTest, WithoutABannerEveryAdapterTakesTheHiddenStep) {
    EXPECT_EQ(height->adaptableComponent.get(),
              height->gameObject()->GetComponent<engine::RectTransform>());
    EXPECT_EQ(indicatorAdapter->adaptableComponent.get(), indicators);
    EXPECT_FLOAT_EQ(height->bannerHeight, 0);
    EXPECT_FLOAT_EQ(Height(), 200);
    EXPECT_FLOAT_EQ(Top(), 10);
    EXPECT_EQ(adapted, 1);  // once, when enabled
}

TEST_F(BannerAdaptersTest, A150PixelBannerGrowsPushesAndPadsByItsHeightAndHidingUndoesIt) {
    BannerComes();
    EXPECT_FLOAT_EQ(height->bannerHeight, 150);
    EXPECT_FLOAT_EQ(Height(), 350);
    EXPECT_FLOAT_EQ(Top(), 160);
    EXPECT_FLOAT_EQ(indicatorAdapter->bannerHeight, 150);
    EXPECT_LT(indicators->arrowCenter().y, noBannerArrows.y);
    EXPECT_GT(adapted, 0);

    ads->HideBanner();
    EXPECT_FLOAT_EQ(Height(), 200);
    EXPECT_FLOAT_EQ(Top(), 10);
    EXPECT_EQ(indicators->arrowCenter(), noBannerArrows);
    // Shown again, it keeps the last measured height.
    const int before = adapted;
    ads->ShowBanner();
    EXPECT_FLOAT_EQ(Height(), 350);
    EXPECT_EQ(adapted, before + 1);
}

TEST_F(BannerAdaptersTest, TheCanvasScaleTurnsPixelsIntoCanvasUnits) {
    GUIManager::Instance()->rootCanvasScaler->SetReferenceResolution({540, 960});
    BannerComes();
    EXPECT_FLOAT_EQ(height->bannerHeight, 75);
    EXPECT_FLOAT_EQ(Height(), 275);
}

TEST_F(BannerAdaptersTest, WithAdsSwitchedOffTheBannerIsHiddenAndZeroHigh) {
    BannerComes();
    AdsEnabled(false);
    sdk->BannerLoaded("banner");  // a refresh after the switch
    EXPECT_FLOAT_EQ(height->bannerHeight, 0);
    EXPECT_FLOAT_EQ(Height(), 200);
    EXPECT_FLOAT_EQ(Top(), 10);
    EXPECT_EQ(indicators->arrowCenter(), noBannerArrows);
    // Even a shown report takes the hidden step.
    ads->onShowBanner.Invoke();
    EXPECT_FLOAT_EQ(Height(), 200);
    // And an adapter enabled now adapts to no banner.
    height->SetEnabled(false);
    height->SetEnabled(true);
    EXPECT_FLOAT_EQ(Height(), 200);
}

}  // namespace
}  // namespace game
