// The whole saved state of the player: one tree, held by the game manager for the run.
#pragma once

#include "engine/core/Fields.h"
#include "game/data/SandDiggingData.h"
#include "game/data/SettingData.h"
#include "game/data/TreasureData.h"
#include "game/data/UserData.h"
#include "game/data/UserLevelData.h"

namespace game {

struct GameData {
    SettingData setting;
    UserData user;
    UserLevelData userLevelData;
    SandDiggingData sandDiggingData;
    TreasureData treasureData;

    // Fills entries that older saves lack and brings timers up to date; run after every load
    // and after a fresh tree is made.
    void VerifyData();

    void Reflect(engine::Fields& f) {
        f("setting", setting);
        f("user", user);
        f("userLevelData", userLevelData);
        f("sandDiggingData", sandDiggingData);
        f("treasureData", treasureData);
    }
};

}  // namespace game
