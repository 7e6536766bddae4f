/*
 * Keeps the user type as one preference string, stored exactly as given, with "default" returned
 * until one exists.
 */
#include "game/packages/analytics/controllers/UserTypeController.h"

#include "engine/base/Prefs.h"

namespace vantor::analytics {

std::string UserTypeController::UserType() const {
    return engine::Prefs::GetString(Key, "default");
}

void UserTypeController::SetUserType(const std::string& type) {
    engine::Prefs::SetString(Key, type);
}

}  // namespace vantor::analytics
