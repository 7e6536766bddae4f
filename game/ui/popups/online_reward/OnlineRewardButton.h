// The heads-up button of the online gift: its countdown, or "Claim" and a mark once it is due.
#pragma once

#include "game/ui/hud/CountdownButton.h"

namespace game {

class OnlineRewardButton : public CountdownButton {
public:
    void OpenPopup();

protected:
    int RemainTime() const override;
    const char* ReadyText() const override { return "Claim"; }
};

}  // namespace game
