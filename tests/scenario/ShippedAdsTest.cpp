// The shipped ad breaks and banner space: the countdown pill on the play screen, the offer and
// tea-break popups as their templates make them, and the banner adapters and refresh control
// where the run needs them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/BannerAutoRefreshController.h"
#include "game/ads/BannerPaddingAdapter.h"
#include "game/ads/BreakAdsController.h"
#include "game/ads/IdleAdsController.h"
#include "game/ads/IndicatorBannerAdapter.h"
#include "game/config/skin/SkinConfig.h"
#include "game/ui/hud/AdsCountDownUI.h"
#include "game/ui/indicators/TargetIndicatorManager.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/PopupBreakAds.h"
#include "game/ui/popups/PopupTeaBreak.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

// The helpers find objects by their path below a root and turn a missing one into a plain value,
// so a wrong path fails an expectation instead of crashing. A missing object also counts as
// inactive, so EXPECT_FALSE on Active does not prove that the object exists.
class ShippedAdsTest : public lumora::testing::ShippedWorldTest {
protected:
    ShippedAdsTest() : ShippedWorldTest("ads") {}

    // Goes through the AdManager instance without a null check, so call it after StartLevel. The
    // controller itself may be null, and the tests assert on it.
    static game::BreakAdsController* Breaks() {
        return game::AdManager::Instance()->BreakAdsController();
    }
    // Reads the object's own flag, not its parents', so the answer does not depend on whether the
    // popup around it is showing.
    static bool Active(engine::Transform* root, const char* path) {
        engine::Transform* t = root->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    // "(none)" stands for a missing object or label, which keeps it apart from a label whose text
    // is empty.
    static std::string TextAt(engine::Transform* root, const char* path) {
        engine::Transform* t = root->Find(path);
        auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "(none)";
    }
};

TEST_F(ShippedAdsTest, ThePlayScreenCarriesAHiddenCountdownPillAtTheTopCentre) {
    StartLevel();
    game::PlayScreen* screen = game::PlayScreen::Instance();
    ASSERT_NE(screen, nullptr);
    engine::Transform* pill = screen->transform()->Find("AdsCountDown");
    ASSERT_NE(pill, nullptr);
    auto* countDown = pill->gameObject()->GetComponent<game::AdsCountDownUI>();
    ASSERT_NE(countDown, nullptr);
    // The pill is hidden by its canvas group, not by deactivating it: alpha 0 makes it invisible,
    // and with raycasts off it does not swallow touches meant for the screen below.
    EXPECT_FLOAT_EQ(countDown->canvasGroup->alpha(), 0);
    EXPECT_FALSE(countDown->canvasGroup->blocksRaycasts());
    EXPECT_EQ(countDown->text->text(), "AD IN 10");
    auto* rect = pill->gameObject()->GetComponent<engine::RectTransform>();
    // Both anchors at (0.5, 1) make a single point, halfway across and at the top edge, so the
    // pill keeps its size and stays centred on any screen width.
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.5f, 1));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.5f, 1));
}

TEST_F(ShippedAdsTest, TheBannerAdaptersAndTheBreakWatchersSitWhereTheRunNeedsThem) {
    StartLevel();
    // The idle watcher and the banner refresh control are looked up on the AdManager's own object;
    // moving them to another object in the scene would fail here.
    engine::GameObject* managers = game::AdManager::Instance()->gameObject();
    EXPECT_NE(managers->GetComponent<game::IdleAdsController>(), nullptr);
    EXPECT_FLOAT_EQ(managers->GetComponent<game::IdleAdsController>()->maxIdleTime, 30);
    EXPECT_NE(managers->GetComponent<game::BannerAutoRefreshController>(), nullptr);
    ASSERT_NE(Breaks(), nullptr);

    auto* indicators = game::TargetIndicatorManager::Instance();
    auto* indicatorAdapter = indicators->gameObject()->GetComponent<game::IndicatorBannerAdapter>();
    ASSERT_NE(indicatorAdapter, nullptr);
    // The adapter must be wired to this very indicator manager; having the component without the
    // reference would not be enough.
    EXPECT_EQ(indicatorAdapter->adaptableComponent.get(), indicators);

    engine::Transform* menu = game::PlayScreen::Instance()->transform()->Find("Menu");
    ASSERT_NE(menu, nullptr);
    auto* padding = menu->gameObject()->GetComponent<game::BannerPaddingAdapter>();
    ASSERT_NE(padding, nullptr);
    // The padding must act on the menu's own rectangle, since moving another one would leave the
    // menu where it was.
    EXPECT_EQ(padding->adaptableComponent.get(),
              menu->gameObject()->GetComponent<engine::RectTransform>());
    // No banner at the start: the menu keeps its place.
    EXPECT_FLOAT_EQ(padding->adaptableComponent->offsetMax().y, 0);
}

TEST_F(ShippedAdsTest, TheOfferShowsTheOutfitsTitleAndPreviewAndTheTeaBreakFollowsOnceAllAreOwned) {
    StartLevel();
    game::BreakAdsController* breaks = Breaks();
    ASSERT_NE(breaks, nullptr);
    // The checks below rely on two offers, the long hair first and the gold bracelet second.
    // Adding or reordering offers means changing them as well.
    ASSERT_EQ(breaks->skinOffers.size(), 2u);

    // The call both opens a popup and returns the outfit it offers; a null return goes with the
    // tea break shown further down.
    game::SkinConfig* offer = breaks->ShowBreakAdsPopup();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->skinId, "mother_hair_long");
    game::PopupBreakAds* popup = game::PopupBreakAds::Instance();
    ASSERT_NE(popup, nullptr);
    // This pointer is used again after the popup has been closed and shown a second time, so the
    // test needs the same popup object to be reused, not rebuilt.
    engine::Transform* box = popup->transform()->Find("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Active(box, "TitleHairLong"));
    EXPECT_FALSE(Active(box, "TitleBraceletGold"));
    EXPECT_FALSE(Active(box, "DefaultTitle"));
    EXPECT_TRUE(Active(box, "Art/HairLong"));
    EXPECT_FALSE(Active(box, "Art/BraceletGold"));
    EXPECT_EQ(TextAt(box, "Claim/Label"), "Watch ad & get it");
    EXPECT_EQ(TextAt(box, "Art/HairLong/Name"), "Long hair");
    popup->Close();

    // The first outfit was not taken, yet the next call moves on to the second one. The title and
    // art of the first must then be switched off, or both would show at once.
    offer = breaks->ShowBreakAdsPopup();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->skinId, "mother_bracelet_gold");
    EXPECT_TRUE(Active(box, "TitleBraceletGold"));
    EXPECT_FALSE(Active(box, "TitleHairLong"));
    EXPECT_TRUE(Active(box, "Art/BraceletGold"));
    game::PopupBreakAds::Instance()->Close();

    // Marks both outfits as owned straight in the user's data, with no ad watched, so there is
    // nothing left to offer.
    for (const auto& skin : breaks->skinOffers)
        game::GameManager::Instance()->data.user.inventoryData.UnlockSkin(skin->skinId);
    EXPECT_EQ(breaks->ShowBreakAdsPopup(), nullptr);
    game::PopupTeaBreak* tea = game::PopupTeaBreak::Instance();
    ASSERT_NE(tea, nullptr);
    EXPECT_EQ(TextAt(tea->transform(), "Box/Title"), "Tea break");
    // Nothing closes the tea break by hand: after 2.1 seconds of game time it must have gone by
    // itself and no longer be the current instance.
    Seconds(2.1f);
    EXPECT_EQ(game::PopupTeaBreak::Instance(), nullptr);
}

}  // namespace
