// The heads-up screen of play. StartLevel shows it; AddMoney hands coin-effect gains to it.
#pragma once

#include <string>

#include "game/ui/UIPanel.h"

namespace game {

class PlayScreen : public UIPanel {
public:
    // The shown play screen, or null.
    static PlayScreen* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PlayScreen; }

    // Plays the coin flight for a money gain; the money is credited as the coins land.
    void ClaimMoney(int value, const std::string& position);
};

}  // namespace game
