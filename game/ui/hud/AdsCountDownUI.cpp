/*
 * Runs the seconds countdown before an ad and hands over to the break-ad controller at its end.
 * The hub's event enters at StartCountDown, which records the purpose and starts the CountDown
 * routine. The routine handle doubles as the running flag, so a second start during a count is
 * refused. The purpose outlives a disable, which lets OnEnable resume the same kind of countdown.
 */
#include "game/ui/hud/AdsCountDownUI.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/BreakAdsController.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

std::string AdsCountDownUI::Label(int seconds) {
    return "AD IN " + std::to_string(seconds);
}

BreakAdsController* AdsCountDownUI::Breaks() {
    return AdManager::HasInstance() ? AdManager::Instance()->BreakAdsController() : nullptr;
}

void AdsCountDownUI::OnEnable() {
    // Hidden first, because a resumed countdown below turns the display on again.
    Display(false);
    if (EventGlobalManager* events = Evm()) {
        events->OnCountDownInter.Add(this, &AdsCountDownUI::StartCountDown);
        _listening = true;
    }
    // A countdown cut off by a disable starts again from the top.
    if (const BreakAdsController* breaks = Breaks(); breaks && breaks->IsCountingDown())
        StartCountDown(_currentCountDown);
}

void AdsCountDownUI::OnDisable() {
    if (_countDownCrt) StopRoutine(_countDownCrt);
    // Without this reset, StartCountDown would take the stopped routine for a running one and
    // refuse the restart in OnEnable. The purpose is left untouched for that restart.
    _countDownCrt = {};
    if (_listening && EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnCountDownInter.Remove(this,
                                                                &AdsCountDownUI::StartCountDown);
    _listening = false;
}

void AdsCountDownUI::StartCountDown(AdCountDown type) {
    Display(true);
    // A repeated event keeps the running count and its purpose.
    if (_countDownCrt) return;
    _currentCountDown = type;
    if (BreakAdsController* breaks = Breaks()) breaks->EnableCountingDown();
    _countDownCrt = StartRoutine(CountDown());
}

int AdsCountDownUI::CountDownLength() {
    const ConfigManager* cfg = Cfg();
    const ExtraFeatureConfig* extra = cfg ? cfg->ExtraFeatures() : nullptr;
    return extra ? extra->interCountDownTime : kDefaultSeconds;
}

engine::Routine AdsCountDownUI::CountDown() {
    _secondsLeft = CountDownLength();
    if (text) text->SetText(Label(_secondsLeft));
    // From 10 the labels run 10, 9 and so on to 0 over ten seconds; 0 is hidden as soon as it is
    // set.
    while (_secondsLeft > 0) {
        co_await engine::WaitForSeconds{1};
        --_secondsLeft;
        if (text) text->SetText(Label(_secondsLeft));
    }
    Display(false);
    // Copied before the state is cleared. Clearing comes before the hand-over, so a countdown
    // started from within the controller's calls is not refused.
    const AdCountDown purpose = _currentCountDown;
    _countDownCrt = {};
    _currentCountDown = AdCountDown::None;
    BreakAdsController* breaks = Breaks();
    if (!breaks) co_return;
    if (!GameManager::EnableAds()) {
        // Ads were switched off during the count: no break, no offer.
        breaks->ResetShowCountDownFlag();
    } else if (purpose == AdCountDown::IdleAds) {
        breaks->ShowAdsIdle();
    } else {
        breaks->ShowBreakAdsPopup();
    }
}

void AdsCountDownUI::Display(bool shown) {
    // Only the alpha changes. Deactivating this object instead would run OnDisable and stop the
    // count.
    if (canvasGroup) canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
}

void AdsCountDownUI::Reflect(engine::Fields& f) {
    f("text", text)("canvasGroup", canvasGroup);
}

LUMORA_REGISTER_COMPONENT(AdsCountDownUI);

}  // namespace game
