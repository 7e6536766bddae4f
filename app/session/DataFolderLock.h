// The data folder belongs to one game at a time: a running game holds an exclusive lock on the
// folder's lumora.lock, so a second game on the same folder cannot overwrite its saves. The
// lock goes with the process however it ends (flock), and is not passed to child processes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumora {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "lumora.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of an existing folder; the reason when another game holds it or the lock
    // file cannot be made.
    std::optional<std::string> Take(const std::filesystem::path& dir);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace lumora
