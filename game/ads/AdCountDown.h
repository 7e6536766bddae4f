#pragma once

namespace game {

// Which interstitial countdown is running.
enum class AdCountDown : int {
    None = -1,
    BreakAds = 0,
    IdleAds = 1,
};

}  // namespace game
