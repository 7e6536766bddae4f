// The lucky wheel on its shipped template: the free spin's countdown (defined for any last
// spin), the end angle of every slot with 5 to 7 extra turns, the prize paid once even when the
// wheel is closed mid-spin, the gift rate, and the bar of ten spins.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/lucky_wheel/LuckyWheelButton.h"
#include "game/ui/popups/lucky_wheel/LuckyWheelProgress.h"
#include "game/ui/popups/lucky_wheel/LuckyWheelProgressReward.h"
#include "game/ui/popups/lucky_wheel/PopupLuckyWheel.h"
#include "game/ui/popups/lucky_wheel/WheelItem.h"
#include "game/ui/widgets/LMButton.h"
#include "game/utils/Utils.h"
#include "tests/game/ui/RewardPopupsFixture.h"

namespace game {
namespace {

using engine::DateTime;

// A spin has two halves. Its start settles the prize, which PrizeIndex tells while the wheel still
// turns, and its end pays the prize. Tests therefore read the prize and the money in between and
// then let the spin run out or close the wheel.
class PopupLuckyWheelTest : public testing::RewardPopupsFixture {
protected:
    PopupLuckyWheel* Open() {
        PopupLuckyWheel::Show();
        PopupLuckyWheel* wheel = PopupLuckyWheel::Instance();
        EXPECT_NE(wheel, nullptr);
        if (wheel) {
            // The angles rest on this number: eight slots of 45 degrees make one turn.
            EXPECT_EQ(wheel->wheelItems.size(), 8u);
        }
        return wheel;
    }
    // Lets a spin run to its end.
    void SpinOut() { world.Advance(PopupLuckyWheel::kSpinTime + 0.2f, 1.0f / 30); }
    // Collects the claimed marks in the order of the reward map. The tests read the result from
    // the lowest milestone to the highest.
    std::vector<bool> Milestones(PopupLuckyWheel* wheel) {
        std::vector<bool> marked;
        for (auto& [key, reward] : wheel->luckyWheelProgress->rewardMap)
            marked.push_back(reward->claimed->activeSelf());
        return marked;
    }
    WheelItem* Slot(PopupLuckyWheel* wheel, int i) { return wheel->wheelItems[i].get(); }
};

TEST_F(PopupLuckyWheelTest, EachSlotComesToRestUnderThePointer) {
    // Slot i sits 45 x i degrees counter-clockwise, so -45 x i brings it to the pointer, and
    // each extra turn of the eight slots adds -360.
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FLOAT_EQ(PopupLuckyWheel::EndAngle(slot), -45.0f * slot);
        // EndAngle takes a count of slot steps and not an angle. Slot 3 after five extra turns is
        // step 3 + 40 = 43, and 43 x -45 = -1935 degrees, the same as -135 - 1800.
        for (int turns = PopupLuckyWheel::kMinExtraTurns; turns <= PopupLuckyWheel::kMaxExtraTurns;
             ++turns)
            EXPECT_FLOAT_EQ(PopupLuckyWheel::EndAngle(slot + 8 * turns),
                            -45.0f * slot - 360.0f * turns);
    }
}

TEST_F(PopupLuckyWheelTest, ASpinEndsOnItsPrizeAfterFiveToSevenTurnsAndPaysIt) {
    PopupLuckyWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    // With no chance of the gift every prize is coins, so each spin can be checked against the
    // money.
    wheel->giftRate = 0;
    std::set<int> prizes;
    for (int spin = 0; spin < 40; ++spin) {
        SCOPED_TRACE(spin);
        const float start = wheel->Angle();
        wheel->Spin();
        const int prize = wheel->PrizeIndex();
        ASSERT_GE(prize, 0);
        prizes.insert(prize);
        // Read after the spin has started and before it ends. Were the prize paid at the start,
        // the difference below would be zero.
        const int money = Money();
        SpinOut();
        EXPECT_FALSE(wheel->IsSpinning());
        // The wheel turns towards negative angles, hence the sign. Slot 0 after five turns gives
        // 5, and slot 7 after seven gives 7.875, so 8 is never reached. The range holds for all
        // forty spins, so an angle does not build on the one before.
        const float turns = -wheel->Angle() / 360.0f;
        EXPECT_GE(turns, 5.0f);
        EXPECT_LT(turns, 8.0f);
        const float steps = -wheel->Angle() / 45.0f;
        EXPECT_FLOAT_EQ(steps, std::round(steps));
        // The whole turns drop out in the remainder: 43 steps leave 3, the prize slot.
        EXPECT_EQ(static_cast<int>(std::lround(steps)) % 8, prize);
        // The wheel object itself turned there.
        const float shown = std::fmod(wheel->spin->localEulerAngles().z + 720.0f, 360.0f);
        // fmod keeps the sign of its argument, so two turns are added first. Slot 7 gives -315 +
        // 720 = 405, which becomes 45.
        const float expected = std::fmod(-45.0f * prize + 720.0f, 360.0f);
        // The distance is taken the short way round. A wheel at 359.99 is 0.01 away from 0 and not
        // 359.99.
        EXPECT_NEAR(std::min(std::fabs(shown - expected), 360 - std::fabs(shown - expected)), 0,
                    0.05f)
            << "from " << start;
        EXPECT_EQ(Money(), money + Slot(wheel, prize)->Value());
    }
    // Seven coin slots, none of them the gift.
    EXPECT_EQ(prizes.count(wheel->GiftRewardIndex()), 0u);
    // Chance may leave a slot out even in forty spins, so five different prizes are enough.
    EXPECT_GE(prizes.size(), 5u);
}

TEST_F(PopupLuckyWheelTest, TheGiftRateDecidesTheGift) {
    PopupLuckyWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    // These two rates leave nothing to chance: the gift must come at none of the spins or at every
    // one, and no statistics are needed.
    for (const float rate : {0.0f, 100.0f}) {
        SCOPED_TRACE(rate);
        wheel->giftRate = rate;
        for (int spin = 0; spin < 20; ++spin) {
            const int money = Money();
            wheel->Spin();
            EXPECT_EQ(wheel->PrizeIndex() == wheel->GiftRewardIndex(), rate == 100.0f);
            SpinOut();
            // The gift credits nothing.
            if (rate == 100.0f) {
                EXPECT_EQ(Money(), money);
            }
        }
    }
}

TEST_F(PopupLuckyWheelTest, ClosedMidSpinTheWheelStillPaysItsPrizeOnce) {
    PopupLuckyWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    wheel->giftRate = 0;
    const int money = Money();
    wheel->FreeSpin();
    ASSERT_TRUE(wheel->IsSpinning());
    const int prize = wheel->PrizeIndex();
    const int value = Slot(wheel, prize)->Value();
    // A prize worth nothing would make the comparisons of money below pass without proving
    // anything.
    ASSERT_GT(value, 0);
    world.Advance(1.0f, 1.0f / 30);
    EXPECT_EQ(Money(), money);
    // Closing ends the spin at once: the prize is paid and the angle jumps to its resting place,
    // though one second of turning had not brought it there.
    wheel->Close();
    EXPECT_EQ(Money(), money + value);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(std::lround(-wheel->Angle() / 45.0f) % 8, prize);
    // Runs on past the time the spin would have ended. Anything left over from it would pay a
    // second time here.
    SpinOut();
    EXPECT_EQ(Money(), money + value);
}

TEST_F(PopupLuckyWheelTest, TheSlotsShowEachValueOfThePoolOnceAtMost) {
    PopupLuckyWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    const std::vector<int>& pool = Extra()->luckyWheelCoinRewardValues;
    std::set<int> shown;
    int gifts = 0;
    for (int i = 0; i < 8; ++i) {
        WheelItem* slot = Slot(wheel, i);
        // The gift has no coin value to compare, so its slot is checked for its place and its icon
        // and then skipped.
        if (slot->type() == RewardType::Gift) {
            ++gifts;
            EXPECT_EQ(i, wheel->GiftRewardIndex());
            EXPECT_TRUE(slot->gift->activeSelf());
            EXPECT_FALSE(slot->coin->activeSelf());
            continue;
        }
        // insert reports false when the value is already in the set, which exposes two slots with
        // the same coins.
        EXPECT_TRUE(shown.insert(slot->Value()).second) << slot->Value() << " twice";
        EXPECT_NE(std::find(pool.begin(), pool.end(), slot->Value()), pool.end());
        EXPECT_EQ(slot->valueText->text(), Utils::ToFormatString(slot->Value()));
    }
    EXPECT_EQ(gifts, 1);
    // Eight slots less the gift leave seven different values, so the pool must hold at least that
    // many.
    EXPECT_EQ(shown.size(), 7u);
}

TEST_F(PopupLuckyWheelTest, TheCountdownIsDefinedForAnyLastSpin) {
    // The function is handed both times, so a fixed date serves and no clock is involved.
    const DateTime now(2026, 3, 1, 10, 0, 0);
    struct Case {
        const char* what;
        DateTime last;
        int remain;
    };
    // The interval of 14400 s is four hours. An hour after the last spin 14400 - 3600 = 10800 s
    // are left, and one second past the end gives -1. The smallest and the largest date lie
    // further off than an int of seconds can hold, so the result stops at the limits of the type
    // and does not wrap round.
    const Case cases[] = {
        {"just now", now, 14400},
        {"an hour ago", now.AddHours(-1), 10800},
        {"due a second ago", now.AddSeconds(-14401), -1},
        {"a fresh save", DateTime::MinValue(), INT_MIN},
        {"far ahead", DateTime::MaxValue(), INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PopupLuckyWheel::GetRemainTime(c.last, now, 14400), c.remain);
    }
}

TEST_F(PopupLuckyWheelTest, AFreeSpinStampsTheTimeAndAnAdSpinLeavesIt) {
    PopupLuckyWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    // A fresh save counts as due.
    EXPECT_TRUE(wheel->spinBtn->interactable());
    EXPECT_EQ(wheel->spinBtnLabel->text(), "Spin");
    // The time is stamped when the spin starts, not when it ends, so the button is locked while
    // the wheel is still turning.
    wheel->FreeSpin();
    EXPECT_EQ(User().lastFreeSpinTime, DateTime::Now());
    EXPECT_FALSE(wheel->spinBtn->interactable());
    // Ignored while the wheel turns.
    const int progress = User().luckyWheelProgress;
    wheel->FreeSpin();
    wheel->SpinAds();
    EXPECT_EQ(User().luckyWheelProgress, progress);
    EXPECT_TRUE(Shows().empty());
    // The label is refreshed by the tick, not by the spin itself.
    Tick();
    // The wall clock stands still here: the whole interval is left.
    EXPECT_EQ(wheel->spinBtnLabel->text(), Utils::ToTimeFormat(Extra()->freeSpinInterval));
    SpinOut();

    const DateTime stamped = User().lastFreeSpinTime;
    // An ad spin is allowed while the free one is counting down. It first asks for the ad, and the
    // wheel turns once that has been watched.
    wheel->SpinAds();
    EXPECT_EQ(Shows(), std::vector<std::string>{"reward Reward_SpinLuckyWheelAds"});
    WatchAd();
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_EQ(User().lastFreeSpinTime, stamped);
    // Not yet due, a free spin does nothing.
    SpinOut();
    wheel->FreeSpin();
    EXPECT_FALSE(wheel->IsSpinning());
}

TEST_F(PopupLuckyWheelTest, TheEleventhSpinStartsTheBarAgainAtOne) {
    PopupLuckyWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    LuckyWheelProgress* bar = wheel->luckyWheelProgress.get();
    // The texts below end in /10, so the bar's own maximum has to agree with them.
    ASSERT_EQ(bar->progressSlider->maxValue(), 10);
    for (int spin = 1; spin <= 10; ++spin) {
        wheel->Spin();
        SpinOut();
        EXPECT_EQ(User().luckyWheelProgress, spin);
        EXPECT_EQ(bar->progressTxt->text(), "Progress: " + std::to_string(spin) + "/10");
        EXPECT_FLOAT_EQ(bar->progressSlider->value(), static_cast<float>(spin));
    }
    // The tenth spin fills the bar and leaves all three milestones marked. The reset waits for the
    // next spin, so the full bar stays visible until then.
    EXPECT_EQ(Milestones(wheel), std::vector<bool>(3, true));
    wheel->Spin();
    SpinOut();
    // The eleventh spin counts as the first of the new round, giving 1 and not 0 or 11, and the
    // marks of the old round are gone.
    EXPECT_EQ(User().luckyWheelProgress, 1);
    EXPECT_EQ(bar->progressTxt->text(), "Progress: 1/10");
    EXPECT_FLOAT_EQ(bar->progressSlider->value(), 1);
    EXPECT_EQ(Milestones(wheel), std::vector<bool>(3, false));
}

TEST_F(PopupLuckyWheelTest, ReopenedTheBarShowsTheSavedSpins) {
    // Set before opening, because the bar takes up the saved count when the wheel is shown.
    User().luckyWheelProgress = 6;
    PopupLuckyWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FLOAT_EQ(wheel->luckyWheelProgress->progressSlider->value(), 6);
    // Six spins have passed the first two milestones and not yet the third.
    EXPECT_EQ(Milestones(wheel), (std::vector<bool>{true, true, false}));
}

TEST_F(PopupLuckyWheelTest, TheHudButtonCountsDownAndMarksAFreeSpin) {
    engine::GameObject* go = engine::GameObject::Create("WheelButton");
    // Kept inactive until the mark and the label are connected, since the button updates both as
    // soon as it becomes active.
    go->SetActive(false);
    auto* button = go->AddComponent<LuckyWheelButton>();
    engine::GameObject* mark = engine::GameObject::Create("Notif", go);
    engine::GameObject* label = engine::GameObject::Create("Timer", go);
    button->notif = mark;
    button->timer = label->AddComponent<engine::Text>();
    go->SetActive(true);
    // No tick has run yet: activation alone shows the mark and the word, as a fresh save has its
    // free spin due.
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(button->timer->text(), "Spin");

    User().lastFreeSpinTime = DateTime::Now();
    Tick();
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(button->timer->text(), Utils::ToTimeFormatCompact(Extra()->freeSpinInterval));
}

}  // namespace
}  // namespace game
