// The "Ads in 2s" notice before an interstitial that asks for one.
#pragma once

#include <functional>

#include "game/ui/UIPanel.h"

namespace game {

class PopupInterAdsNotif : public UIPanel {
public:
    static void Show(std::function<void()> onClose, int delay);

    UiPanelType GetId() const override { return UiPanelType::PopupInterAdsNotif; }
};

}  // namespace game
