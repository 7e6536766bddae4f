/*
 * Keeps one process-wide pointer to the installed clock, read and replaced atomically, with a
 * SystemClock built on first use answering while it is null.
 */
#include "engine/base/Clock.h"

#include <atomic>

#include "engine/base/SystemClock.h"

namespace engine {

namespace {

std::atomic<Clock*> g_current{nullptr};

}  // namespace

Clock& Clock::System() {
    static SystemClock clock;
    return clock;
}

Clock& Clock::Current() {
    Clock* clock = g_current.load(std::memory_order_acquire);
    return clock ? *clock : System();
}

void Clock::SetCurrent(Clock* clock) {
    g_current.store(clock, std::memory_order_release);
}

}  // namespace engine
