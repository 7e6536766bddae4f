// The break ad's offer and the tea break: what the offer shows, a claim that waits for the
// rewarded ad's reward, a refusal that shows an interstitial, and the cooldown they restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/config/skin/SkinConfig.h"
#include "game/ui/popups/PopupBreakAds.h"
#include "game/ui/popups/PopupTeaBreak.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

class AdPopupsTest : public testing::BreakAdsFixture {
protected:
    // The base SetUp has to run first, as ads is used right after it. The 90 seconds set here are
    // the full cooldown that the tests compare with.
    void SetUp() override {
        BreakAdsFixture::SetUp();
        ads->interCooldownOverrideMap["BreakAds"] = 90;
    }
    // Looks up a child of the open offer by name. A missing child counts as inactive, so a false
    // result does not prove that the child exists. An offer must be open, because Instance is used
    // without a null check.
    bool Active(const char* child) {
        engine::Transform* t = PopupBreakAds::Instance()->transform()->Find(child);
        return t && t->gameObject()->activeSelf();
    }
    // The first callback counts refusals and the second counts claims. A failed ASSERT leaves this
    // helper but not the test that called it.
    void Offer(const char* skin) {
        PopupBreakAds::Show([this] { ++refused; }, [this] { ++claimed; }, Skin(skin));
        ASSERT_NE(PopupBreakAds::Instance(), nullptr);
    }

    int refused = 0;
    int claimed = 0;
};

TEST_F(AdPopupsTest, TheOfferShowsItsOwnTitleAndPreviewOrTheDefaultTitle) {
    // Time passes before the offer opens, so a full 90 afterwards shows that opening it restarted
    // the cooldown.
    Until(30);
    Offer("a");
    EXPECT_FLOAT_EQ(ads->InterCooldownLeft("BreakAds"), 90);
    EXPECT_TRUE(Active("titleA"));
    EXPECT_FALSE(Active("title"));
    EXPECT_TRUE(Active("previewA"));
    EXPECT_FALSE(Active("previewB"));
    // No art of its own: the art image is hidden, the preview tells the outfit.
    EXPECT_FALSE(Active("art"));
    PopupBreakAds::Instance()->Close();

    Offer("b");
    EXPECT_FALSE(Active("titleA"));
    EXPECT_TRUE(Active("title"));
    EXPECT_FALSE(Active("previewA"));
    EXPECT_TRUE(Active("previewB"));
    PopupBreakAds::Instance()->Close();

    Offer("c");
    EXPECT_TRUE(Active("title"));
    EXPECT_FALSE(Active("previewA"));
    EXPECT_FALSE(Active("previewB"));
}

TEST_F(AdPopupsTest, AClaimGrantsTheOutfitOnceTheRewardedAdHasPaidAndCloses) {
    RewardedLoaded(true);
    Offer("a");
    PopupBreakAds::Instance()->Claim();
    // The claim callback runs on the click, but the outfit stays locked and the offer stays open
    // until Display lets the ad run and pay.
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Shows(), std::vector<std::string>{"reward Reward_BreakAdsReward"});
    EXPECT_NE(PopupBreakAds::Instance(), nullptr);
    EXPECT_FALSE(gm->data.user.inventoryData.IsSkinUnlocked("skin_a"));
    Display();
    EXPECT_TRUE(gm->data.user.inventoryData.IsSkinUnlocked("skin_a"));
    EXPECT_EQ(PopupBreakAds::Instance(), nullptr);
    EXPECT_EQ(refused, 0);
}

TEST_F(AdPopupsTest, AClaimWithNoAdToShowKeepsTheOffer) {
    // Both kinds of ad are unavailable, so the claim has nothing to fall back on: the player gets
    // a notification and the offer stays open.
    RewardedLoaded(false);
    InterstitialLoaded(false);
    Offer("a");
    PopupBreakAds::Instance()->Claim();
    EXPECT_TRUE(Shows().empty());
    EXPECT_TRUE(Showing(UiPanelType::PopupNotification));
    EXPECT_NE(PopupBreakAds::Instance(), nullptr);
    EXPECT_FALSE(gm->data.user.inventoryData.IsSkinUnlocked("skin_a"));
}

TEST_F(AdPopupsTest, ARefusalShowsTheBreakInterstitialAndClosesAndItsDisplayRestartsTheCooldown) {
    InterstitialLoaded(true);
    Offer("a");
    PopupBreakAds::Instance()->Refuse();
    EXPECT_EQ(Shows(), std::vector<std::string>{"inter Inter_BreakAds"});
    // The popup closes and reports the refusal without waiting for the interstitial to be
    // displayed.
    EXPECT_EQ(PopupBreakAds::Instance(), nullptr);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(claimed, 0);
    EXPECT_FALSE(gm->data.user.inventoryData.IsSkinUnlocked("skin_a"));
    // Opening the offer restarted the cooldown near time 0, so about 70 seconds would be left by
    // now. Finding 90 after Display shows a second restart.
    Until(20);
    Display();
    EXPECT_FLOAT_EQ(ads->InterCooldownLeft("BreakAds"), 90);
}

TEST_F(AdPopupsTest, TheTeaBreakShowsTheBreakInterstitialAfterTwoSecondsAndCloses) {
    InterstitialLoaded(true);
    Until(30);
    PopupTeaBreak::Show();
    EXPECT_FLOAT_EQ(ads->InterCooldownLeft("BreakAds"), 90);
    // Until takes a point in time, not a duration. The break opened at 30, so 31.9 and 32.1 lie
    // just before and just after its two seconds.
    Until(31.9f);
    EXPECT_TRUE(Shows().empty());
    EXPECT_NE(PopupTeaBreak::Instance(), nullptr);
    Until(32.1f);
    EXPECT_EQ(Shows(), std::vector<std::string>{"inter Inter_BreakAds"});
    EXPECT_EQ(PopupTeaBreak::Instance(), nullptr);
}

}  // namespace
}  // namespace game
