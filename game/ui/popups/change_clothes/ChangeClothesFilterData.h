// The slots a clothes popup offers; without a filter, all of them.
#pragma once

#include <algorithm>
#include <vector>

#include "game/data/SkinType.h"

namespace game {

struct ChangeClothesFilterData {
    std::vector<SkinType> skinTypes;

    bool Offers(SkinType type) const {
        return std::find(skinTypes.begin(), skinTypes.end(), type) != skinTypes.end();
    }
};

}  // namespace game
