// The folder that holds prefs.db and every file the game writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumora {

struct DataFolder {
    // $XDG_DATA_HOME/lumora, else ~/.local/share/lumora; empty when neither can be found.
    static std::filesystem::path Default();
    // Creates the folder when missing and checks it can be written; the reason when not.
    static std::optional<std::string> Prepare(const std::filesystem::path& dir);
};

}  // namespace lumora
