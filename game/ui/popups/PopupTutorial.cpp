/*
 * Opens the tutorial panel through PanelInstance and, when it disappears, runs the base class's
 * part before clearing the instance; it fills in no content of its own.
 */
#include "game/ui/popups/PopupTutorial.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

PopupTutorial* PopupTutorial::Instance() {
    return PanelInstance<PopupTutorial>::Get();
}

void PopupTutorial::Show() {
    if (auto* panel = PanelInstance<PopupTutorial>::New(UiPanelType::PopupTutorial))
        panel->OnAppear();
}

void PopupTutorial::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupTutorial>::Clear(this);
}

LUMORA_REGISTER_COMPONENT(game::PopupTutorial);
LUMORA_REGISTER_OPERATION(game::PopupTutorial, Close);

}  // namespace game
