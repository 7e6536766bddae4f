// A store of string, int and float preferences in one SQLite file chosen by the caller.
// Every write is its own transaction, committed durably (write-ahead log or rollback journal,
// synchronous=FULL), so a crash leaves either the old or the new value of a key, never a mix.
// A write costs one sync of the log; the log is folded into the main file when the store
// opens and closes, when Checkpoint is called, and when it grows past kLogFoldPages.
// Reading a key as another type than it was written gives the default. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    // Pages the log may hold before a write folds it (about 16 MB at SQLite's page size).
    static constexpr int kLogFoldPages = 4000;

    // What Open does with a file that is not a preference store or is damaged.
    enum class IfDamaged {
        Fail,
        // Moves it (and its -wal and -shm companions) beside itself under a dated name and
        // starts an empty store. Nothing is deleted.
        SetAside,
    };

    struct Opened {
        std::unique_ptr<PrefsStore> store;
        // Why nothing was opened.
        std::string error;
        // Where the damaged file went; empty when nothing was set aside.
        std::filesystem::path setAside;
        // A sentence for the player when a file was set aside.
        std::string notice;
    };

    // Opens the file, creating it when absent. A file that is not a preference store, is
    // damaged or cannot be written gives nothing and, when asked, the reason.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file,
                                            std::string* error = nullptr);
    static Opened Open(const std::filesystem::path& file, IfDamaged ifDamaged);

private:
    struct OpenToken {};

public:
    // Through Open only.
    PrefsStore(OpenToken, sqlite3* db, std::filesystem::path path);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // False when the write did not reach the file (the reason is in lastError() and the log).
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    // Stores the value of `from` under `to` exactly as it is stored (any type, every byte).
    // False when `from` is absent or the write failed.
    bool CopyKey(std::string_view from, std::string_view to);

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Writes are durable when they return, so there is nothing left to flush: true.
    bool Save();
    // Folds the log into the main file (three syncs); for a caller that knows the game is idle.
    // Busy readers leave the rest of the log for later; only a failure to write gives false.
    bool Checkpoint();

    const std::filesystem::path& path() const { return path_; }
    const std::string& lastError() const { return lastError_; }
    // "wal" or the rollback journal mode SQLite fell back to.
    const std::string& journalMode() const { return journalMode_; }

private:
    enum Statement { kGet, kSet, kCopy, kDelete, kDeleteAll, kStatementCount };

    bool Prepare(std::string* error);
    // The value of the key when it is stored with the given SQLite type; false otherwise.
    sqlite3_stmt* Find(std::string_view key, int type) const;
    bool Write(sqlite3_stmt* statement, std::string_view what) const;
    void Fail(std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::string journalMode_;
    sqlite3_stmt* statements_[kStatementCount] = {};
    mutable std::string lastError_;
};

}  // namespace engine
