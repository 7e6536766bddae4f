/*
 * Moves the world's wall clock on by wrapping it once and growing the wrapper's offset.
 */
#include "app/headless/ClockCommand.h"

#include <cstdio>

#include "engine/core/World.h"

namespace lumora {

ClockCommand::~ClockCommand() {
    // A clock that someone else installed later is left in place. The world is used here, so it
    // must outlive this object.
    if (world_ && clock_ && world_->clock() == clock_.get()) world_->SetClock(former_);
}

std::string ClockCommand::Move(engine::World& world, double minutes) {
    // The wrapper is made once, so moves add up: 30 and then 15 minutes report 45.
    if (!clock_) {
        former_ = world.clock();
        world_ = &world;
        clock_ = std::make_unique<ShiftedClock>(former_ ? *former_ : engine::Clock::System());
        world.SetClock(clock_.get());
    }
    clock_->Advance(engine::TimeSpan::FromMinutes(minutes));
    char moved[32];
    std::snprintf(moved, sizeof moved, "%g", clock_->Offset().TotalMinutes());
    return "clock: " + clock_->UtcNow().ToIsoString() + " (moved on " + moved + " minutes)";
}

}  // namespace lumora
