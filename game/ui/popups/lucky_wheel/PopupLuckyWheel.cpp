/*
 * Runs the wheel popup from filling the slots to paying the prize. InitItems picks the gift slot
 * and deals coin values to the others. FreeSpin and SpinAds both lead to Spin, which chooses the
 * prize before anything moves; the animation only leads up to that choice. _isSpinning is set by
 * Spin and cleared by FinishSpin, which pays, so it guards both against overlapping spins and
 * against double payment. The saved lastFreeSpinTime drives the countdown, refreshed on the global
 * one-second tick.
 */
#include "game/ui/popups/lucky_wheel/PopupLuckyWheel.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/base/TimeSpan.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/popups/lucky_wheel/LuckyWheelProgress.h"
#include "game/ui/popups/lucky_wheel/WheelItem.h"
#include "game/ui/widgets/LMButton.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

// Without a config the interval is 0, so a free spin falls due one full second after the last.
int FreeSpinInterval() {
    if (ConfigManager::HasInstance())
        if (const ExtraFeatureConfig* extra = ConfigManager::Instance()->ExtraFeatures())
            return extra->freeSpinInterval;
    return 0;
}

}  // namespace

PopupLuckyWheel* PopupLuckyWheel::Instance() {
    return PanelInstance<PopupLuckyWheel>::Get();
}

void PopupLuckyWheel::Show() {
    if (auto* panel = PanelInstance<PopupLuckyWheel>::New(UiPanelType::PopupLuckyWheel))
        panel->OnAppear();
}

int PopupLuckyWheel::GetRemainTime(engine::DateTime lastFreeSpin, engine::DateTime now,
                                   int interval) {
    // Dates span ten thousand years: seconds between them overflow an int, so the sum is made in
    // 64 bits and held to the int range.
    const int64_t since = (now - lastFreeSpin).Ticks() / engine::TimeSpan::TicksPerSecond;
    // Due means below zero: with an interval of 60, 60 seconds since the last spin give 0 and
    // still wait, while 61 give -1. A last spin in the future makes the wait longer than the
    // interval.
    const int64_t remain = int64_t{interval} - since;
    return static_cast<int>(std::clamp<int64_t>(remain, INT_MIN, INT_MAX));
}

int PopupLuckyWheel::GetRemainTime() {
    // FreeSpin and UpdateSpinBtn read 0 as not yet due, so without a GameManager no free spin is
    // offered.
    if (!GameManager::HasInstance()) return 0;
    return GetRemainTime(GameManager::Instance()->data.user.lastFreeSpinTime,
                         engine::DateTime::Now(), FreeSpinInterval());
}

void PopupLuckyWheel::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupLuckyWheel>::Set(this);
    _isSpinning = false;
    InitItems();
    // UpdateSpinBtn returns early on an enabled button, so it must be disabled first or a state
    // left from an earlier showing would stay.
    if (spinBtn) spinBtn->SetInteractable(false);
    UpdateSpinBtn();
    if (luckyWheelProgress) luckyWheelProgress->Init();
}

void PopupLuckyWheel::OnDisappear() {
    // The prize of a spin cut short is still the player's, and paid only once.
    if (_isSpinning) {
        if (spin) engine::Tweens::KillTweensOf(spin.get());
        // The plain slot index gives the same resting position as the index with whole turns: with
        // eight slots, -135 degrees for slot 3 equals -1935 for index 43.
        SetAngle(EndAngle(_prizeIndex));
        FinishSpin();
    }
    UIPanel::OnDisappear();
    PanelInstance<PopupLuckyWheel>::Clear(this);
}

// The tick handler added here must be the one UnregisterEvent removes, so the two methods have to
// change together.
void PopupLuckyWheel::RegisterEvent() {
    UIPanel::RegisterEvent();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Add(this,
                                                              &PopupLuckyWheel::UpdateSpinBtn);
}

void PopupLuckyWheel::UnregisterEvent() {
    UIPanel::UnregisterEvent();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Remove(this,
                                                                 &PopupLuckyWheel::UpdateSpinBtn);
}

void PopupLuckyWheel::InitItems() {
    const int count = static_cast<int>(wheelItems.size());
    if (count == 0) return;
    _giftRewardIndex = engine::Random::Range(0, count);
    // The values are drawn from a local copy, because each drawn one is erased and the config must
    // keep its full list. A value therefore appears on the wheel no more often than the config
    // lists it.
    std::vector<int> pool;
    if (ConfigManager::HasInstance())
        if (const ExtraFeatureConfig* extra = ConfigManager::Instance()->ExtraFeatures())
            pool = extra->luckyWheelCoinRewardValues;
    for (int i = 0; i < count; ++i) {
        WheelItem* item = wheelItems[i].get();
        if (!item) continue;
        if (i == _giftRewardIndex) {
            // The gift slot takes nothing from the pool.
            item->InitGift();
            continue;
        }
        // A pool shorter than the coin slots leaves the rest at 0.
        int value = 0;
        if (!pool.empty()) {
            const int drawn = engine::Random::Range(0, static_cast<int>(pool.size()));
            value = pool[drawn];
            pool.erase(pool.begin() + drawn);
        }
        item->InitCoin(value);
    }
}

// Once the button is enabled there is nothing left to count, so later ticks do nothing until
// FreeSpin disables it again.
void PopupLuckyWheel::UpdateSpinBtn() {
    if (spinBtn && spinBtn->interactable()) return;
    const int remain = GetRemainTime();
    if (remain >= 0) {
        if (spinBtnLabel) spinBtnLabel->SetText(Utils::ToTimeFormat(remain));
        return;
    }
    if (spinBtnLabel) spinBtnLabel->SetText("Spin");
    if (spinBtn) spinBtn->SetInteractable(true);
}

void PopupLuckyWheel::FreeSpin() {
    if (_isSpinning) return;
    // Only a due free spin is free, whatever presses the button.
    if (GetRemainTime() >= 0) return;
    Spin();
    // Disabling the button lets UpdateSpinBtn work again, and the new spin time below gives it a
    // fresh countdown from the next tick.
    if (spinBtn) spinBtn->SetInteractable(false);
    if (GameManager::HasInstance())
        GameManager::Instance()->data.user.lastFreeSpinTime = engine::DateTime::Now();
}

void PopupLuckyWheel::SpinAds() {
    if (_isSpinning || !AdManager::HasInstance()) return;
    AdManager::Instance()->ShowRewardedAds(AdPlacement::SpinLuckyWheelAds, [] {
        // The ad ends later, when this popup may be gone or a spin may already be running, so the
        // showing popup is looked up again instead of being captured.
        PopupLuckyWheel* wheel = Instance();
        if (wheel && !wheel->_isSpinning) wheel->Spin();
    });
}

int PopupLuckyWheel::GetRandomCoinItemIndex() const {
    const int count = static_cast<int>(wheelItems.size());
    // With a single slot, which is then the gift, the loop below would never end.
    if (count < 2) return 0;
    int index = _giftRewardIndex;
    // Redrawing until the gift is missed gives every other slot the same chance.
    while (index == _giftRewardIndex)
        index = engine::Random::Range(0, count);
    return index;
}

void PopupLuckyWheel::Spin() {
    const int count = static_cast<int>(wheelItems.size());
    if (count == 0) return;
    _isSpinning = true;
    if (GameManager::HasInstance()) {
        int& progress = GameManager::Instance()->data.user.luckyWheelProgress;
        // The count runs from 1 to 10: a saved 10 drops to 0 here and becomes 1 below. It must be
        // changed before UpdateProgress, which reads it back.
        if (progress >= kProgressLength) progress = 0;
        progress += 1;
    }
    if (luckyWheelProgress) luckyWheelProgress->UpdateProgress();

    const float r = engine::Random::Range(0.0f, 100.0f);
    // The roll lies between 0 and 100, so a giftRate of 10 gives the gift about one spin in ten.
    int index = r < giftRate ? _giftRewardIndex : GetRandomCoinItemIndex();
    // Whole turns are added as multiples of the slot count, so the remainder is still the slot.
    // With eight slots, slot 3 plus 5 turns is 3 + 40 = 43; 43 % 8 is 3 again, and the end angle
    // is -45 x 43 = -1935.
    index += engine::Random::Range(kMinExtraTurns, kMaxExtraTurns + 1) * count;
    _prizeIndex = index % count;

    const float end = EndAngle(index);
    // With no wheel to turn, the prize is paid immediately.
    if (!spin) {
        SetAngle(end);
        FinishSpin();
        return;
    }
    engine::Tweens::KillTweensOf(spin.get());
    engine::Ref<PopupLuckyWheel> self(this);
    // The tween reads _angle rather than the transform, so an angle beyond a full turn comes back
    // unchanged. Its target is the wheel, which is how OnDisappear finds and kills it.
    engine::Tweens::To<float>([self] { return self ? self->_angle : 0.0f; },
                              [self](const float& a) {
                                  if (self) self->SetAngle(a);
                              },
                              end, kSpinTime)
        .Target(spin.get())
        .Easing(engine::Ease::OutQuad)
        .OnCompleted([self] {
            if (self) self->FinishSpin();
        });
}

void PopupLuckyWheel::SetAngle(float angle) {
    _angle = angle;
    if (spin) spin->SetLocalEulerAngles(engine::Vector3(0, 0, angle));
}

void PopupLuckyWheel::FinishSpin() {
    if (!_isSpinning) return;
    // The flag is cleared before the prize is claimed, so a call that arrives during Claim returns
    // above and cannot pay again.
    _isSpinning = false;
    if (_prizeIndex >= 0 && _prizeIndex < static_cast<int>(wheelItems.size()))
        if (WheelItem* prize = wheelItems[_prizeIndex].get()) prize->Claim();
}

void PopupLuckyWheel::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("wheelItems", wheelItems)("spin", spin)("spinBtn", spinBtn)("spinBtnLabel", spinBtnLabel)(
        "giftRate", giftRate)("luckyWheelProgress", luckyWheelProgress);
}

LUMORA_REGISTER_COMPONENT(game::PopupLuckyWheel);
LUMORA_REGISTER_OPERATION(game::PopupLuckyWheel, FreeSpin);
LUMORA_REGISTER_OPERATION(game::PopupLuckyWheel, SpinAds);
LUMORA_REGISTER_OPERATION(game::PopupLuckyWheel, Close);

}  // namespace game
