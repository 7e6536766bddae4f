// A weak reference to a pooled tween record: the engine, the slot and the slot's generation.
#pragma once

#include <cstdint>
#include <memory>

namespace engine::detail {

class TweenEngine;

struct TweenRef {
    std::weak_ptr<TweenEngine> engine;
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never matches a live record

    friend bool operator==(const TweenRef& a, const TweenRef& b) {
        return a.index == b.index && a.generation == b.generation &&
               !a.engine.owner_before(b.engine) && !b.engine.owner_before(a.engine);
    }
};

}  // namespace engine::detail
