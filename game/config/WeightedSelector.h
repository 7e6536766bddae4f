// Picks one of several items with a probability proportional to its weight, drawing from the
// world's random generator.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

template <class T>
class WeightedSelector {
public:
    // Weights of zero or less are never picked.
    void Add(T item, float weight) {
        const float w = weight > 0 ? weight : 0;
        _total += w;
        _entries.push_back({std::move(item), w});
    }

    std::size_t count() const { return _entries.size(); }
    float totalWeight() const { return _total; }

    // False when no item has a weight.
    bool TryPick(T& picked) const {
        if (!(_total > 0)) return false;
        const float roll = engine::Random::Range(0.0f, _total);
        const Entry* last = nullptr;
        float cumulative = 0;
        for (const Entry& entry : _entries) {
            if (entry.weight <= 0) continue;
            cumulative += entry.weight;
            last = &entry;
            if (roll < cumulative) break;
        }
        // A roll on the very top (both ends are inclusive) lands on the last weighted item.
        picked = last->item;
        return true;
    }

private:
    struct Entry {
        T item;
        float weight;
    };
    std::vector<Entry> _entries;
    float _total = 0;
};

}  // namespace game
