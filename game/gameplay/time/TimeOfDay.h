/*
 * Names the times that key the sky, light and material maps.
 */
#pragma once

namespace game {

enum class TimeOfDay : int {
    Morning = 0,
    Afternoon = 1,
    Evening = 2,
};

}  // namespace game
