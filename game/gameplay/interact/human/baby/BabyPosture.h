// The baby's postures (they pick its clips and its touch area) and the places it can be put in
// (the last one is saved). Values are fixed: content and the saved record store them.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class BabyPosture : int { None = -1, Lying = 0, Sitting = 1, Crawling = 2, Sleep = 3 };
LUMORA_ENUM(BabyPosture, None, Lying, Sitting, Crawling, Sleep)

enum class BabyPlaceType : int {
    Cradle = 0,
    ChangingTable = 1,
    HighChair = 2,
    Swing = 3,
    Bathtub = 4,
    Cabinet = 5,
    SeesawLeft = 6,
    SeesawRight = 7,
};
LUMORA_ENUM(BabyPlaceType, Cradle, ChangingTable, HighChair, Swing, Bathtub, Cabinet, SeesawLeft,
            SeesawRight)

}  // namespace game
