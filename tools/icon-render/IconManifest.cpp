/*
 * Turns the JSON manifest into checked settings. Fields left out keep the defaults of the structs,
 * and the first problem found ends the reading with its reason in `error`, which must point to a
 * string.
 */
#include "tools/icon-render/IconManifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace icon_render {

std::optional<IconManifest> ReadManifest(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = "cannot read " + file.string();
        return std::nullopt;
    }
    // With exceptions turned off here, malformed text comes back as a discarded value, caught by
    // the next check.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        *error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    IconManifest m;
    // A field that is present but of the wrong type makes value() throw rather than fall back to
    // the default.
    m.size = j.value("size", m.size);
    m.supersample = j.value("supersample", m.supersample);
    m.outDir = j.value("out", m.outDir);
    if (m.size < 16 || m.size > 1024 || m.supersample < 1 || m.supersample > 8) {
        *error = file.string() + ": size must be 16 to 1024 and supersample 1 to 8";
        return std::nullopt;
    }
    if (j.contains("models") && !j["models"].is_object()) {
        *error = file.string() + ": models must be an object of item name to model";
        return std::nullopt;
    }
    // Without "models" this is an empty object and the loop does not run. It is a named local
    // because items() refers to the object it walks, which must outlive the loop.
    const nlohmann::json models = j.value("models", nlohmann::json::object());
    for (const auto& [name, entry] : models.items()) {
        if (!entry.is_object() || !entry.contains("template") || !entry["template"].is_string()) {
            *error = file.string() + ": model " + name + " needs a template";
            return std::nullopt;
        }
        ModelEntry e;
        e.templatePath = entry["template"].get<std::string>();
        e.hide = entry.value("hide", std::vector<std::string>{});
        e.yaw = entry.value("yaw", e.yaw);
        e.pitch = entry.value("pitch", e.pitch);
        m.models.emplace(name, std::move(e));
    }
    return m;
}

}  // namespace icon_render
