// The break when there is no outfit left to offer: a tea-break card for 2 s of game time, then
// the "BreakAds" interstitial. Its appearance restarts the interstitial cooldown.
#pragma once

#include "game/ui/UIPanel.h"

namespace game {

class PopupTeaBreak : public UIPanel {
public:
    static constexpr const char* kTimerId = "PopupTeaBreak";
    static constexpr float kSeconds = 2;

    static PopupTeaBreak* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupTeaBreak; }
    void OnDisappear() override;

private:
    void Init();
};

}  // namespace game
