/*
 * Builds the text answers for two queries, one reading saved analytics records from disk, the
 * other walking the live remote configuration. Both collect lines in a vector and join them into
 * one DriveAnswer. Its flag is false only when the data folder or the configuration manager is
 * absent; a source with nothing in it still answers true, with a line saying so.
 */
#include "app/headless/ServiceCommands.h"

#include <filesystem>
#include <string>
#include <vector>

#include "game/RemoteConfigManager.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/core/DataFolder.h"

namespace lumora {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // The newline goes in front, and only once text holds something, so "a" and "b" give "a\nb"
    // with no trailing newline.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

DriveAnswer ServiceCommands::Analytics(int count) {
    const std::filesystem::path folder = services::DataFolder();
    if (folder.empty()) return {false, "analytics: no data folder"};
    const std::filesystem::path file = services::AnalyticsJournal::FileIn(folder);
    // count must not be negative: the cast would turn -1 into the largest size_t.
    const std::vector<std::string> records =
        services::AnalyticsJournal::ReadLast(file, static_cast<size_t>(count));
    if (records.empty()) return {true, "analytics: no record in " + file.filename().string()};
    // The number is what was actually read, so asking for 20 with 2 returned says "the last 2".
    std::vector<std::string> lines{"analytics: the last " + std::to_string(records.size()) +
                                   " of " + file.filename().string()};
    for (const std::string& record : records)
        lines.push_back("  " + services::AnalyticsJournal::Describe(record));
    return {true, Joined(lines)};
}

DriveAnswer ServiceCommands::Remote() {
    game::RemoteConfigManager* remote =
        game::RemoteConfigManager::HasInstance() ? game::RemoteConfigManager::Instance() : nullptr;
    if (!remote) return {false, "remote: no remote configuration"};
    std::vector<std::string> lines;
    for (const game::RemoteConfigManager::Entry& entry : remote->Entries()) {
        using Origin = game::RemoteConfigManager::Entry::Origin;
        std::string line = "remote: " + entry.key + " = " + entry.value + " (";
        // The bracket opened above stays open through either branch; push_back closes it.
        line += entry.origin == Origin::Refused
                    ? "default; the fetched value was refused: " + entry.refused
                    : game::RemoteConfigManager::OriginName(entry.origin);
        lines.push_back(line + ")");
    }
    if (lines.empty()) lines.emplace_back("remote: no key registered");
    return {true, Joined(lines)};
}

}  // namespace lumora
