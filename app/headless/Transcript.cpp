/*
 * Formats events, answers and errors, then passes each finished line to Write. Write holds the
 * mutex across the text, newline and flush, so lines from different threads cannot mix.
 */
#include "app/headless/Transcript.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace lumora {

std::string Transcript::Stamp(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "[%8.3f] ", seconds);
    return buffer;
}

void Transcript::Event(std::string_view text) {
    // Without a current world the stamp is zero, "[   0.000] ".
    const double now = engine::World::Current() ? engine::Time::timeAsDouble() : 0.0;
    Write(Stamp(now) + std::string(text));
}

void Transcript::Answer(std::string_view text) {
    Write(text);
}

void Transcript::Error(int line, std::string_view text) {
    // This runs outside Write's lock, so it relies on errors_ being atomic.
    ++errors_;
    std::string out = line > 0 ? "line " + std::to_string(line) + ": " : std::string();
    Write(out + "error: " + std::string(text));
}

void Transcript::Write(std::string_view text) {
    // Log lines may come from other threads.
    std::lock_guard lock(mutex_);
    out_ << text << '\n';
    out_.flush();
}

}  // namespace lumora
