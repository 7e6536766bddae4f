// How a star reward asset hands its stars to the play screen's star flight. The reward controller
// serves it while it lives; without one the asset credits the stars at once.
#pragma once

#include "game/data/Provider.h"

namespace game {

class IStarRewards {
public:
    // Flies `value` stars to the star counter; they are credited as the last one lands.
    virtual void ClaimStars(int value) = 0;

    // The reward controller of the current world; null when there is none.
    static IStarRewards* Current() { return Provider<IStarRewards>::Find(); }

protected:
    ~IStarRewards() = default;
};

}  // namespace game
