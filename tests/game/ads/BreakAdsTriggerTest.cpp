// When a break ad's countdown starts, which outfit a break offers, and the first touch after an
// offer was answered.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/ads/AdCountDown.h"
#include "game/config/skin/SkinConfig.h"
#include "game/ui/popups/PopupBreakAds.h"
#include "game/ui/popups/PopupTeaBreak.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

class BreakAdsTriggerTest : public testing::BreakAdsFixture {
protected:
    // Offers the next break and closes its popup; returns the offer's skin id ("" for tea).
    std::string NextOffer() {
        // The returned offer and the popup's own offer must agree; with no offer, no break popup
        // may be open either. Closing the popup lets the next call start from a clear screen.
        SkinConfig* offer = breaks->ShowBreakAdsPopup();
        PopupBreakAds* popup = PopupBreakAds::Instance();
        EXPECT_EQ(popup ? popup->SkinOffer() : nullptr, offer);
        if (popup) popup->Close();
        return offer ? offer->skinId : "";
    }
};

TEST_F(BreakAdsTriggerTest, TheCountdownStartsOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        bool cooldownPassed, loaded, available, adsOn, countingDown, raises;
    };
    const Case cases[] = {
        {"all hold", true, true, true, true, false, true},
        {"cooldown running", false, true, true, true, false, false},
        {"no interstitial loaded", true, false, true, true, false, false},
        {"breaks held back", true, true, false, true, false, false},
        {"ads switched off", true, true, true, false, false, false},
        {"a countdown already runs", true, true, true, true, true, false},
    };
    // The rows share one world, so each row sets all five conditions anew and nothing carries over
    // from the row before.
    for (const Case& c : cases) {
        ads->interCooldownOverrideMap["BreakAds"] = c.cooldownPassed ? 0 : 1000;
        InterstitialLoaded(c.loaded);
        breaks->SetBreakAdsAvailability(c.available);
        AdsEnabled(c.adsOn);
        if (c.countingDown)
            breaks->EnableCountingDown();
        else
            breaks->ResetShowCountDownFlag();
        // Only what the single frame below raises is compared, not anything raised while the
        // conditions were being set.
        raised.clear();
        Frame();
        EXPECT_EQ(raised, c.raises ? std::vector<AdCountDown>{AdCountDown::BreakAds}
                                   : std::vector<AdCountDown>{})
            << c.name;
    }
}

TEST_F(BreakAdsTriggerTest, OffersRotateInListOrderThenStartAgainWithARandomOne) {
    EXPECT_EQ(NextOffer(), "skin_a");
    EXPECT_EQ(NextOffer(), "skin_b");
    EXPECT_EQ(NextOffer(), "skin_c");
    const std::vector<std::string> all{"skin_a", "skin_b", "skin_c"};
    // After the first pass, a round is one random offer followed by the other two in list order.
    // If skin_b comes first, skin_a and then skin_c must follow. The random one may equal the last
    // offer of the previous round, so any of the three is accepted.
    for (int round = 0; round < 3; ++round) {
        const std::string random = NextOffer();
        ASSERT_NE(std::find(all.begin(), all.end(), random), all.end());
        std::vector<std::string> others;
        for (const std::string& id : all)
            if (id != random) others.push_back(id);
        EXPECT_EQ(NextOffer(), others[0]) << "round " << round;
        EXPECT_EQ(NextOffer(), others[1]) << "round " << round;
    }
    EXPECT_FALSE(breaks->IsCountingDown());
}

TEST_F(BreakAdsTriggerTest, OwnedOutfitsAreNotOfferedAndWithAllOwnedATeaBreakShowsTheAd) {
    // With skin_b owned the rotation steps over it, from skin_a straight to skin_c.
    gm->data.user.inventoryData.UnlockSkin("skin_b");
    EXPECT_EQ(NextOffer(), "skin_a");
    EXPECT_EQ(NextOffer(), "skin_c");

    gm->data.user.inventoryData.UnlockSkin("skin_a");
    gm->data.user.inventoryData.UnlockSkin("skin_c");
    InterstitialLoaded(true);
    // A real cooldown of 90 s, not 0, makes a restart visible as exactly 90 s left.
    ads->interCooldownOverrideMap["BreakAds"] = 90;
    breaks->EnableCountingDown();
    const float opened = engine::Time::time();
    // With no outfit left to offer the result is null, the running countdown is ended and the tea
    // break opens in place of the offer popup.
    EXPECT_EQ(breaks->ShowBreakAdsPopup(), nullptr);
    EXPECT_FALSE(breaks->IsCountingDown());
    ASSERT_NE(PopupTeaBreak::Instance(), nullptr);
    EXPECT_EQ(PopupBreakAds::Instance(), nullptr);
    // Its appearance restarts the cooldown.
    EXPECT_FLOAT_EQ(ads->InterCooldownLeft("BreakAds"), 90);
    // The two checks lie a tenth of a second either side of 2 s, when the tea break closes and
    // asks for the interstitial.
    Until(opened + 1.9f);
    EXPECT_TRUE(Shows().empty());
    Until(opened + 2.1f);
    EXPECT_EQ(Shows(), std::vector<std::string>{"inter Inter_BreakAds"});
    EXPECT_EQ(PopupTeaBreak::Instance(), nullptr);
    // The ad's display restarts the cooldown again.
    Until(opened + 10);
    // Ten seconds after opening, the first restart alone would leave about 80 s, so 90 s proves
    // that the display restarted the cooldown.
    Display();
    EXPECT_FLOAT_EQ(ads->InterCooldownLeft("BreakAds"), 90);
}

TEST_F(BreakAdsTriggerTest, TheFirstTouchAfterAnAnsweredOfferIsAComeback) {
    InterstitialLoaded(true);
    breaks->ShowBreakAdsPopup();
    PopupBreakAds::Instance()->Refuse();
    EXPECT_TRUE(breaks->TracksComebackInter());
    Frame();
    EXPECT_TRUE(breaks->TracksComebackInter());  // no touch yet
    in.TouchBegan(0, {200, 200});
    Frame();
    EXPECT_FALSE(breaks->TracksComebackInter());
    // The finger is lifted and a frame passes, so the next TouchBegan with the same finger counts
    // as a new touch.
    in.TouchEnded(0, {200, 200});
    Frame();

    // Claiming leads to the rewarded ad, so one is loaded first. The answer is tracked by a flag
    // of its own, apart from the one for a refusal, and a touch clears it in the same way.
    RewardedLoaded(true);
    breaks->ShowBreakAdsPopup();
    PopupBreakAds::Instance()->Claim();
    EXPECT_TRUE(breaks->TracksComebackReward());
    in.TouchBegan(0, {200, 200});
    Frame();
    EXPECT_FALSE(breaks->TracksComebackReward());
}

}  // namespace
}  // namespace game
