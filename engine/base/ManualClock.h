// A clock that moves only when told to, with a fixed local offset: for tests and scripted runs.
#pragma once

#include "engine/base/Clock.h"

namespace engine {

class ManualClock final : public Clock {
public:
    // Starts at 2024-01-01T00:00:00Z with offset zero.
    ManualClock();
    explicit ManualClock(DateTime utcNow, TimeSpan localOffset = TimeSpan::Zero());

    DateTime UtcNow() const override { return now_; }
    TimeSpan UtcOffsetAt(DateTime) const override { return offset_; }
    TimeSpan Elapsed() const override { return elapsed_; }

    // The ticks are taken as UTC whatever the kind. Elapsed() does not move.
    void SetUtcNow(DateTime utcNow);
    void SetLocalOffset(TimeSpan offset) { offset_ = offset; }
    // Moves both the wall clock and Elapsed(). A negative span moves the wall clock back only.
    void Advance(TimeSpan span);

private:
    DateTime now_;
    TimeSpan offset_;
    TimeSpan elapsed_;
};

}  // namespace engine
