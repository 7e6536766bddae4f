/*
 * Works out where the game's data goes and proves the place usable by really writing there.
 * Default only derives a path from the environment, while Prepare does the disk work and returns
 * either nothing or a sentence for the player. No state is kept between calls.
 */
#include "app/session/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "app/session/DiskFull.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

// Writes and removes a small file; the error number of the first step that failed, else 0.
int TryWrite(const fs::path& file) {
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return errno;
    int error = 0;
    if (::write(fd, "ok", 2) != 2) error = errno ? errno : EIO;
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0 && error == 0) error = errno;
    ::unlink(file.c_str());
    return error;
}

}  // namespace

fs::path DataFolder::Default() {
    // A variable that is set but empty counts as unset: with XDG_DATA_HOME empty and HOME=/home/me
    // the result is /home/me/.local/share/lumora.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "lumora";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "lumora";
    }
    return {};
}

// GameFiles::Open calls this before it takes the lock, so two games may probe the folder at once;
// the process id in the probe's name keeps their files apart.
std::optional<std::string> DataFolder::Prepare(const fs::path& dir) {
    if (dir.empty()) return "no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        if (DiskFull::Explains(ec.value(), {}, std::nullopt)) return DiskFull::Text(dir);
        return "the data folder " + dir.string() + " cannot be created: " + ec.message();
    }
    if (!fs::is_directory(dir, ec)) return "the data folder " + dir.string() + " is not a folder";
    // Permission bits do not tell the whole story (read-only mounts, root): try a write.
    const int error = TryWrite(dir / (".lumora-write-check-" + std::to_string(::getpid())));
    if (error == 0) return std::nullopt;
    if (DiskFull::Explains(error, {}, std::nullopt)) return DiskFull::Text(dir);
    return "the data folder " + dir.string() +
           " cannot be written: " + std::system_category().message(error);
}

}  // namespace lumora
