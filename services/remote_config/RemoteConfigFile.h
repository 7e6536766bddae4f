// remote_config.json in the data folder: what the local remote-configuration "server" answers a
// fetch with, so a maintainer steers the ads and cooldowns without rebuilding. One JSON object
// of key to value; text is kept as it is, numbers, booleans, lists and objects as their JSON text:
//
//   { "InterAdsCooldown": 60, "AdsEnabled": false, "InterAdsCooldownOverride": { "Idle": 30 } }
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace services {

struct RemoteConfigFile {
    static constexpr const char* kFileName = "remote_config.json";

    bool present = false;  // the file is there
    std::map<std::string, std::string> values;
    std::string error;  // why the file cannot be used (naming it); empty when it can

    static std::filesystem::path In(const std::filesystem::path& dataFolder);
    // Reads the file: not present when it is missing; an error when it cannot be read, is not
    // JSON, is not an object or holds a null.
    static RemoteConfigFile Read(const std::filesystem::path& file);
    // The same from text; `file` names it in the error.
    static RemoteConfigFile Parse(std::string_view text, const std::filesystem::path& file);
};

}  // namespace services
