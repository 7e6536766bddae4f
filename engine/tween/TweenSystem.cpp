#include "engine/tween/TweenSystem.h"

#include "engine/core/World.h"
#include "engine/tween/detail/TweenEngine.h"

namespace engine {

TweenSystem::TweenSystem() : engine_(std::make_shared<detail::TweenEngine>()) {}

// Handles hold the engine weakly, so they read dead from here on.
TweenSystem::~TweenSystem() = default;

void TweenSystem::OnStage(FrameStage stage, World& world) {
    const TimeState& time = world.time();
    if (stage == FrameStage::FixedStep) {
        engine_->UpdateFixed(time.fixedDeltaTime);
    } else if (stage == FrameStage::Tweens) {
        engine_->Update(time.deltaTime, time.unscaledDeltaTime);
    }
}

TweenSystem* TweenSystem::Current() {
    World* world = World::Current();
    if (!world) return nullptr;
    // A world being torn down makes no new systems.
    return world->tearingDown() ? world->FindSystem<TweenSystem>()
                                : &world->GetSystem<TweenSystem>();
}

}  // namespace engine
