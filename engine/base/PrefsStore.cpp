/*
 * Keeps typed key-value preferences in a single SQLite table. Opening connects to the file, checks
 * it for damage, sets up write-ahead logging and creates the table; only then are the reusable
 * statements prepared. A damaged file can be renamed aside and replaced by an empty store, if the
 * caller allows it. Each read or write binds a shared prepared statement, steps it and resets it
 * before returning, so the next call can use it again. Writes commit one by one, and the type a
 * value was written with decides which getter can read it.
 */
#include "engine/base/PrefsStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// The order must match the indexes used with statements_, such as kGet for the SELECT. In the
// copy, the WHERE clause also lets SQLite's parser tell ON CONFLICT from the ON of a join.
constexpr const char* kStatementSql[] = {
    "SELECT value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "INSERT INTO prefs (key, value) SELECT ?2, value FROM prefs WHERE key = ?1 "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

// The files SQLite keeps beside a database; a stale one must never meet a new database.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// The condition behind the connection's last failure, in words a player can act on.
std::string Reason(sqlite3* db) {
    if (!db) return "out of memory";
    // The low byte is the primary result code, whatever detail the extended code adds.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const int systemError = sqlite3_system_errno(db);
    // A full disk or quota can also surface as a general I/O error, with the cause only in the
    // system error.
    if (code == SQLITE_FULL ||
        (code == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT))) {
        return "the disk is full";
    }
    return sqlite3_errmsg(db);
}

// Besides a failed quick_check, only these two codes count as damage and so allow the file to be
// replaced; a locked or unwritable file keeps its place.
bool IsDamage(sqlite3* db) {
    const int code = sqlite3_extended_errcode(db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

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

// Why a connection could not become a store, and whether the file itself is to blame.
struct Refusal {
    std::string reason;
    bool damaged = false;
};

// The connection, ready for the store's statements; nothing (and why) otherwise.
sqlite3* Connect(const std::filesystem::path& file, Refusal& refusal, std::string& journalMode) {
    sqlite3* db = nullptr;
    // Every refusal goes through here, since even a failed open can leave a handle that must be
    // closed.
    const auto refuse = [&](std::string reason, bool damaged = false) -> sqlite3* {
        refusal.reason = std::move(reason);
        refusal.damaged = damaged;
        if (db) sqlite3_close_v2(db);
        return nullptr;
    };
    // Reason and damage are read before refuse closes the connection that holds them.
    const auto refuseWithReason = [&] { return refuse(Reason(db), db && IsDamage(db)); };

    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        return refuseWithReason();
    }
    sqlite3_extended_result_codes(db, 1);
    // Waits up to two seconds for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(db, 2000);
    // Until the file has proved sound, closing must neither fold the log into it nor delete
    // the log: a refused file and its companions stay as they were found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite can fall back to read-only access when the file is write-protected, and the open
    // still succeeds.
    if (sqlite3_db_readonly(db, "main") == 1) return refuse("the file is read-only");

    // A file of another kind fails here ("file is not a database").
    std::string check;
    if (!Execute(db, "PRAGMA quick_check", &check)) return refuseWithReason();
    if (check != "ok") return refuse("the file is damaged (" + check + ")", true);

    if (!Execute(db, "PRAGMA journal_mode=WAL", &journalMode)) return refuseWithReason();
    // Syncs the log at each commit, which is why Save has nothing left to do.
    if (!Execute(db, "PRAGMA synchronous=FULL")) return refuseWithReason();
    const std::string autoFold =
        "PRAGMA wal_autocheckpoint=" + std::to_string(PrefsStore::kLogFoldPages);
    if (!Execute(db, autoFold.c_str())) return refuseWithReason();
    // The value column has no declared type, so SQLite converts nothing and each value keeps the
    // type it was bound with, which Find checks.
    if (!Execute(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)")) {
        return refuseWithReason();
    }
    // What an earlier run left in the log goes into the main file now, not during a save.
    if (journalMode == "wal") {
        const int rc =
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) return refuseWithReason();
    }
    // Proves the file takes a written page before anyone relies on it, and starts the log
    // afresh here so that the first save pays for one sync like every other.
    std::string version;
    if (!Execute(db, "PRAGMA user_version", &version)) return refuseWithReason();
    const std::string rewrite = "PRAGMA user_version=" + std::to_string(std::atoi(version.c_str()));
    if (!Execute(db, rewrite.c_str())) return refuseWithReason();
    // No refusal can follow, so a normal close may fold and remove the log again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return db;
}

// A name beside `file` that nothing uses yet: "prefs.db.damaged-20260301-142233[-2]".
std::filesystem::path DatedName(const std::filesystem::path& file) {
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    const std::string base = file.string() + ".damaged-" + stamp;
    std::error_code ignored;
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
        // The companion names must be free too, because on POSIX systems a rename would replace a
        // file already there.
        bool taken = std::filesystem::exists(candidate, ignored);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || std::filesystem::exists(candidate.string() + suffix, ignored);
        if (!taken) return candidate;
    }
}

// Moves the file and its companions under one dated name; the companions go first so that a
// stale log never meets the new database. The new name, or nothing and why.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                              std::string& error) {
    const std::filesystem::path aside = DatedName(file);
    std::error_code failed;
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = file.string() + suffix;
        if (!std::filesystem::exists(companion, failed)) continue;
        // Keeping the suffix lets SQLite still match the log with its database under the new name.
        std::filesystem::rename(companion, aside.string() + suffix, failed);
        if (failed) {
            error = companion.string() + " cannot be moved: " + failed.message();
            return std::nullopt;
        }
    }
    std::filesystem::rename(file, aside, failed);
    if (failed) {
        error = file.string() + " cannot be moved: " + failed.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& file,
                                             std::string* error) {
    Opened opened = Open(file, IfDamaged::Fail);
    if (!opened.store && error) *error = std::move(opened.error);
    // The move is needed: a member of a local object is not moved implicitly on return.
    return std::move(opened.store);
}

PrefsStore::Opened PrefsStore::Open(const std::filesystem::path& file, IfDamaged ifDamaged) {
    Opened result;
    const std::string name = file.string();
    const auto fail = [&](std::string_view reason) {
        result.store.reset();
        result.error = "Prefs: cannot use '" + name + "': " + std::string(reason);
        Log::Error(result.error);
    };
    const auto attach = [&](sqlite3* db, std::string mode) {
        // From here the store owns the connection, so after a failed Prepare it is closed when
        // fail resets the store.
        result.store = std::make_unique<PrefsStore>(OpenToken{}, db, file);
        result.store->journalMode_ = std::move(mode);
        std::string reason;
        if (result.store->Prepare(&reason)) return true;
        fail(reason);
        return false;
    };

    Refusal refusal;
    std::string mode;
    if (sqlite3* db = Connect(file, refusal, mode)) {
        attach(db, std::move(mode));
        return result;
    }
    if (!refusal.damaged || ifDamaged == IfDamaged::Fail) {
        fail(refusal.reason);
        return result;
    }

    std::string moveError;
    // Connect has already closed its connection, so nothing here still holds the files.
    const std::optional<std::filesystem::path> aside = SetAside(file, moveError);
    if (!aside) {
        fail(refusal.reason + ", and it cannot be set aside: " + moveError);
        return result;
    }
    // Recorded before the second attempt, so the caller learns where the old data went even if
    // that fails.
    result.setAside = *aside;
    const std::string damage = refusal.reason;
    refusal = {};
    sqlite3* db = Connect(file, refusal, mode);
    if (!db) {
        fail(refusal.reason + " (the damaged file was kept as '" + aside->string() + "')");
        return result;
    }
    if (!attach(db, std::move(mode))) return result;
    result.notice = "the preference store '" + name + "' was damaged (" + damage +
                    "); it was kept as '" + aside->string() + "' and an empty store was started";
    return result;
}

PrefsStore::PrefsStore(OpenToken, sqlite3* db, std::filesystem::path path)
    : db_(db), path_(std::move(path)) {}

PrefsStore::~PrefsStore() {
    // Statements go first: a connection closed with open statements would linger until the last
    // one was finalized.
    for (sqlite3_stmt* statement : statements_)
        sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

// Needs the prefs table to exist, since SQLite resolves names while preparing; Connect creates it
// beforehand.
bool PrefsStore::Prepare(std::string* error) {
    for (int i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                               &statements_[i], nullptr) != SQLITE_OK) {
            *error = Reason(db_);
            return false;
        }
    }
    return true;
}

void PrefsStore::Fail(std::string_view what) const {
    lastError_ =
        "Prefs: " + std::string(what) + " failed in '" + path_.string() + "': " + Reason(db_);
    Log::Error(lastError_);
}

bool PrefsStore::Write(sqlite3_stmt* statement, std::string_view what) const {
    const int rc = sqlite3_step(statement);
    const bool ok = rc == SQLITE_DONE;
    // Fail must come before the reset, because Reason reads the connection's latest error.
    if (!ok) Fail(what);
    sqlite3_reset(statement);
    // Drops the pointer that SetString bound without a copy.
    sqlite3_clear_bindings(statement);
    return ok;
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* statement = statements_[kSet];
    BindKey(statement, key);
    // The value outlives the step and the bindings are cleared after it: no copy is needed.
    sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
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
    // Every finite float is exact as a double. SQLite stores NaN as NULL, so GetFloat then returns
    // its default while HasKey is true.
    sqlite3_bind_double(statement, 2, static_cast<double>(value));
    return Write(statement, "writing '" + std::string(key) + "'");
}

bool PrefsStore::CopyKey(std::string_view from, std::string_view to) {
    sqlite3_stmt* statement = statements_[kCopy];
    BindKey(statement, from);
    sqlite3_bind_text(statement, 2, to.data(), static_cast<int>(to.size()), SQLITE_TRANSIENT);
    if (!Write(statement, "copying '" + std::string(from) + "' to '" + std::string(to) + "'")) {
        return false;
    }
    // A missing source key selects no row: the statement succeeds, changes nothing, and the result
    // is false.
    return sqlite3_changes(db_) > 0;
}

// Returns the statement positioned on the row and still open, so the caller must reset it; null
// covers a missing key, another type and a failed read. Type 0 accepts any type. No conversion is
// made: the text "5" looked up as an integer counts as absent.
sqlite3_stmt* PrefsStore::Find(std::string_view key, int type) const {
    sqlite3_stmt* statement = statements_[kGet];
    BindKey(statement, key);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW && (type == 0 || sqlite3_column_type(statement, 0) == type)) {
        return statement;  // the caller reads the column, then resets
    }
    // Only a real error is logged; SQLITE_DONE just means the key is absent.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("reading '" + std::string(key) + "'");
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return nullptr;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    sqlite3_stmt* statement = Find(key, SQLITE_TEXT);
    if (!statement) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The bytes are copied out before the reset, which makes the column's pointer invalid. The
    // explicit length keeps embedded zero bytes.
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
    // A stored 3000000000 gives the default instead of a wrapped value.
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
    // Type 0 also finds a row whose value is NULL.
    sqlite3_stmt* statement = Find(key, 0);
    if (!statement) return false;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return true;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = statements_[kDelete];
    BindKey(statement, key);
    // Deleting an absent key succeeds as well, unlike copying from one.
    return Write(statement, "deleting '" + std::string(key) + "'");
}

bool PrefsStore::DeleteAll() {
    return Write(statements_[kDeleteAll], "deleting every key");
}

bool PrefsStore::Save() {
    // Each write has already committed by itself when it returned.
    return true;
}

bool PrefsStore::Checkpoint() {
    if (journalMode_ != "wal") return true;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy only means a reader holds the log; the data is already safe in it.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        Fail("folding the log");
        return false;
    }
    return true;
}

}  // namespace engine
