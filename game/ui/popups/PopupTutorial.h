// An empty tutorial panel: its template says what it shows.
#pragma once

#include "game/ui/UIPanel.h"

namespace game {

class PopupTutorial : public UIPanel {
public:
    static PopupTutorial* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupTutorial; }
    void OnDisappear() override;
};

}  // namespace game
