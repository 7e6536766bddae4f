/*
 * Keeps the latest frame times in a ring where a new sample replaces the oldest once it is full;
 * the statistics read it back through At, oldest first.
 */
#include "frontend/overlay/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace frontend {

void FrameStats::Add(float seconds) {
    // A single NaN or infinity would spoil the average until it left the ring.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    times_[next_] = seconds;
    next_ = (next_ + 1) % kCapacity;
    count_ = std::min(count_ + 1, kCapacity);
}

float FrameStats::At(size_t i) const {
    // Adding kCapacity first keeps the unsigned subtraction from wrapping: next_ 5 with count_ 240
    // gives slot 5.
    const size_t first = (next_ + kCapacity - count_) % kCapacity;
    return times_[(first + i) % kCapacity];
}

float FrameStats::average() const {
    if (!count_) return 0;
    double sum = 0;
    for (size_t i = 0; i < count_; ++i)
        sum += At(i);
    return float(sum / double(count_));
}

float FrameStats::worst() const {
    float w = 0;
    for (size_t i = 0; i < count_; ++i)
        w = std::max(w, At(i));
    return w;
}

float FrameStats::framesPerSecond() const {
    const float a = average();
    return a > 0 ? 1.0f / a : 0;
}

size_t FrameStats::CopyMilliseconds(float* out, size_t capacity) const {
    const size_t n = std::min(capacity, count_);
    const size_t skip = count_ - n;
    for (size_t i = 0; i < n; ++i)
        out[i] = At(skip + i) * 1000.0f;
    return n;
}

}  // namespace frontend
