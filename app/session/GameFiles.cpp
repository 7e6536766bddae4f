/*
 * Gathers a run's files in a fixed order: folder, lock, assets, preference store. Each step relies
 * on the ones before it, and the first failure ends the call with its reason. The lock comes
 * before the store, so prefs.db is not opened while another game holds the folder.
 */
#include "app/session/GameFiles.h"

#include "app/session/DataFolder.h"
#include "app/session/DiskFull.h"
#include "app/session/ProjectSetup.h"
#include "engine/base/Log.h"

namespace lumora {

// On failure `out` keeps what was filled so far, possibly including the lock; GameSession::Open
// closes the session then to let it go.
std::optional<std::string> GameFiles::Open(const std::filesystem::path& dataDir,
                                           const std::filesystem::path& assetsDir,
                                           const std::filesystem::path& executable,
                                           GameFiles& out) {
    out.dataDir = dataDir.empty() ? DataFolder::Default() : dataDir;
    if (auto problem = DataFolder::Prepare(out.dataDir)) return problem;
    if (auto problem = out.lock.Take(out.dataDir)) return problem;
    out.assets = ProjectSetup::FindAssets(assetsDir, executable);
    if (out.assets.empty()) {
        return assetsDir.empty()
                   ? "no assets folder holding scenes/Splash.json was found; pass --assets DIR"
                   : "the assets folder " + assetsDir.string() + " holds no scenes/Splash.json";
    }
    auto opened =
        engine::PrefsStore::Open(out.dataDir / "prefs.db", engine::PrefsStore::IfDamaged::SetAside);
    if (!opened.store) {
        // The store gives text and no error number, so 0 is passed: the wording decides, or else
        // less than 1 MiB free in the data folder.
        const std::string& openError = opened.error;
        // A full disk often reaches SQLite as a plain I/O error.
        if (DiskFull::Explains(out.dataDir, 0, openError))
            return DiskFull::Text(out.dataDir) + " (" + openError + ")";
        return "the preference store in " + out.dataDir.string() +
               " cannot be opened: " + opened.error;
    }
    // A notice comes with a store that did open, so it is logged and the start goes on.
    if (!opened.notice.empty()) engine::Log::Warning("lumora: " + opened.notice);
    out.store = std::move(opened.store);
    return std::nullopt;
}

}  // namespace lumora
