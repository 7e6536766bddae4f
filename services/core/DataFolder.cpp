/*
 * Asks for the store anew on each call, so a store installed later is picked up.
 */
#include "services/core/DataFolder.h"

#include "engine/base/Prefs.h"

namespace services {

std::filesystem::path DataFolder() {
    const engine::PrefsStore* store = engine::Prefs::store();
    return store ? store->path().parent_path() : std::filesystem::path{};
}

}  // namespace services
