// The heads-up button of the lucky wheel: the free-spin countdown, or "Spin" and a mark once a
// free spin is due.
#pragma once

#include "game/ui/hud/CountdownButton.h"

namespace game {

class LuckyWheelButton : public CountdownButton {
public:
    void OpenPopup();

protected:
    int RemainTime() const override;
    const char* ReadyText() const override { return "Spin"; }
};

}  // namespace game
