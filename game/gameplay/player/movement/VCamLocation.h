// The camera viewpoints of the player's activities.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class VCamLocation : int {
    Default = 0,
    Seat = 1,
    TableSeat = 2,
    WashingFaucetBathroom = 3,
    WashingFaucetKitchen = 4,
    WaterFaucet = 5,
    SisterReading = 6,
    PianoSeat = 7,
    ToyMotoSeat = 8,
    PettingDog = 9,
};

// Repeats the enumerators so they have names at run time. A viewpoint added to the enum must be
// added here too, and the explicit numbers keep their meaning.
LUMORA_ENUM(VCamLocation, Default, Seat, TableSeat, WashingFaucetBathroom, WashingFaucetKitchen,
            WaterFaucet, SisterReading, PianoSeat, ToyMotoSeat, PettingDog)

}  // namespace game
