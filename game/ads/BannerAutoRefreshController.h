// Holds the banner still while the player is touching the screen: its automatic refresh stops
// at the first check after a touch and starts again once the screen was left alone for 5 s.
// Checks once a second, once the banner exists and while ads are on.
#pragma once

#include "game/utilities/LMBehaviour.h"

namespace game {

class BannerAutoRefreshController : public LMBehaviour {
public:
    static constexpr float CheckInterval = 1;
    // Seconds without a touch after which the banner refreshes again.
    static constexpr float IdleSeconds = 5;
    // Whether the refresh may be stopped at all (remote key "StopStartBannerAutoRefresh").
    bool canStopAutoRefresh = true;

    // The refresh state last decided.
    bool IsAutoRefresh() const { return _isAutoRefresh; }

    void Awake() override;
    void Update() override;

private:
    void Check();

    float _lastTimeInteract = 0;
    float _checkCooldown = CheckInterval;
    bool _isAutoRefresh = true;
};

}  // namespace game
