// A pair of integers.
#pragma once

namespace game {

struct Int2 {
    int x = 0;
    int y = 0;

    constexpr Int2() = default;
    constexpr Int2(int x_, int y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(const Int2&, const Int2&) = default;
};

}  // namespace game
