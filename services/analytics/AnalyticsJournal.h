// The journal of what the cloud analytics accepted: analytics.jsonl in the data folder, one JSON
// object a line, oldest first.
//
//   {"time":"2024-05-01T09:30:00.25Z","name":"vantor_earn_currency","parameters":{"position":"x","volume":100.0}}
//   {"time":"2024-05-01T09:30:00.25Z","userProperty":"level_reach","value":"2"}
//   {"time":"2024-05-01T09:30:00.25Z","userId":"3f2b8c1e-9a4d-4c7e-b1f0-5d6e7a8b9c0d"}
//
// Each line is appended whole with one write to a file opened for appending, so a crash loses at
// most the line being written; a torn last line (no line break) is closed before the next line
// so it never spoils another.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "services/analytics/Analytics.h"

namespace services {

class AnalyticsJournal {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

    // The lines (without their line break). Parameters keep their order; text, whole numbers and
    // doubles are JSON strings and numbers (a double always with its fraction: 100.0).
    static std::string EventLine(engine::DateTime utc, const std::string& name,
                                 const std::vector<EventParam>& params);
    static std::string UserPropertyLine(engine::DateTime utc, const std::string& name,
                                        const std::string& value);
    static std::string UserIdLine(engine::DateTime utc, const std::string& id);

    // Appends `line` and its line break, creating the file; false with the reason (the
    // system's words) when it did not reach the file.
    static bool Append(const std::filesystem::path& file, std::string_view line,
                       std::string* error = nullptr);

    // The last `n` lines that are not blank, oldest first; none when the file is missing. Reads
    // from the end, so a large file costs only what those lines take.
    static std::vector<std::string> ReadLast(const std::filesystem::path& file, size_t n);

    // One readable line: "\"vantor_earn_currency\" {position: \"x\", volume: 100}",
    // "user property level_reach = \"2\"", "user id set" (the id is not shown); a line that is
    // not one of these reads "unreadable line: ...".
    static std::string Describe(std::string_view line);
    // The line's time as written; empty when it has none.
    static std::string Time(std::string_view line);

    // "\"name\" {param: value, ...}": text quoted, numbers as numbers.
    static std::string EventText(const std::string& name, const std::vector<EventParam>& params);
};

}  // namespace services
