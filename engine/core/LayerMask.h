// Layer numbers 0-31 and their names (names are kept by the current world).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    static constexpr int kLayerCount = 32;
    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
