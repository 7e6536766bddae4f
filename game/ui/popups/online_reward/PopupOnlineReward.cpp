/*
 * Runs the online gift popup, which shows either a waiting face with a countdown or a claimable
 * face. Whether the gift is due comes from the running game's clock and lastClaimOnlineGiftTime in
 * GameManager, so the wait goes on while the popup is closed. _claimable only records which face
 * is showing. UpdateTimer, called on the one-second tick, moves from waiting to claimable. Both
 * claim routes pay through Pay, which restarts the wait and so blocks a second payment for the
 * same gift.
 */
#include "game/ui/popups/online_reward/PopupOnlineReward.h"

#include "engine/base/Math.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

const ExtraFeatureConfig* Extra() {
    return ConfigManager::HasInstance() ? ConfigManager::Instance()->ExtraFeatures() : nullptr;
}

// Starts a face at the given scale and grows it to full size, ending any animation it still has so
// that two tweens don't fight over the scale.
void Grow(engine::GameObject* face, float from) {
    if (!face) return;
    engine::Transform* t = face->transform();
    engine::Tweens::KillTweensOf(t);
    t->SetLocalScale(engine::Vector3(from));
    engine::TransformTweens::Scale(t, 1.0f, PopupOnlineReward::kFaceTime);
}

}  // namespace

PopupOnlineReward* PopupOnlineReward::Instance() {
    return PanelInstance<PopupOnlineReward>::Get();
}

void PopupOnlineReward::Show() {
    if (auto* panel = PanelInstance<PopupOnlineReward>::New(UiPanelType::PopupOnlineReward))
        panel->OnAppear();
}

int PopupOnlineReward::GetRemainTime(float lastClaim, float now, int interval) {
    // With a last claim at 100 and an interval of 60, a clock of 159.4 leaves 0.6, which rounds to
    // 1. At 160.5 the result is -0.5, which rounds to 0 and still waits; at 160.6 it rounds to -1
    // and the gift is due.
    const float remain = lastClaim - now + static_cast<float>(interval);
    return engine::Mathf::RoundToInt(remain);
}

int PopupOnlineReward::GetRemainTime() {
    const ExtraFeatureConfig* extra = Extra();
    const float last =
        GameManager::HasInstance() ? GameManager::Instance()->lastClaimOnlineGiftTime : 0.0f;
    // Without a GameManager the wait counts from time 0, and without a config the interval is 0.
    return GetRemainTime(last, engine::Time::time(), extra ? extra->onlineRewardInterval : 0);
}

// The stamp must come from the same clock that GetRemainTime reads, or the difference between them
// would mean nothing.
void PopupOnlineReward::ResetGiftTimer() {
    if (GameManager::HasInstance())
        GameManager::Instance()->lastClaimOnlineGiftTime = engine::Time::time();
}

void PopupOnlineReward::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupOnlineReward>::Set(this);
    const ExtraFeatureConfig* extra = Extra();
    // The value is read once per showing, so the amount displayed is the amount both claim routes
    // use.
    _rewardValue = extra ? extra->onlineRewardValue : 0;
    if (rewardValueTxt) rewardValueTxt->SetText(Utils::ToFormatString(_rewardValue));
    if (GetRemainTime() < 0) {
        ShowGift(true);
    } else {
        HideGift(true);
    }
    // Writes the countdown at once instead of leaving the old text until the next tick. On the
    // claimable face it does nothing.
    UpdateTimer();
}

void PopupOnlineReward::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupOnlineReward>::Clear(this);
}

void PopupOnlineReward::RegisterEvent() {
    UIPanel::RegisterEvent();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Add(this,
                                                              &PopupOnlineReward::UpdateTimer);
}

void PopupOnlineReward::UnregisterEvent() {
    UIPanel::UnregisterEvent();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Remove(this,
                                                                 &PopupOnlineReward::UpdateTimer);
}

void PopupOnlineReward::ShowGift(bool isInit) {
    // Set before the animation, not after it, so the next tick's UpdateTimer returns early instead
    // of starting the switch again.
    _claimable = true;
    if (isInit) {
        if (notClaimableRoot) notClaimableRoot->SetActive(false);
        if (claimableRoot) claimableRoot->SetActive(true);
        Grow(claimableRoot.get(), 0);
        return;
    }
    // The waiting face shrinks away, then the gift grows in.
    engine::Ref<PopupOnlineReward> self(this);
    auto growGift = [self] {
        // The popup may be gone by the time the shrinking ends.
        if (!self) return;
        if (self->notClaimableRoot) self->notClaimableRoot->SetActive(false);
        if (self->claimableRoot) self->claimableRoot->SetActive(true);
        Grow(self->claimableRoot.get(), 0);
    };
    // With no waiting face there is nothing to shrink, so the gift grows in straight away.
    if (!notClaimableRoot) {
        growGift();
        return;
    }
    engine::Transform* t = notClaimableRoot->transform();
    engine::Tweens::KillTweensOf(t);
    // The waiting face may still be growing from HideGift; it is put at full size so that the
    // shrink always runs from 1 to 0.
    t->SetLocalScale(engine::Vector3(1));
    engine::TransformTweens::Scale(t, 0.0f, kFaceTime).OnCompleted(growGift);
}

// The faces swap in the same way for either value of isInit: the gift vanishes at once and the
// waiting face grows in.
void PopupOnlineReward::HideGift(bool isInit) {
    (void)isInit;
    _claimable = false;
    if (claimableRoot) claimableRoot->SetActive(false);
    if (notClaimableRoot) notClaimableRoot->SetActive(true);
    Grow(notClaimableRoot.get(), 0);
}

void PopupOnlineReward::UpdateTimer() {
    // The claimable face has no countdown; it stays until HideGift.
    if (_claimable) return;
    const int remain = GetRemainTime();
    if (remain < 0) {
        ShowGift(false);
        return;
    }
    if (timer) timer->SetText(Utils::ToTimeFormatCompact(remain));
}

// Static, so that an ad's reward can still be paid after the popup has closed.
void PopupOnlineReward::Pay(int value, const char* placement) {
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->AddMoney(value, placement, false);
    // Restarting the wait makes GetRemainTime non-negative, which is what turns away another claim
    // while _claimable is still true.
    ResetGiftTimer();
}

void PopupOnlineReward::Claim() {
    // A gift not yet due pays nothing, whatever presses the button.
    if (!_claimable || GetRemainTime() >= 0) return;
    Pay(_rewardValue, kMoneyPlacement);
    Close();
}

void PopupOnlineReward::ClaimAds() {
    if (!_claimable || !AdManager::HasInstance()) return;
    // The amount is worked out now and captured by value, because the callback doesn't hold the
    // popup: a reward of 50 gives 3 x 50 = 150.
    const int value = kAdsMultiplier * _rewardValue;
    AdManager::Instance()->ShowRewardedAds(AdPlacement::ClaimOnlineGiftAds, [value] {
        // One gift per wait: a second reward arriving for the same gift pays nothing.
        if (GetRemainTime() >= 0) return;
        Pay(value, kAdsMoneyPlacement);
        // The payment doesn't depend on the popup; it is only closed if one is showing.
        if (PopupOnlineReward* popup = Instance()) popup->Close();
    });
}

void PopupOnlineReward::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("claimableRoot", claimableRoot)("notClaimableRoot", notClaimableRoot)("timer", timer)(
        "rewardValueTxt", rewardValueTxt);
}

LUMORA_REGISTER_COMPONENT(game::PopupOnlineReward);
LUMORA_REGISTER_OPERATION(game::PopupOnlineReward, Claim);
LUMORA_REGISTER_OPERATION(game::PopupOnlineReward, ClaimAds);
LUMORA_REGISTER_OPERATION(game::PopupOnlineReward, Close);

}  // namespace game
