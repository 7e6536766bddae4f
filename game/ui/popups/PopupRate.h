// The rating request: opening it asks the store for its review, a good rating opens the
// store's review sheet, a poor one thanks the player. However it closes, the player counts as
// having rated.
#pragma once

#include "game/ui/UIPanel.h"

namespace game {

class PopupRate : public UIPanel {
public:
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupRate; }
    void OnAppear() override;
    void Close() override;

    void GoodRate();
    void BadRate();
};

}  // namespace game
