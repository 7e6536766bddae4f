// A file layer under SQLite for tests, installed as the default over the system's one while it
// lives: it counts syncs by kind of file, can answer writes as a full disk does, and keeps the
// content every file had at its last sync, which is all a power cut is sure to leave.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace engine::testing {

class SqliteShim {
public:
    SqliteShim();
    ~SqliteShim();
    SqliteShim(const SqliteShim&) = delete;
    SqliteShim& operator=(const SqliteShim&) = delete;

    // Syncs of main database files, of write-ahead logs and of rollback journals since the last
    // ResetCounts.
    int mainSyncs() const { return mainSyncs_; }
    int logSyncs() const { return logSyncs_; }
    int journalSyncs() const { return journalSyncs_; }
    int syncs() const { return mainSyncs_ + logSyncs_ + journalSyncs_; }
    void ResetCounts() { mainSyncs_ = logSyncs_ = journalSyncs_ = 0; }

    // While set, every write and truncation fails with SQLITE_FULL.
    void SetDiskFull(bool full) { diskFull_ = full; }

    // Writes each file as it stood at its last sync into `dir`, under its own name; files never
    // synced are left out.
    void WriteSyncedFilesTo(const std::filesystem::path& dir) const;

    // For the file layer's own functions.
    sqlite3_vfs* real() const { return real_; }
    const sqlite3_io_methods* methods() const { return &methods_; }
    bool diskFull() const { return diskFull_; }
    void Synced(int kind, const char* name, std::string content);
    void Deleted(const char* name) { synced_.erase(name); }

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    sqlite3_io_methods methods_{};
    int mainSyncs_ = 0;
    int logSyncs_ = 0;
    int journalSyncs_ = 0;
    bool diskFull_ = false;
    // File name -> content at its last sync.
    std::map<std::string, std::string> synced_;
};

}  // namespace engine::testing
