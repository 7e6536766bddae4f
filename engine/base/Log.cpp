/*
 * Fans each log line out to stderr, a bounded history and registered callbacks, all held in one
 * process-wide state behind a single mutex. A write prints and records under the lock, copies the
 * callbacks, then releases the lock and calls the copies. The calls that read the history or
 * change settings and registrations take the same lock, so they see no half-done write.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// The process's log. It is platform state like stderr itself, so it outlives any one world.
struct LogState {
    std::mutex mutex;
    std::deque<LogEntry> recent;
    bool stderrEnabled = true;
    Log::ListenerId nextListenerId = 1;
    std::vector<std::pair<Log::ListenerId, Log::Listener>> listeners;
};

LogState& State() {
    // Built on first use, which is thread-safe, so code that runs during static initialization can
    // log too.
    static LogState state;
    return state;
}

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "Info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    LogEntry entry{level, std::string(text)};
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        // Printing under the lock keeps lines from different threads whole and in the same order
        // as the history.
        if (state.stderrEnabled) {
            const std::string_view name = LevelName(level);
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                         static_cast<int>(text.size()), text.data());
        }
        state.recent.push_back(entry);
        while (state.recent.size() > kRecentCapacity)
            state.recent.pop_front();
        listeners.reserve(state.listeners.size());
        // A listener removed after this copy still gets the current entry, so what it refers to
        // must outlive that call.
        for (const auto& [id, listener] : state.listeners)
            listeners.push_back(listener);
    }
    // Outside the lock, so a listener may log or remove itself.
    for (const Listener& listener : listeners)
        listener(entry);
}

std::vector<LogEntry> Log::Recent() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return {state.recent.begin(), state.recent.end()};
}

void Log::ClearRecent() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.recent.clear();
}

bool Log::RecentContains(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (const LogEntry& entry : state.recent) {
        // An empty text matches the first entry of the level.
        if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

bool Log::stderrEnabled() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.stderrEnabled;
}

Log::ListenerId Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids only count up, so a removed id is not handed out again.
    const ListenerId id = state.nextListenerId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(ListenerId id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // An unknown id removes nothing.
    std::erase_if(state.listeners, [id](const auto& item) { return item.first == id; });
}

}  // namespace engine
