/*
 * Looks for the id in memory, then in the preference store, and creates one last; a stored text
 * that is no GUID gets overwritten.
 */
#include "game/packages/analytics/controllers/UserIdController.h"

#include "engine/base/Guid.h"
#include "engine/base/Prefs.h"

namespace vantor::analytics {

std::string UserIdController::UserId() {
    if (!cached_.empty()) return cached_;
    std::string id = engine::Prefs::GetString(Key);
    if (!engine::Guid::IsGuid(id)) {
        id = engine::Guid::NewGuid();
        engine::Prefs::SetString(Key, id);
    }
    cached_ = id;
    return cached_;
}

}  // namespace vantor::analytics
