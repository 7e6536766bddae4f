// The source of wall-clock time. The world installs its clock with SetCurrent so that tests and
// the headless runner can travel in time; until then the system clock answers.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Kind Utc.
    virtual DateTime UtcNow() const = 0;
    // Offset of local time from UTC at the given instant (daylight saving may change it).
    virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;
    // Steady time since the clock started; unaffected by changes of the wall clock.
    virtual TimeSpan Elapsed() const = 0;

    TimeSpan LocalOffset() const { return UtcOffsetAt(UtcNow()); }

    static Clock& Current();
    // Not owned; nullptr restores the system clock. The caller keeps the clock alive while it is
    // current.
    static void SetCurrent(Clock* clock);
    static Clock& System();
};

}  // namespace engine
