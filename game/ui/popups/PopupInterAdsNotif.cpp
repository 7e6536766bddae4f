/*
 * Counts down to an ad and then calls back. Show leads to Init, which replaces any running
 * countdown with a new Timer routine; Timer drives the label and the ring and finishes the notice.
 */
#include "game/ui/popups/PopupInterAdsNotif.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

PopupInterAdsNotif* PopupInterAdsNotif::Instance() {
    return PanelInstance<PopupInterAdsNotif>::Get();
}

void PopupInterAdsNotif::Show(std::function<void()> onClose, int delay) {
    auto* panel = PanelInstance<PopupInterAdsNotif>::New(UiPanelType::PopupInterAdsNotif);
    if (!panel) return;
    panel->OnAppear();
    panel->Init(std::move(onClose), delay);
}

std::string PopupInterAdsNotif::Label(int remaining) {
    return "Ads in " + std::to_string(remaining) + "s";
}

void PopupInterAdsNotif::Init(std::function<void()> onClose, int delay) {
    _onClose = std::move(onClose);
    // An older countdown would take the new callback and run it too early.
    if (_timerCoroutine) StopRoutine(_timerCoroutine);
    _timerCoroutine = StartRoutine(Timer(delay));
}

engine::Routine PopupInterAdsNotif::Timer(int delay) {
    int remaining = delay;
    if (fill) {
        engine::Tweens::KillTweensOf(fill.get());
        fill->SetFillAmount(1);
        // Linear, to keep step with the label: with a delay of 2 the ring is empty at 2 s, just as
        // the label turns to 0.
        engine::UITweens::FillAmount(fill.get(), 0, float(delay)).Easing(engine::Ease::Linear);
    }
    // A negative delay skips the loop and calls back at once.
    while (remaining >= 0) {
        if (timer) timer->SetText(Label(remaining));
        co_await engine::WaitForSeconds{1};
        remaining -= 1;
    }
    // Dropped before the callback, so an Init run from inside it does not try to stop this very
    // routine.
    _timerCoroutine = {};
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    Close();
}

void PopupInterAdsNotif::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupInterAdsNotif>::Clear(this);
}

void PopupInterAdsNotif::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("fill", fill)("timer", timer);
}

LUMORA_REGISTER_COMPONENT(game::PopupInterAdsNotif);

}  // namespace game
