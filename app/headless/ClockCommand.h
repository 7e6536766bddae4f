// The 'clock +MINUTES' command: moves the game's wall clock on, so that what counts real time
// between saved timestamps (plant growth, watering cooldowns, the seed shelf, digging energy)
// can be played in a script. The game's own frame clock is untouched.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Clock.h"

namespace engine {
class World;
}

namespace lumora {

// The world's clock read through a growing offset.
class ShiftedClock final : public engine::Clock {
public:
    explicit ShiftedClock(engine::Clock& base) : base_(base) {}

    engine::DateTime UtcNow() const override { return base_.UtcNow() + offset_; }
    engine::TimeSpan UtcOffsetAt(engine::DateTime utc) const override {
        return base_.UtcOffsetAt(utc);
    }
    engine::TimeSpan Elapsed() const override { return base_.Elapsed(); }

    void Advance(engine::TimeSpan span) { offset_ += span; }
    engine::TimeSpan Offset() const { return offset_; }

private:
    engine::Clock& base_;
    engine::TimeSpan offset_;
};

class ClockCommand {
public:
    ClockCommand() = default;
    ClockCommand(const ClockCommand&) = delete;
    ClockCommand& operator=(const ClockCommand&) = delete;
    // Gives the world its former clock back.
    ~ClockCommand();

    // Installs the shifted clock on the world the first time; the answer names the new time.
    std::string Move(engine::World& world, double minutes);

private:
    std::unique_ptr<ShiftedClock> clock_;
    engine::World* world_ = nullptr;
    engine::Clock* former_ = nullptr;
};

}  // namespace lumora
