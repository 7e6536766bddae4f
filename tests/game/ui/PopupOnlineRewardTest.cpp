// The online gift on its shipped template: due once the running clock passes the interval
// (rounded half to even, so 300.5 s still shows "00:00"), its faces, the claim and the tripled
// ad claim; and the offline reward, paid once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/online_reward/OnlineRewardButton.h"
#include "game/ui/popups/online_reward/PopupOfflineReward.h"
#include "game/ui/popups/online_reward/PopupOnlineReward.h"
#include "game/utils/Utils.h"
#include "tests/game/ui/RewardPopupsFixture.h"

namespace game {
namespace {

// Drives the online gift popup by moving the start of its wait and, where animation matters, by
// advancing the world. WaitedFor sets the last claim time back from the running clock, and SetUp's
// interval of 300 s and value of 100 decide what is due and what it pays. Waiting and Due compare
// Claimable() with both faces, so a popup caught between its two faces satisfies neither. Claims
// are judged by the change in Money() and by the remaining time afterwards.
class PopupOnlineRewardTest : public testing::RewardPopupsFixture {
protected:
    void SetUp() override {
        RewardPopupsFixture::SetUp();
        Extra()->onlineRewardInterval = 300;
        Extra()->onlineRewardValue = 100;
    }
    // The gift's wait began `seconds` of running time ago.
    void WaitedFor(float seconds) { gm->lastClaimOnlineGiftTime = engine::Time::time() - seconds; }
    PopupOnlineReward* Open() {
        PopupOnlineReward::Show();
        PopupOnlineReward* popup = PopupOnlineReward::Instance();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    bool Waiting(PopupOnlineReward* popup) {
        return !popup->Claimable() && popup->notClaimableRoot->activeSelf() &&
               !popup->claimableRoot->activeSelf();
    }
    bool Due(PopupOnlineReward* popup) {
        return popup->Claimable() && popup->claimableRoot->activeSelf() &&
               !popup->notClaimableRoot->activeSelf();
    }
};

TEST_F(PopupOnlineRewardTest, TheRemainingTimeRoundsHalvesToEven) {
    struct Case {
        float elapsed;
        int remain;
        const char* shown;
    };
    // The remainder is rounded, not the elapsed time: 300 - 0.5 = 299.5 goes to the even 300, 300
    // - 1.5 = 298.5 to 298, and 300 - 300.5 = -0.5 to 0. Only -0.6, from 300.6, reaches -1, and a
    // negative result is what means due.
    for (const Case& c : {Case{0, 300, "05:00"}, Case{0.5f, 300, "05:00"}, Case{1.5f, 298, "04:58"},
                          Case{299.5f, 0, "00:00"}, Case{300, 0, "00:00"}, Case{300.5f, 0, "00:00"},
                          Case{300.6f, -1, ""}, Case{301.5f, -2, ""}}) {
        SCOPED_TRACE(c.elapsed);
        const int remain = PopupOnlineReward::GetRemainTime(0, c.elapsed, 300);
        EXPECT_EQ(remain, c.remain);
        if (remain >= 0) {
            EXPECT_EQ(Utils::ToTimeFormatCompact(remain), c.shown);
        }
    }
    EXPECT_EQ(Utils::ToTimeFormatCompact(3725), "1:02:05");
}

TEST_F(PopupOnlineRewardTest, WaitingItCountsDownAndTurnsClaimableWhenDue) {
    WaitedFor(290);
    PopupOnlineReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardValueTxt->text(), "100");
    EXPECT_TRUE(Waiting(popup));
    EXPECT_EQ(popup->timer->text(), "00:10");
    // Nothing to claim yet.
    const int money = Money();
    popup->Claim();
    EXPECT_EQ(Money(), money);

    // The tick counts down.
    world.Advance(3.05f, 1.0f / 30);
    // 3.05 s after opening with 10 s left, 6.95 s remain, which rounds to 7. The text changes only
    // when it is refreshed, so an 8 from slightly earlier is accepted too.
    const std::string shown = popup->timer->text();
    EXPECT_TRUE(shown == "00:07" || shown == "00:08") << shown;

    // At 300.4 s of waiting it still shows 00:00; just past 300.5 s it is due.
    WaitedFor(300.4f);
    // Called directly so the moved start of the wait is read now, without waiting for the next
    // tick.
    popup->UpdateTimer();
    EXPECT_TRUE(Waiting(popup));
    EXPECT_EQ(popup->timer->text(), "00:00");
    WaitedFor(300.6f);
    popup->UpdateTimer();
    // The waiting face shrinks away, then the gift grows in.
    EXPECT_TRUE(popup->Claimable());
    EXPECT_TRUE(popup->notClaimableRoot->activeSelf());
    // One face time for the shrink and one for the growth, with 0.1 s to spare.
    world.Advance(PopupOnlineReward::kFaceTime * 2 + 0.1f, 1.0f / 30);
    EXPECT_TRUE(Due(popup));
    EXPECT_EQ(popup->claimableRoot->transform()->localScale(), engine::Vector3(1));
}

TEST_F(PopupOnlineRewardTest, OpenedWhenDueItShowsTheGiftAtOnceAndAClaimStartsTheWaitAgain) {
    WaitedFor(400);
    PopupOnlineReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Due(popup));
    const int money = Money();
    popup->Claim();
    EXPECT_EQ(Money(), money + 100);
    EXPECT_EQ(PopupOnlineReward::Instance(), nullptr);
    EXPECT_EQ(PopupOnlineReward::GetRemainTime(), 300);
    // The first claim restarted the wait, so a second one on the same popup finds nothing due.
    popup->Claim();
    EXPECT_EQ(Money(), money + 100);
}

TEST_F(PopupOnlineRewardTest, TheAdClaimTriplesTheGiftOnce) {
    WaitedFor(400);
    PopupOnlineReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int money = Money();
    popup->ClaimAds();
    EXPECT_EQ(Shows(), std::vector<std::string>{"reward Reward_ClaimOnlineGiftAds"});
    // Asking for the ad pays nothing; the 300, three times 100, arrives once the ad has been
    // watched.
    EXPECT_EQ(Money(), money);
    WatchAd();
    EXPECT_EQ(Money(), money + 300);
    EXPECT_EQ(PopupOnlineReward::Instance(), nullptr);
    EXPECT_EQ(PopupOnlineReward::GetRemainTime(), 300);
}

TEST_F(PopupOnlineRewardTest, TheHudButtonShowsTheCountdownOrClaim) {
    engine::GameObject* go = engine::GameObject::Create("GiftButton");
    // Kept inactive until notif and timer are set, because the countdown is expected right after
    // activation, with no tick between.
    go->SetActive(false);
    auto* button = go->AddComponent<OnlineRewardButton>();
    engine::GameObject* mark = engine::GameObject::Create("Notif", go);
    button->notif = mark;
    button->timer = engine::GameObject::Create("Timer", go)->AddComponent<engine::Text>();
    WaitedFor(60);
    go->SetActive(true);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(button->timer->text(), "04:00");
    // 301 and not 300: at exactly 300 the remainder is 0, which still counts as waiting.
    WaitedFor(301);
    Tick();
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(button->timer->text(), "Claim");
    button->OpenPopup();
    EXPECT_NE(PopupOnlineReward::Instance(), nullptr);
}

TEST_F(PopupOnlineRewardTest, TheOfflineRewardPaysOnce) {
    PopupOfflineReward::Show();
    PopupOfflineReward* popup = PopupOfflineReward::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardTxt->text(), "1,000");
    const int money = Money();
    popup->Claim();
    popup->Claim();
    EXPECT_EQ(Money(), money + 1000);
    EXPECT_EQ(PopupOfflineReward::Instance(), nullptr);

    PopupOfflineReward::Show();
    popup = PopupOfflineReward::Instance();
    ASSERT_NE(popup, nullptr);
    popup->ClaimAds();
    EXPECT_EQ(Shows(), std::vector<std::string>{"reward Reward_ClaimOfflineRewardAds"});
    WatchAd();
    // Measured from before the first claim: 1000 came from that one, so the ad claim adds 2000,
    // twice the plain reward.
    EXPECT_EQ(Money(), money + 3000);
    popup->Claim();
    EXPECT_EQ(Money(), money + 3000);
}

}  // namespace
}  // namespace game
