// The demo scene's chooser: a drop-down of the demo panels and a button that opens the one
// chosen.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Dropdown;
}

namespace game {

class UIPanel;

class UISceneController : public LMBehaviour {
public:
    engine::Ref<engine::Dropdown> dropdown;
    // Templates of panels that are demo panels.
    std::vector<engine::Ref<UIPanel>> demoPanels;

    // Bound to the drop-down: the panel at its selected index is the chosen one.
    void UpdateDropdown();
    // Bound to the button: opens the chosen panel.
    void ShowPanel();
    // One option per demo panel, labelled with its class name.
    void SetDropDownOptions();

    int ChosenIndex() const { return _panel; }

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    int _panel = -1;
};

}  // namespace game
