/*
 * Remembers the first app version it is given: with "1.0" stored, a call with "1.2" still returns
 * "1.0".
 */
#include "game/packages/analytics/controllers/InstallVersionController.h"

#include "engine/base/Prefs.h"

namespace vantor::analytics {

std::string InstallVersionController::GetVersion(const std::string& appVersion) {
    std::string stored = engine::Prefs::GetString(Key);
    if (!stored.empty()) return stored;
    engine::Prefs::SetString(Key, appVersion);
    return appVersion;
}

}  // namespace vantor::analytics
