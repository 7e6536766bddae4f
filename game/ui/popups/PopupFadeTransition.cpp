/*
 * Plays a timed cover-and-uncover as one routine. Show stores the callback and starts Fade, which
 * polls its tweens frame by frame; _routine remembers the running one so that a new Show can stop
 * it.
 */
#include "game/ui/popups/PopupFadeTransition.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

PopupFadeTransition* PopupFadeTransition::Instance() {
    return PanelInstance<PopupFadeTransition>::Get();
}

void PopupFadeTransition::Show(std::function<void()> onFadeComplete, float delay) {
    auto* panel = PanelInstance<PopupFadeTransition>::New(UiPanelType::PopupFadeTransition);
    if (!panel) return;
    panel->OnAppear();
    panel->_onFadeComplete = std::move(onFadeComplete);
    // A transition still under way would run the new callback on its own schedule and close the
    // popup early.
    if (engine::World* w = engine::World::Current()) w->routines().Stop(panel->_routine);
    panel->_routine = panel->StartRoutine(panel->Fade(delay));
}

// With a delay of 1 the callback runs about 2 s in and the popup closes at about 3.5 s. Without a
// canvas group only the delay and the 0.5 s pause remain.
engine::Routine PopupFadeTransition::Fade(float delay) {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    co_await engine::WaitForSeconds{delay};
    if (canvasGroup) {
        engine::Tween in = engine::UITweens::Fade(canvasGroup.get(), 1, 1);
        while (in.isPlaying())
            co_await engine::NextFrame{};
    }
    if (auto done = std::move(_onFadeComplete)) done();
    co_await engine::WaitForSeconds{0.5f};
    if (canvasGroup) {
        engine::Tween out = engine::UITweens::Fade(canvasGroup.get(), 0, 1);
        while (out.isPlaying())
            co_await engine::NextFrame{};
    }
    Close();
}

void PopupFadeTransition::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupFadeTransition>::Clear(this);
}

void PopupFadeTransition::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("canvasGroup", canvasGroup);
}

LUMORA_REGISTER_COMPONENT(game::PopupFadeTransition);

}  // namespace game
