// Tells a full disk apart from the other ways a start can fail, so the player hears that the
// disk is full instead of a storage library's "disk I/O error".
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

struct DiskFull {
    // Below this much free space, a write that failed at start is put down to the full disk.
    static constexpr std::uintmax_t kLowSpaceBytes = 1024 * 1024;

    // Whether a failure came from a full disk: the error number says so (ENOSPC, EDQUOT), the
    // reason does (SQLite's "database or disk is full"), or the failure is vaguer (no error
    // number or EIO, "disk I/O error") and the disk has less than kLowSpaceBytes free.
    static bool Explains(int errorNumber, std::string_view reason,
                         std::optional<std::uintmax_t> freeBytes);
    // The same for a failure in `dir`, whose free space is looked up when needed.
    static bool Explains(const std::filesystem::path& dir, int errorNumber,
                         std::string_view reason);

    // Space left for unprivileged writes on the disk holding `path` (or its nearest existing
    // parent); nothing when it cannot be told.
    static std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& path);

    // "the disk holding the data folder DIR is full; free some space and start again"
    static std::string Text(const std::filesystem::path& dir);
};

}  // namespace lumora
