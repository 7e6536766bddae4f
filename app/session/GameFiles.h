// What a run needs on disk before its world exists: the data folder (locked for the run), the
// content folder and the open preference store.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/session/DataFolderLock.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"

namespace lumora {

struct GameFiles {
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    DataFolderLock lock;
    std::unique_ptr<engine::PrefsStore> store;

    // Prepares and locks the data folder (the default when empty), finds the assets and opens
    // prefs.db; the reason when any of them fails.
    static std::optional<std::string> Open(const std::filesystem::path& dataDir,
                                           const std::filesystem::path& assetsDir,
                                           const std::filesystem::path& executable, GameFiles& out);
};

// The store is the Prefs facade's for the length of a run.
class InstalledStore {
public:
    explicit InstalledStore(engine::PrefsStore* store) { engine::Prefs::SetStore(store); }
    ~InstalledStore() { engine::Prefs::SetStore(nullptr); }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;
};

}  // namespace lumora
