#include "engine/base/PrefsStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kStatementSql[] = {
    "SELECT value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

// Runs a statement without parameters; returns its first text column when it has one.
bool Execute(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int rc;
    bool haveRow = false;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!haveRow && firstColumn) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
        }
        haveRow = true;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& file,
                                             std::string* error) {
    const std::string name = file.string();
    const auto fail = [&](sqlite3* db, std::string_view reason) -> std::unique_ptr<PrefsStore> {
        std::string message = "Prefs: cannot use '" + name + "': " + std::string(reason);
        if (db) sqlite3_close_v2(db);
        Log::Error(message);
        if (error) *error = std::move(message);
        return nullptr;
    };

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        return fail(db, reason);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if (sqlite3_db_readonly(db, "main") == 1) return fail(db, "the file is read-only");

    // A file of another kind fails here ("file is not a database").
    std::string check;
    if (!Execute(db, "PRAGMA quick_check", &check)) return fail(db, sqlite3_errmsg(db));
    if (check != "ok") return fail(db, "the file is damaged (" + check + ")");

    std::string mode;
    if (!Execute(db, "PRAGMA journal_mode=WAL", &mode)) return fail(db, sqlite3_errmsg(db));
    if (!Execute(db, "PRAGMA synchronous=FULL")) return fail(db, sqlite3_errmsg(db));
    if (!Execute(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)")) {
        return fail(db, sqlite3_errmsg(db));
    }
    // Proves the file takes writes before anyone relies on it.
    if (!Execute(db, "BEGIN IMMEDIATE") || !Execute(db, "COMMIT")) {
        return fail(db, sqlite3_errmsg(db));
    }

    auto store = std::make_unique<PrefsStore>(OpenToken{}, db, file);
    store->journalMode_ = mode;
    std::string reason;
    if (!store->Prepare(&reason)) {
        store.reset();
        return fail(nullptr, reason);
    }
    return store;
}

PrefsStore::PrefsStore(OpenToken, sqlite3* db, std::filesystem::path path)
    : db_(db), path_(std::move(path)) {}

PrefsStore::~PrefsStore() {
    for (sqlite3_stmt* statement : statements_)
        sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

bool PrefsStore::Prepare(std::string* error) {
    for (int i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                               &statements_[i], nullptr) != SQLITE_OK) {
            *error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

void PrefsStore::Fail(std::string_view what) const {
    lastError_ = "Prefs: " + std::string(what) + " failed in '" + path_.string() +
                 "': " + sqlite3_errmsg(db_);
    Log::Error(lastError_);
}

bool PrefsStore::Write(sqlite3_stmt* statement, std::string_view what) const {
    const int rc = sqlite3_step(statement);
    const bool ok = rc == SQLITE_DONE;
    if (!ok) Fail(what);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* statement = statements_[kSet];
    BindKey(statement, key);
    sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return Write(statement, "writing '" + std::string(key) + "'");
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    sqlite3_stmt* statement = statements_[kSet];
    BindKey(statement, key);
    sqlite3_bind_int64(statement, 2, value);
    return Write(statement, "writing '" + std::string(key) + "'");
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    sqlite3_stmt* statement = statements_[kSet];
    BindKey(statement, key);
    sqlite3_bind_double(statement, 2, static_cast<double>(value));
    return Write(statement, "writing '" + std::string(key) + "'");
}

sqlite3_stmt* PrefsStore::Find(std::string_view key, int type) const {
    sqlite3_stmt* statement = statements_[kGet];
    BindKey(statement, key);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW && (type == 0 || sqlite3_column_type(statement, 0) == type)) {
        return statement;  // the caller reads the column, then resets
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("reading '" + std::string(key) + "'");
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return nullptr;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    sqlite3_stmt* statement = Find(key, SQLITE_TEXT);
    if (!statement) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::string value(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return value;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    sqlite3_stmt* statement = Find(key, SQLITE_INTEGER);
    if (!statement) return defaultValue;
    const sqlite3_int64 value = sqlite3_column_int64(statement, 0);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (value < INT32_MIN || value > INT32_MAX) return defaultValue;
    return static_cast<int>(value);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    sqlite3_stmt* statement = Find(key, SQLITE_FLOAT);
    if (!statement) return defaultValue;
    const double value = sqlite3_column_double(statement, 0);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Only this store writes floats; a value beyond float range came from elsewhere.
    if (std::fabs(value) > FLT_MAX) return defaultValue;
    return static_cast<float>(value);
}

bool PrefsStore::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = Find(key, 0);
    if (!statement) return false;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return true;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = statements_[kDelete];
    BindKey(statement, key);
    return Write(statement, "deleting '" + std::string(key) + "'");
}

bool PrefsStore::DeleteAll() {
    return Write(statements_[kDeleteAll], "deleting every key");
}

bool PrefsStore::Save() {
    if (journalMode_ != "wal") return true;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy only means a reader holds the log; the data is already safe.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        Fail("saving");
        return false;
    }
    return true;
}

}  // namespace engine
