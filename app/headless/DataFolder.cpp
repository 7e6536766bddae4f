/*
 * Chooses the folder for the game's data and checks that it can be used. Default gives an empty
 * path when the environment names no place, and Prepare turns that empty path into its first
 * error, so the two can be called one after the other.
 */
#include "app/headless/DataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace lumora {

namespace fs = std::filesystem;

fs::path DataFolder::Default() {
    // A variable that is set but empty counts as not set.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "lumora";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "lumora";
    }
    return {};
}

std::optional<std::string> DataFolder::Prepare(const fs::path& dir) {
    if (dir.empty()) return "no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "the data folder " + dir.string() + " cannot be created: " + ec.message();
    if (!fs::is_directory(dir, ec)) return "the data folder " + dir.string() + " is not a folder";
    // Permission bits do not tell the whole story (read-only mounts, root): try a write.
    const fs::path probe = dir / (".lumora-write-check-" + std::to_string(::getpid()));
    bool written = false;
    {
        std::ofstream out(probe);
        // The flush pushes the buffered bytes out, so that a full disk is noticed here and not
        // lost when the stream closes.
        written = out && (out << "ok") && out.flush();
    }
    // Tried whether or not the write worked; a failed removal does not count as an error.
    fs::remove(probe, ec);
    if (!written) return "the data folder " + dir.string() + " cannot be written";
    return std::nullopt;
}

}  // namespace lumora
