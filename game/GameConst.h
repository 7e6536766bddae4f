// Texts shown to the player.
#pragma once

#include <string>

namespace game {

// Holds fixed notices for the player as shared strings. They are built during static
// initialisation, so the initialiser of a global in another source file must not rely on them
// being ready.
struct GameConst {
    static inline const std::string NetworkNotAvailble =
        "Network connection failed. Please try again later.";
    static inline const std::string FeedbackThanks = "Thank you for your feedback!";
    static inline const std::string NotEnoughMoney = "Not enough money!";
    static inline const std::string AlreayOwnedPet = "Alreay owned the pet!";
    static inline const std::string OnePetOnly = "Already select a pet!";
    static inline const std::string AlreayOwnedItem = "Alreay owned item!";
    static inline const std::string NoStock = "No stock available!";
};

}  // namespace game
