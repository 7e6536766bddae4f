// The world's tween engine as a system: moves every tween once a frame at FrameStage::Tweens,
// and the fixed-step ones at every FrameStage::FixedStep instead (after the physics step).
#pragma once

#include <memory>

#include "engine/core/System.h"

namespace engine {

namespace detail {
class TweenEngine;
}

class TweenSystem : public System {
public:
    TweenSystem();
    ~TweenSystem() override;

    static constexpr SystemSlot kSlot = SystemSlot::Tweens;

    void OnStage(FrameStage stage, World& world) override;

    detail::TweenEngine& engine() { return *engine_; }
    // The current world's system (made on first use), or null without a world.
    static TweenSystem* Current();

private:
    std::shared_ptr<detail::TweenEngine> engine_;
};

}  // namespace engine
