/*
 * Keeps the reached level as one integer preference; the setter overwrites without comparing, so
 * its caller decides what counts.
 */
#include "game/packages/analytics/controllers/LevelReachController.h"

#include "engine/base/Prefs.h"

namespace vantor::analytics {

int LevelReachController::LevelReach() const {
    return engine::Prefs::GetInt(Key, 1);
}

void LevelReachController::SetLevelReach(int level) {
    engine::Prefs::SetInt(Key, level);
}

}  // namespace vantor::analytics
