/*
 * Turns a JSON file into a flat map of key to text, or into an error that names the file. Read
 * deals with the disk and hands the content to Parse, which can also be called alone on text from
 * elsewhere. Both report failure inside the returned struct, without partial values.
 */
#include "services/remote_config/RemoteConfigFile.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/base/Json.h"
#include "services/core/CallText.h"
#include "services/core/ServiceSettings.h"

namespace services {

namespace {

RemoteConfigFile Bad(const std::filesystem::path& file, const std::string& problem) {
    RemoteConfigFile bad;
    // Stays true beside the error, so that a caller can tell a broken file from a missing one.
    bad.present = true;
    bad.error = file.string() + " " + problem;
    return bad;
}

}  // namespace

std::filesystem::path RemoteConfigFile::In(const std::filesystem::path& dataFolder) {
    return dataFolder / kFileName;
}

RemoteConfigFile RemoteConfigFile::Read(const std::filesystem::path& file) {
    std::error_code ec;
    // A check that itself fails counts as missing too, since exists then returns false and only
    // sets ec.
    if (!std::filesystem::exists(file, ec)) return {};
    if (!std::filesystem::is_regular_file(file, ec)) return Bad(file, "is not a file");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file gets past this check and reaches Parse as empty text: inserting no characters
    // marks the output stream as failed, not in.
    if (!in || in.bad()) return Bad(file, "cannot be read");
    return Parse(text.str(), file);
}

RemoteConfigFile RemoteConfigFile::Parse(std::string_view text, const std::filesystem::path& file) {
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(text, &error);
    if (!json) return Bad(file, "is not JSON (" + error + ")");
    if (!json->is_object())
        return Bad(file, "is not a JSON object of keys and values (it is " +
                             std::string(engine::JsonTypeName(*json)) + ")");
    RemoteConfigFile read;
    read.present = true;
    for (const auto& [key, value] : json->items()) {
        // The same reading as the settings' remoteConfig.values.
        RemoteValueText kept;
        // One null rejects the whole file; the values gathered so far are dropped with the local
        // read.
        if (!engine::FromJson(value, kept))
            return Bad(file, "holds null for " + CallText::Quoted(key) + ", which is no value");
        read.values[key] = std::move(kept.text);
    }
    return read;
}

}  // namespace services
