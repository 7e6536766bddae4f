// Frame times of the last couple of seconds, for the debug overlay's rate and graph.
#pragma once

#include <array>
#include <cstddef>

namespace frontend {

class FrameStats {
public:
    static constexpr size_t kCapacity = 240;

    void Add(float seconds);
    size_t count() const { return count_; }
    // Oldest first; i < count().
    float At(size_t i) const;
    float last() const { return count_ ? At(count_ - 1) : 0; }
    float average() const;
    float worst() const;
    // Frames per second over the frames kept; 0 before any.
    float framesPerSecond() const;
    // In order, for a plot; fills `out` and returns how many.
    size_t CopyMilliseconds(float* out, size_t capacity) const;

private:
    std::array<float, kCapacity> times_{};
    size_t next_ = 0;
    size_t count_ = 0;
};

}  // namespace frontend
