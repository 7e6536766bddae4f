#pragma once

namespace game {

// Colours a log line may be tagged with; the values are stable because callers pass them around
// as plain ints in a few places.
enum class LmColor {
    White = 0,
    Black = 1,
    Red = 2,
    Green = 3,
    Blue = 4,
    Orange = 5,
    Violet = 6,
    Aqua = 7,
    Gray = 8,
    Magenta = 9,
    Purple = 10,
    Yellow = 11,
};

}  // namespace game
