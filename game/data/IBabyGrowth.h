// How a star reward tells the baby's growth tracker, before its stars are credited, how many
// are coming. The tracker serves it while it lives in the gameplay scene.
#pragma once

#include "game/data/Provider.h"

namespace game {

class IBabyGrowth {
public:
    // `quantity` stars are about to be credited.
    virtual void StarsAboutToCome(int quantity) = 0;

    // The growth tracker of the current world; null when there is none.
    static IBabyGrowth* Current() { return Provider<IBabyGrowth>::Find(); }

protected:
    ~IBabyGrowth() = default;
};

}  // namespace game
