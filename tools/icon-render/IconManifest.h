// What icon-render draws: the icon size, where the files go, and for each item name the template
// whose model shows it (items the shop sells but the manifest does not name become letter tiles).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace icon_render {

struct ModelEntry {
    std::string templatePath;       // under the assets folder
    std::vector<std::string> hide;  // child paths of the instance left out of the picture
    float yaw = 35;                 // the camera's turn around the item, degrees from its front
    float pitch = 25;               // the camera's height, degrees above the horizon
};

struct IconManifest {
    int size = 128;
    int supersample = 4;  // drawn this many times larger, then shrunk for smooth edges
    std::string outDir = "ui/icons";
    std::map<std::string, ModelEntry> models;
};

// Null, with the reason in `error`, when the file cannot be read or is malformed.
std::optional<IconManifest> ReadManifest(const std::filesystem::path& file, std::string* error);

}  // namespace icon_render
