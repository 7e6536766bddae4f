/*
 * Decides whether a failure should be told to the player as a full disk. The evidence is weighed
 * from strongest to weakest: the error number, then the wording, then the free space. The form
 * that takes a folder asks for the free space only when the first two settle nothing.
 */
#include "app/session/DiskFull.h"

#include <cerrno>
#include <system_error>

namespace lumora {

namespace fs = std::filesystem;

bool DiskFull::Explains(int errorNumber, std::string_view reason,
                        std::optional<std::uintmax_t> freeBytes) {
    if (errorNumber == ENOSPC || errorNumber == EDQUOT) return true;
    if (reason.find("disk is full") != std::string_view::npos) return true;
    // A clear error number other than those tells another story (no permission...).
    if (errorNumber != 0 && errorNumber != EIO) return false;
    // Unknown space is no proof. The limit is exclusive: 1048575 bytes free counts as full,
    // 1048576 does not.
    return freeBytes && *freeBytes < kLowSpaceBytes;
}

bool DiskFull::Explains(const fs::path& dir, int errorNumber, std::string_view reason) {
    if (Explains(errorNumber, reason, std::nullopt)) return true;
    return Explains(errorNumber, reason, FreeBytes(dir));
}

std::optional<std::uintmax_t> DiskFull::FreeBytes(const fs::path& path) {
    std::error_code ec;
    fs::path at = path;
    // Climbs to the nearest existing parent, as the folder may not have been created yet. The root
    // is its own parent, hence the break; a relative path such as "saves" climbs to an empty one,
    // which becomes the current folder.
    while (!at.empty() && !fs::exists(at, ec)) {
        if (at == at.parent_path()) break;
        at = at.parent_path();
    }
    if (at.empty()) at = ".";
    const fs::space_info space = fs::space(at, ec);
    if (ec || space.available == static_cast<std::uintmax_t>(-1)) return std::nullopt;
    return space.available;
}

std::string DiskFull::Text(const fs::path& dir) {
    return "the disk holding the data folder " + dir.string() +
           " is full; free some space and start again";
}

}  // namespace lumora
