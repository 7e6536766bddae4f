// The loading screen's bar as the scene loader drives it: a value from 0 to 1 that moves
// linearly toward a target at a given speed, on the game clock.
#pragma once

#include "engine/tween/Tween.h"

namespace game {

class LoadingBar {
public:
    LoadingBar() = default;
    LoadingBar(const LoadingBar&) = delete;
    LoadingBar& operator=(const LoadingBar&) = delete;
    ~LoadingBar();

    float value() const { return _value; }
    // Jumps to the value and stops any movement.
    void SetValue(float value);
    // Stops the running movement and moves toward `value` at `speed` bar-lengths per second; a
    // speed of 0 or less only stops it.
    void Progress(float value, float speed);
    bool moving() const { return _tween.isPlaying(); }

private:
    float _value = 0;
    engine::Tween _tween;
};

}  // namespace game
