// Which pairs of the 32 object layers collide. Symmetric; every pair collides by default.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { masks_.fill(~std::uint32_t(0)); }

    // Layers out of range are refused (no change).
    void Ignore(int a, int b, bool ignore = true) {
        if (!Valid(a) || !Valid(b)) return;
        if (ignore) {
            masks_[a] &= ~Bit(b);
            masks_[b] &= ~Bit(a);
        } else {
            masks_[a] |= Bit(b);
            masks_[b] |= Bit(a);
        }
    }
    bool Ignored(int a, int b) const {
        if (!Valid(a) || !Valid(b)) return false;
        return (masks_[a] & Bit(b)) == 0;
    }
    // The layers that `layer` collides with.
    std::uint32_t CollisionMask(int layer) const { return Valid(layer) ? masks_[layer] : ~0u; }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }
    static std::uint32_t Bit(int layer) { return std::uint32_t(1) << layer; }
    std::array<std::uint32_t, kLayerCount> masks_;
};

}  // namespace engine
