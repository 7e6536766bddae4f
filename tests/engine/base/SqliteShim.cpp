/*
 * Puts a layer between SQLite and the default file system layer. SQLite calls the free functions
 * here through two tables that the constructor fills. They find the shim through the file or the
 * layer's pAppData, then hand the call on to the real layer. Only opening, writing, truncating,
 * syncing, deleting and closing do more than forward. A successful sync is the one moment at which
 * counts and kept contents are updated, and those contents can later be written out as the files a
 * power cut would leave.
 */
#include "tests/engine/base/SqliteShim.h"

#include <fstream>

namespace engine::testing {

namespace {

// SQLite's handle of a file opened through the shim; the real file follows it in memory.
struct ShimFile {
    sqlite3_file base;  // first, so that SQLite's pointer is ours
    SqliteShim* shim;
    int kind;
    // Valid until the file is closed.
    const char* name;
    sqlite3_file* real;
};

ShimFile& Ours(sqlite3_file* file) {
    return *reinterpret_cast<ShimFile*>(file);
}
// The real layer casts the pointer to its own file type, so it must be given this one and never
// SQLite's.
sqlite3_file* Real(sqlite3_file* file) {
    return Ours(file).real;
}
// pAppData is set to the shim in the constructor.
SqliteShim& Shim(sqlite3_vfs* vfs) {
    return *static_cast<SqliteShim*>(vfs->pAppData);
}
sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) {
    return Shim(vfs).real();
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    // The real file has no methods if its open failed, and then there is nothing to close.
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Refused before the real layer is reached, so the file keeps its old bytes, as after a failed
    // write on a full disk.
    if (Ours(file).shim->diskFull()) return SQLITE_FULL;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (Ours(file).shim->diskFull()) return SQLITE_FULL;
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
// Syncs the real file first and then reads it back whole, so that the kept content is what reached
// the disk at this point. If any step fails, the count and the earlier content stay as they were.
int Sync(sqlite3_file* file, int flags) {
    sqlite3_file* real = Real(file);
    const int rc = real->pMethods->xSync(real, flags);
    if (rc != SQLITE_OK) return rc;
    sqlite3_int64 size = 0;
    if (real->pMethods->xFileSize(real, &size) != SQLITE_OK) return SQLITE_IOERR_FSTAT;
    std::string content(static_cast<size_t>(size), '\0');
    // An empty file has nothing to read and is kept as an empty string.
    if (size > 0 &&
        real->pMethods->xRead(real, content.data(), static_cast<int>(size), 0) != SQLITE_OK) {
        return SQLITE_IOERR_READ;
    }
    Ours(file).shim->Synced(Ours(file).kind, Ours(file).name, std::move(content));
    return SQLITE_OK;
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
// The shared memory of write-ahead logging passes straight through: it is neither counted nor
// kept, as SQLite can rebuild it from the log.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// Fills in our part of the block before the real open, which needs the address of its own part.
int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    ShimFile& ours = Ours(file);
    ours.shim = &Shim(vfs);
    // Drops the low access bits and keeps the file type. A main database opened for reading,
    // writing and creating comes with 0x106 and leaves 0x100, SQLITE_OPEN_MAIN_DB, which Synced
    // can compare for equality.
    ours.kind = flags & 0x0FFFFF00;
    // SQLite passes null for a temporary file without a name; Synced counts such a file by its
    // kind but keeps no content.
    ours.name = name;
    // The real file begins right behind our struct, in the extra room that szOsFile asks for.
    ours.real = reinterpret_cast<sqlite3_file*>(&ours + 1);
    const int rc = RealVfs(vfs)->xOpen(RealVfs(vfs), name, ours.real, flags, outFlags);
    // SQLite calls xClose only on a file with methods, even after a failed open, so ours are set
    // exactly when the real layer set its own.
    ours.base.pMethods = ours.real->pMethods ? ours.shim->methods() : nullptr;
    return rc;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    // The kept content goes with the file. Otherwise a rollback journal deleted at commit would
    // turn up again among the synced files, and SQLite would roll the commit back on opening them.
    Shim(vfs).Deleted(name);
    return RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return RealVfs(vfs)->xDlOpen(RealVfs(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
    RealVfs(vfs)->xDlError(RealVfs(vfs), size, out);
}
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return RealVfs(vfs)->xDlSym(RealVfs(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
    RealVfs(vfs)->xDlClose(RealVfs(vfs), handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return RealVfs(vfs)->xSleep(RealVfs(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), out);
}

}  // namespace

SqliteShim::SqliteShim() {
    // Must come before the registration below, after which the default would be this shim and
    // every call would forward to itself.
    real_ = sqlite3_vfs_find(nullptr);
    // Version 3 tells SQLite that the shared memory functions and xFetch and xUnfetch are present.
    methods_.iVersion = 3;
    methods_.xClose = Close;
    methods_.xRead = Read;
    methods_.xWrite = Write;
    methods_.xTruncate = Truncate;
    methods_.xSync = Sync;
    methods_.xFileSize = FileSize;
    methods_.xLock = Lock;
    methods_.xUnlock = Unlock;
    methods_.xCheckReservedLock = CheckReservedLock;
    methods_.xFileControl = FileControl;
    methods_.xSectorSize = SectorSize;
    methods_.xDeviceCharacteristics = DeviceCharacteristics;
    methods_.xShmMap = ShmMap;
    methods_.xShmLock = ShmLock;
    methods_.xShmBarrier = ShmBarrier;
    methods_.xShmUnmap = ShmUnmap;
    methods_.xFetch = Fetch;
    methods_.xUnfetch = Unfetch;

    // Version 2 adds xCurrentTimeInt64 to the table.
    vfs_.iVersion = 2;
    vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "lumora-test-shim";
    // SQLite now holds pointers into this object, which is why it cannot be copied and must
    // outlive every connection opened through it.
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    vfs_.xDlOpen = DlOpen;
    vfs_.xDlError = DlError;
    vfs_.xDlSym = DlSym;
    vfs_.xDlClose = DlClose;
    vfs_.xRandomness = Randomness;
    vfs_.xSleep = Sleep;
    vfs_.xCurrentTime = CurrentTime;
    vfs_.xGetLastError = GetLastError;
    vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&vfs_, 1);
}

SqliteShim::~SqliteShim() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering a layer again is allowed and makes it the default once more.
    sqlite3_vfs_register(real_, 1);
}

void SqliteShim::Synced(int kind, const char* name, std::string content) {
    // Other kinds, such as temporary files, raise no count, but their content is still kept if
    // they have a name.
    if (kind == SQLITE_OPEN_MAIN_DB) ++mainSyncs_;
    if (kind == SQLITE_OPEN_WAL) ++logSyncs_;
    if (kind == SQLITE_OPEN_MAIN_JOURNAL) ++journalSyncs_;
    if (name) synced_[name] = std::move(content);
}

void SqliteShim::WriteSyncedFilesTo(const std::filesystem::path& dir) const {
    for (const auto& [name, content] : synced_) {
        // Only the last part of the name is used, so files of the same name from different
        // directories would share one target. The directory must exist already, as a stream does
        // not create it.
        std::ofstream(dir / std::filesystem::path(name).filename(), std::ios::binary) << content;
    }
}

}  // namespace engine::testing
