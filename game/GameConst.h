// Texts shown to the player and fixed settings of the build.
#pragma once

#include <string>

// The attribution SDK's developer key is a build setting, never part of the source.
#ifndef LUMORA_ATTRIBUTION_APP_KEY
#define LUMORA_ATTRIBUTION_APP_KEY ""
#endif

namespace game {

struct GameConst {
    static inline const std::string NetworkNotAvailble =
        "Network connection failed. Please try again later.";
    static inline const std::string FeedbackThanks = "Thank you for your feedback!";
    static inline const std::string NotEnoughMoney = "Not enough money!";
    static inline const std::string AlreayOwnedPet = "Alreay owned the pet!";
    static inline const std::string OnePetOnly = "Already select a pet!";
    static inline const std::string AlreayOwnedItem = "Alreay owned item!";
    static inline const std::string NoStock = "No stock available!";
    static inline const std::string AttributionAppKey = LUMORA_ATTRIBUTION_APP_KEY;
};

}  // namespace game
