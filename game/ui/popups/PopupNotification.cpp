/*
 * Shows a message for a given time, with one shared tween id so that only the latest message's
 * timer runs.
 */
#include "game/ui/popups/PopupNotification.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

void PopupNotification::Show(const std::string& message, float duration) {
    auto* panel = PanelInstance<PopupNotification>::New(UiPanelType::PopupNotification);
    if (!panel) return;
    panel->OnAppear();
    if (panel->txtMessage) panel->txtMessage->SetText(message);
    // Without this, messages of 3 s shown at 0 s and 2 s would close at 3 s, not 5 s.
    engine::Tweens::KillById(kTimerId);
    // Unscaled time lets the message close even while the game is paused.
    engine::Tweens::DelayedCall(duration,
                                [p = engine::Ref<PopupNotification>(panel)] {
                                    if (p) p->Close();
                                })
        .Unscaled()
        .Id(kTimerId);
}

void PopupNotification::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("txtMessage", txtMessage);
}

LUMORA_REGISTER_COMPONENT(game::PopupNotification);

}  // namespace game
