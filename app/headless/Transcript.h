// Where the headless game writes: events and log lines stamped with the game time, answers to
// commands, and errors naming the script line. Every line is flushed as it is written.
#pragma once

#include <atomic>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace lumora {

class Transcript {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    // "[  12.350] text" with the current world's game time.
    void Event(std::string_view text);
    void Answer(std::string_view text);
    // "line N: error: text"; line 0 leaves the line out.
    void Error(int line, std::string_view text);

    int errorCount() const { return errors_; }

    // "[  12.350] " for a game time in seconds.
    static std::string Stamp(double seconds);

private:
    void Write(std::string_view text);

    std::mutex mutex_;
    std::ostream& out_;
    std::atomic<int> errors_ = 0;
};

}  // namespace lumora
