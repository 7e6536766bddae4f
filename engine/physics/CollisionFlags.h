// Which parts of a character controller touched something during its last move.
#pragma once

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(int(a) | int(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(int(a) & int(b));
}
constexpr bool Any(CollisionFlags f) {
    return int(f) != 0;
}

}  // namespace engine
