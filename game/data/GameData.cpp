/*
 * Passes the repair on to the player, sand-digging and treasure records, in that order.
 */
#include "game/data/GameData.h"

namespace game {

void GameData::VerifyData() {
    user.VerifyData();
    sandDiggingData.VerifyData();
    treasureData.VerifyData();
}

}  // namespace game
