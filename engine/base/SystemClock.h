// The device's clock and time zone.
#pragma once

#include <chrono>

#include "engine/base/Clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime utc) const override;
    TimeSpan Elapsed() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
