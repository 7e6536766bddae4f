#include "game/ui/popups/PopupNoInternet.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

void PopupNoInternet::Show() {
    auto* panel = PanelInstance<PopupNoInternet>::New(UiPanelType::PopupNoInternet);
    if (!panel) return;
    panel->OnAppear();
    // Shown again while up, it stays its full time from now.
    engine::Tweens::KillById("PopupNoInternet");
    engine::Tweens::DelayedCall(kSeconds, [p = engine::Ref<PopupNoInternet>(panel)] {
        if (p) p->Close();
    }).Id("PopupNoInternet");
}

LUMORA_REGISTER_COMPONENT(game::PopupNoInternet);

}  // namespace game
