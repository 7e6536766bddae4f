/*
 * Keeps wall time tagged as UTC by rebuilding it from bare ticks, and tallies elapsed time in a
 * separate total that only positive spans raise.
 */
#include "engine/base/ManualClock.h"

namespace engine {

ManualClock::ManualClock() : ManualClock(DateTime(2024, 1, 1, DateTimeKind::Utc)) {}

ManualClock::ManualClock(DateTime utcNow, TimeSpan localOffset)
    : now_(utcNow.Ticks(), DateTimeKind::Utc), offset_(localOffset) {}

void ManualClock::SetUtcNow(DateTime utcNow) {
    now_ = DateTime(utcNow.Ticks(), DateTimeKind::Utc);
}

void ManualClock::Advance(TimeSpan span) {
    now_ = now_.Add(span);
    if (span > TimeSpan::Zero()) elapsed_ += span;
}

}  // namespace engine
