// The engine log: every line goes to stderr (unless silenced), to a ring buffer of recent entries
// that tests read, and to the listeners (the headless runner prints lines as they happen).
// Safe to call from any thread; listeners run on the calling thread, outside the log's lock.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;

    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;
    using ListenerId = int;

    // How many entries Recent() keeps; older ones are dropped first.
    static constexpr size_t kRecentCapacity = 1024;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Oldest first.
    static std::vector<LogEntry> Recent();
    static void ClearRecent();
    // True when a recent entry of the level holds the text (a substring match).
    static bool RecentContains(LogLevel level, std::string_view text);

    // Off: lines still reach the ring buffer and the listeners.
    static void SetStderrEnabled(bool enabled);
    static bool stderrEnabled();

    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);

    // "Info", "Warning", "Error".
    static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
