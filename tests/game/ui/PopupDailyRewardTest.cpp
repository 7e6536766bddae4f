// The daily reward on its shipped template: one claim a calendar day (across a month end, a
// year end, and never twice for a clock turned back), the row of six coin cells and a gift,
// the countdown to midnight and the ad that skips the wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/daily_reward/DailyRewardButton.h"
#include "game/ui/popups/daily_reward/DailyRewardItem.h"
#include "game/ui/popups/daily_reward/PopupDailyReward.h"
#include "game/ui/widgets/LMButton.h"
#include "game/utils/Utils.h"
#include "tests/game/ui/RewardPopupsFixture.h"

namespace game {
namespace {

using engine::DateTime;
using Status = DailyRewardItem::Status;

// Moves a settable clock through days, months and years and checks when the daily reward may be
// claimed, what it pays and what the row of cells shows. Most tests set the time, open the popup,
// tap a cell and compare the row with the one built by Row. An open popup is given a Tick after
// the clock moves, before its cells are read. The claimed count and last claim time live in the
// user data, so they outlast a popup that is closed and reopened.
class PopupDailyRewardTest : public testing::RewardPopupsFixture {
protected:
    // The count of seven is checked here because the tests index the cells from 0 to 6. The result
    // can be null, so callers assert on it.
    PopupDailyReward* Open() {
        PopupDailyReward::Show();
        PopupDailyReward* popup = PopupDailyReward::Instance();
        EXPECT_NE(popup, nullptr);
        if (popup) {
            EXPECT_EQ(popup->dailyRewardItems.size(), 7u);
        }
        return popup;
    }
    std::vector<Status> Statuses(PopupDailyReward* popup) {
        std::vector<Status> statuses;
        for (const auto& item : popup->dailyRewardItems)
            statuses.push_back(item->status());
        return statuses;
    }
    // The row with `claimed` cells claimed, and the next claimable or not.
    static std::vector<Status> Row(int claimed, bool next) {
        std::vector<Status> row(7, Status::NotClaimable);
        for (int i = 0; i < claimed; ++i)
            row[i] = Status::Claimed;
        // The bound keeps a full row from writing to row[7], past the end. Row(1, true), for
        // example, gives one Claimed, one Claimable and five NotClaimable.
        if (claimed < 7 && next) row[claimed] = Status::Claimable;
        return row;
    }
    // Taps cell i as the player does.
    void Tap(PopupDailyReward* popup, int i) {
        popup->dailyRewardItems[i]->button->onClick().Invoke();
    }
    // Demands one face on and the other off, so showing both at once counts as not claimable.
    bool ClaimableFace(PopupDailyReward* popup) {
        return popup->claimable->activeSelf() && !popup->notClaimable->activeSelf();
    }
};

TEST_F(PopupDailyRewardTest, ADayIsClaimableOnceItsCalendarDayIsBeforeToday) {
    struct Case {
        const char* what;
        DateTime last;
        DateTime now;
        bool claimable;
    };
    // Only the calendar date counts, not the hours between: one minute across midnight is enough,
    // while nearly 24 hours within a day is not. From 15 March 2025 to 14 March 2026 the day
    // number falls, yet the date is later and so claimable.
    const Case cases[] = {
        {"a fresh save", DateTime::MinValue(), DateTime(2026, 3, 1, 10, 0, 0), true},
        {"earlier the same day", DateTime(2026, 3, 1, 0, 0, 1), DateTime(2026, 3, 1, 23, 59, 59),
         false},
        {"23:59 then 00:00", DateTime(2026, 3, 1, 23, 59, 0), DateTime(2026, 3, 2, 0, 0, 0), true},
        {"a month end", DateTime(2026, 1, 31, 20, 0, 0), DateTime(2026, 2, 1, 8, 0, 0), true},
        {"a year end", DateTime(2025, 12, 31, 23, 0, 0), DateTime(2026, 1, 1, 0, 30, 0), true},
        {"a day earlier a year on", DateTime(2025, 3, 15, 12, 0, 0),
         DateTime(2026, 3, 14, 12, 0, 0), true},
        // Turned back, a later day of an earlier month or year is no new day.
        {"back a month", DateTime(2026, 3, 5, 12, 0, 0), DateTime(2026, 2, 10, 12, 0, 0), false},
        {"back over a year end", DateTime(2026, 1, 1, 12, 0, 0), DateTime(2025, 12, 31, 12, 0, 0),
         false},
        {"back a year", DateTime(2026, 3, 15, 12, 0, 0), DateTime(2025, 4, 20, 12, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PopupDailyReward::IsClaimable(c.last, c.now), c.claimable);
    }
}

TEST_F(PopupDailyRewardTest, TheCountdownRunsToLocalMidnight) {
    struct Case {
        int hour, minute, second;
        const char* shown;
    };
    // At 18:57:00 there are 5 hours and 3 minutes to go, and seconds are dropped while hours show.
    // At 23:59:00 exactly 60 seconds remain, shown as minutes, and one second later only seconds
    // are left. Midnight itself counts as the start of a full day, 24 hours rather than zero.
    for (const Case& c : {Case{18, 57, 0, "5h 03m"}, Case{23, 59, 0, "01m 00s"},
                          Case{23, 59, 1, "59s"}, Case{0, 0, 0, "24h 00m"}}) {
        SCOPED_TRACE(c.shown);
        const DateTime now(2026, 3, 1, c.hour, c.minute, c.second);
        EXPECT_EQ(Utils::ToTimeFormat(PopupDailyReward::GetRemainTime(now)), c.shown);
    }
}

TEST_F(PopupDailyRewardTest, AFreshSaveClaimsTheFirstCellAndWaitsForTomorrow) {
    // Set before the popup opens, and chosen so that the timer text checked after the claim is the
    // 5h 03m of the countdown test.
    SetNow(2026, 3, 1, 18, 57, 0);
    PopupDailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::vector<int>& values = Extra()->dailyRewardCoinRewardValues;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(popup->dailyRewardItems[i]->type(), RewardType::Coin);
        EXPECT_EQ(popup->dailyRewardItems[i]->coinVal->text(), Utils::ToFormatString(values[i]));
    }
    EXPECT_EQ(popup->dailyRewardItems[6]->type(), RewardType::Gift);
    EXPECT_TRUE(popup->dailyRewardItems[6]->gift->activeSelf());
    EXPECT_EQ(Statuses(popup), Row(0, true));
    EXPECT_TRUE(ClaimableFace(popup));
    EXPECT_TRUE(popup->dailyRewardItems[0]->button->interactable());
    EXPECT_FALSE(popup->dailyRewardItems[1]->button->interactable());

    const int money = Money();
    Tap(popup, 0);
    EXPECT_EQ(Money(), money + values[0]);
    EXPECT_EQ(User().dailyRewardClaimedCount, 1);
    // An exact match is possible because the clock stays where SetNow put it.
    EXPECT_EQ(User().lastDailyRewardClaimTime, DateTime::Now());
    EXPECT_EQ(Statuses(popup), Row(1, false));
    EXPECT_FALSE(ClaimableFace(popup));
    EXPECT_EQ(popup->timer->text(), "5h 03m");

    // Pressed again, nothing more.
    popup->dailyRewardItems[0]->Claim();
    popup->dailyRewardItems[1]->Claim();
    EXPECT_EQ(Money(), money + values[0]);
    EXPECT_EQ(User().dailyRewardClaimedCount, 1);
}

TEST_F(PopupDailyRewardTest, TheNextDayTheNextCellOpensWhileThePopupShows) {
    SetNow(2026, 3, 1, 23, 59, 0);
    PopupDailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    Tap(popup, 0);
    EXPECT_EQ(popup->timer->text(), "01m 00s");
    SetNow(2026, 3, 2, 0, 0, 0);
    // The popup stays open across midnight; this tick is what lets it see the new date and open
    // the second cell.
    Tick();
    EXPECT_EQ(Statuses(popup), Row(1, true));
    const int money = Money();
    Tap(popup, 1);
    EXPECT_EQ(Money(), money + Extra()->dailyRewardCoinRewardValues[1]);
    EXPECT_EQ(User().dailyRewardClaimedCount, 2);
}

TEST_F(PopupDailyRewardTest, MonthAndYearEndsOpenTheNextCell) {
    struct Case {
        int y1, m1, d1, y2, m2, d2;
    };
    // Carries over between cases because the save does: each case claims the cell after the last
    // one. The dates must keep rising from case to case, or the claim would be refused.
    int claimed = 0;
    // The last case starts on 29 February, since 2028 is a leap year.
    for (const Case& c : {Case{2026, 1, 31, 2026, 2, 1}, Case{2026, 12, 31, 2027, 1, 1},
                          Case{2028, 2, 29, 2028, 3, 1}}) {
        // Packs the date into one readable number, such as 20260131 for the first case.
        SCOPED_TRACE(c.y1 * 10000 + c.m1 * 100 + c.d1);
        SetNow(c.y1, c.m1, c.d1, 22, 0, 0);
        PopupDailyReward* popup = Open();
        ASSERT_NE(popup, nullptr);
        Tap(popup, claimed);
        ++claimed;
        EXPECT_FALSE(PopupDailyReward::IsClaimable());
        SetNow(c.y2, c.m2, c.d2, 7, 0, 0);
        EXPECT_TRUE(PopupDailyReward::IsClaimable());
        popup->Close();
        Frame();
        // A new popup has to rebuild the row from the saved count and time alone.
        popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Statuses(popup), Row(claimed, true));
        popup->Close();
        Frame();
    }
    EXPECT_EQ(User().dailyRewardClaimedCount, 3);
}

TEST_F(PopupDailyRewardTest, AClockTurnedBackNeverPaysADayTwice) {
    SetNow(2026, 3, 5, 12, 0, 0);
    PopupDailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    Tap(popup, 0);
    const int money = Money();
    for (const int back : {4, 1}) {
        // Gives 14 and then 11 February, both with a day number above the 5 of the claim in March.
        SCOPED_TRACE(back);
        // A later day of an earlier month: field by field it would look like a new day.
        SetNow(2026, 2, 10 + back, 12, 0, 0);
        Tick();
        EXPECT_FALSE(PopupDailyReward::IsClaimable());
        EXPECT_EQ(Statuses(popup), Row(1, false));
        popup->dailyRewardItems[1]->Claim();
        EXPECT_EQ(Money(), money);
    }
    SetNow(2025, 12, 31, 12, 0, 0);
    EXPECT_FALSE(PopupDailyReward::IsClaimable());
    // Forward again, the next calendar day after the claim pays.
    SetNow(2026, 3, 6, 0, 0, 1);
    // One second into 6 March is enough: the time spent in the past has not moved the last claim
    // from 5 March.
    EXPECT_TRUE(PopupDailyReward::IsClaimable());
}

TEST_F(PopupDailyRewardTest, AfterTheSeventhClaimTheRowStartsAgainTheNextDay) {
    PopupDailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    int coins = 0;
    for (int day = 0; day < 7; ++day) {
        SetNow(2026, 3, 1 + day, 9, 0, 0);
        Tick();
        // An assert, because a wrong row on one day would make the claims of all later days
        // meaningless.
        ASSERT_EQ(Statuses(popup), Row(day, true));
        const int money = Money();
        Tap(popup, day);
        if (day < 6) coins += Extra()->dailyRewardCoinRewardValues[day];
        // The gift credits nothing.
        EXPECT_EQ(Money(), money + (day < 6 ? Extra()->dailyRewardCoinRewardValues[day] : 0));
    }
    // The count runs on to 7 and is not reset, although the row it is shown as starts over.
    EXPECT_EQ(User().dailyRewardClaimedCount, 7);
    // The row is cleared as soon as the seventh cell is claimed, but its first cell stays shut
    // until the next day.
    EXPECT_EQ(Statuses(popup), Row(0, false));
    SetNow(2026, 3, 8, 9, 0, 0);
    Tick();
    EXPECT_EQ(Statuses(popup), Row(0, true));
    // Guards the money checks above, which would prove nothing if the configured values were all
    // zero.
    EXPECT_GT(coins, 0);
}

TEST_F(PopupDailyRewardTest, SkippingTheDayForAnAdOpensTheNextCellAtOnce) {
    PopupDailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Uses up today's claim first, so there is a wait for the ad to skip.
    Tap(popup, 0);
    popup->SkipDay();
    EXPECT_EQ(Shows(), std::vector<std::string>{"reward Reward_SkipDailyRewardDay"});
    // Asking for the ad changes nothing yet; the cell opens only once it has been watched.
    EXPECT_EQ(Statuses(popup), Row(1, false));
    WatchAd();
    EXPECT_EQ(Statuses(popup), Row(1, true));
    EXPECT_TRUE(ClaimableFace(popup));

    // When a claim already waits, the ad changes nothing that shows.
    RewardedLoaded(true);
    popup->SkipDay();
    WatchAd();
    EXPECT_EQ(Statuses(popup), Row(1, true));
}

TEST_F(PopupDailyRewardTest, TheHudButtonMarksAWaitingClaimAndOpensThePopup) {
    engine::GameObject* go = engine::GameObject::Create("DailyButton");
    // Kept inactive while it is put together, so that notif is set before the button is first
    // enabled.
    go->SetActive(false);
    auto* button = go->AddComponent<DailyRewardButton>();
    engine::GameObject* mark = engine::GameObject::Create("Notif", go);
    button->notif = mark;
    go->SetActive(true);
    // The mark is right from activation, before any tick.
    EXPECT_TRUE(mark->activeSelf());

    button->OpenPopup();
    PopupDailyReward* popup = PopupDailyReward::Instance();
    ASSERT_NE(popup, nullptr);
    Tap(popup, 0);
    // The button learns of the claim, and later of the new day, on its own tick.
    Tick();
    EXPECT_FALSE(mark->activeSelf());
    SetNow(2026, 3, 2, 0, 0, 5);
    Tick();
    EXPECT_TRUE(mark->activeSelf());
}

}  // namespace
}  // namespace game
