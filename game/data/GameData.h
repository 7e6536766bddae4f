// The whole saved state of the player: one tree, held by the game manager for the run.
#pragma once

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

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("setting", self.setting);
        a("user", self.user);
        a("userLevelData", self.userLevelData);
        a("sandDiggingData", self.sandDiggingData);
        a("treasureData", self.treasureData);
    }
};

}  // namespace game
