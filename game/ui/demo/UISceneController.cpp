/*
 * Keeps the index of the chosen demo panel and opens that panel on request. The drop-down and the
 * panel list share one numbering, so an option's index is used directly as a list index.
 */
#include "game/ui/demo/UISceneController.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIPanel.h"
#include "game/ui/demo/IDemoPanel.h"

namespace game {

void UISceneController::Start() {
    // -1 means no choice, which ShowPanel ignores.
    _panel = demoPanels.empty() ? -1 : 0;
}

void UISceneController::UpdateDropdown() {
    if (!dropdown) return;
    const int index = dropdown->value();
    // A value outside the list leaves the earlier choice in place.
    if (index >= 0 && index < static_cast<int>(demoPanels.size())) _panel = index;
}

void UISceneController::ShowPanel() {
    if (_panel < 0 || _panel >= static_cast<int>(demoPanels.size())) return;
    // The cast crosses from UIPanel to its sibling base IDemoPanel. It gives null for an empty
    // reference or a panel that is not a demo panel, and then nothing opens.
    if (auto* demo = dynamic_cast<IDemoPanel*>(demoPanels[_panel].get())) demo->DemoShow();
}

void UISceneController::SetDropDownOptions() {
    if (!dropdown) return;
    std::vector<std::string> names;
    for (const auto& panel : demoPanels) {
        const auto* demo = dynamic_cast<const IDemoPanel*>(panel.get());
        // An unusable entry still gets a blank option; dropping it would shift the later options
        // away from their panels.
        names.emplace_back(demo ? demo->DemoName() : "");
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
}

void UISceneController::Reflect(engine::Fields& f) {
    f("dropdown", dropdown)("demoPanels", demoPanels);
}

LUMORA_REGISTER_COMPONENT(game::UISceneController);
LUMORA_REGISTER_OPERATION(game::UISceneController, UpdateDropdown);
LUMORA_REGISTER_OPERATION(game::UISceneController, ShowPanel);
LUMORA_REGISTER_OPERATION(game::UISceneController, SetDropDownOptions);

}  // namespace game
