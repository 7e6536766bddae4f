/*
 * Translates between layer names and numbers through the current world's names; without a world no
 * name is known, so masks come out as 0.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/World.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    World* world = World::Current();
    // Unnamed layers have an empty name, so an empty query would otherwise match the first of
    // them.
    if (!world || name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (world->layerName(i) == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    World* world = World::Current();
    if (!world || layer < 0 || layer >= kLayerCount) return {};
    return world->layerName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
