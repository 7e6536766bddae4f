// A store of string, int and float preferences in one SQLite file chosen by the caller.
// Every write is its own transaction, committed durably (write-ahead log or rollback journal,
// synchronous=FULL), so a crash leaves either the old or the new value of a key, never a mix.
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
    // Opens the file, creating it when absent. A file that is not a preference store, is
    // damaged or cannot be written gives nothing and, when asked, the reason.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file,
                                            std::string* error = nullptr);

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

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Writes are durable when they return; this folds the write-ahead log into the main file.
    bool Save();

    const std::filesystem::path& path() const { return path_; }
    const std::string& lastError() const { return lastError_; }
    // "wal" or the rollback journal mode SQLite fell back to.
    const std::string& journalMode() const { return journalMode_; }

private:
    enum Statement { kGet, kSet, kDelete, kDeleteAll, kStatementCount };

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
