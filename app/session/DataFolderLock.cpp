/*
 * Guards a data folder with a non-blocking flock on a file inside it. Take opens the file, locks
 * it and writes its own process id there, which a refused game reads back to name the holder. The
 * open descriptor is the lock: fd_ is set once everything has succeeded, and closing it gives the
 * folder up. The file itself stays on disk.
 */
#include "app/session/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/session/DiskFull.h"

namespace lumora {

namespace {

std::string Reason(int error) {
    return std::system_category().message(error);
}

// The process id the holder wrote into the lock file, or empty.
std::string Holder(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return {};
    std::string text(buffer, size_t(n));
    // Keeps the leading digits: "4321\n" gives "4321", and text that starts with anything else
    // gives an empty holder.
    text = text.substr(0, text.find_first_not_of("0123456789"));
    return text;
}

}  // namespace

DataFolderLock::~DataFolderLock() {
    Release();
}

// The source is left at -1, so its destructor does not close the descriptor that moved here.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void DataFolderLock::Release() {
    // Closing the only descriptor of the open file releases the lock.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::optional<std::string> DataFolderLock::Take(const std::filesystem::path& dir) {
    // A lock already held goes first, even if the new one then fails. Without this, taking the
    // same folder again would be refused by this object's own lock.
    Release();
    const std::filesystem::path file = dir / kFileName;
    // There is no O_TRUNC because the file may belong to a running game, whose process id must
    // survive for the message below.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int error = errno;
        if (DiskFull::Explains(error, {}, std::nullopt)) return DiskFull::Text(dir);
        return "the lock file " + file.string() + " cannot be made: " + Reason(error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return "the lock file " + file.string() + " is not a file";
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since the read in Holder and the close may change errno.
        const int error = errno;
        const std::string holder = Holder(fd);
        ::close(fd);
        if (error != EWOULDBLOCK) {
            return "the data folder " + dir.string() + " cannot be locked: " + Reason(error);
        }
        return "the data folder " + dir.string() + " is in use by another game" +
               (holder.empty() ? std::string() : " (process " + holder + ")") +
               "; close that game first or pass another --data-dir";
    }
    // Who holds it, for the message a second game gives.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Written before the truncation, so the file is not emptied first. Writing "789\n" over
    // "123456\n" leaves "789\n56\n", which Holder still reads as 789.
    if (::pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size())) {
        const int error = errno ? errno : EIO;
        ::close(fd);
        if (DiskFull::Explains(dir, error, {})) return DiskFull::Text(dir);
        return "the lock file " + file.string() + " cannot be written: " + Reason(error);
    }
    if (::ftruncate(fd, off_t(pid.size())) != 0) {
        // Only tidies what a longer id left behind; the lock itself holds.
    }
    fd_ = fd;
    return std::nullopt;
}

}  // namespace lumora
