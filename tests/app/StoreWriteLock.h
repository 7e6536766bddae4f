// Another connection holding a preference store's write lock: every save of the game on that
// store fails (after the store's busy wait) until the lock goes.
#pragma once

#include <sqlite3.h>

#include <filesystem>

namespace lumora::testing {

class StoreWriteLock {
public:
    explicit StoreWriteLock(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return;
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreWriteLock() {
        if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

    bool held() const { return held_; }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

}  // namespace lumora::testing
