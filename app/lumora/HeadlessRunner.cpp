/*
 * Runs a fixed number of frames on top of a preference store on disk. Run settles the folder,
 * opens the store and installs it, and only then creates the world and asks for the game manager;
 * the world goes before the store is taken out again. A folder or store problem returns exit code
 * 2 with a reason before any frame is run.
 */
#include "app/lumora/HeadlessRunner.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/World.h"
#include "game/GameManager.h"

namespace lumora {

namespace fs = std::filesystem;

fs::path HeadlessRunner::DefaultDataDir() {
    // A variable that is set but empty counts as unset, so HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "lumora";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "lumora";
    }
    return {};
}

std::optional<std::string> HeadlessRunner::PrepareDataDir(const fs::path& dir) {
    if (dir.empty()) return "no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "the data folder " + dir.string() + " cannot be created: " + ec.message();
    if (!fs::is_directory(dir, ec)) return "the data folder " + dir.string() + " is not a folder";
    // Permission bits do not tell the whole story (read-only mounts, root): try a write.
    const fs::path probe = dir / ".lumora-write-check";
    {
        // The flush forces the bytes out of the stream's buffer, so a failed write shows here and
        // not unnoticed at close. The block closes the file before it is removed.
        std::ofstream out(probe);
        if (!out || !(out << "ok") || !out.flush()) {
            return "the data folder " + dir.string() + " cannot be written";
        }
    }
    // A failed removal is ignored, since the write has already succeeded.
    fs::remove(probe, ec);
    return std::nullopt;
}

RunResult HeadlessRunner::Run(const RunOptions& options) {
    RunResult result;
    const fs::path dir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    if (auto problem = PrepareDataDir(dir)) {
        result.exitCode = 2;
        result.error = *problem;
        return result;
    }
    std::string openError;
    std::unique_ptr<engine::PrefsStore> store =
        engine::PrefsStore::Open(dir / "prefs.db", &openError);
    if (!store) {
        result.exitCode = 2;
        result.error =
            "the preference store in " + dir.string() + " cannot be opened: " + openError;
        return result;
    }
    // Prefs gets a bare pointer while this function keeps ownership, so the store must outlive the
    // world below.
    engine::Prefs::SetStore(store.get());
    {
        engine::World world;
        // The start scene's managers: the game manager runs its start-up as it is created.
        game::GameManager* gm = game::GameManager::Instance();
        if (gm) result.sessionCount = gm->data.user.sessionPlayed;
        // A count of zero or less steps nothing, yet Quit still runs. The defaults give 120 steps
        // of 1/60 second, two seconds of game time.
        for (int frame = 0; frame < options.frames; ++frame) {
            world.Step(options.frameSeconds);
            ++result.framesRun;
        }
        // The application quit save point.
        world.Quit();
    }
    // Cleared before store is destroyed on return, or Prefs would be left with a dangling pointer.
    engine::Prefs::SetStore(nullptr);
    return result;
}

}  // namespace lumora
