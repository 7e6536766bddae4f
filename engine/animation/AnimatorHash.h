// Stable 32-bit ids of animator names (parameters, states, layers, tags).
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a over the UTF-8 bytes, read as a signed 32-bit value. Stable across runs and platforms,
// so hashes may be written into content and constants.
constexpr int AnimatorStringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
