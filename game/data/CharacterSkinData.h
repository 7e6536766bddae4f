// The outfit a character wears, one skin id per slot.
#pragma once

#include <string>

#include "game/data/SkinType.h"
#include "game/utilities/SerializedDictionary.h"

namespace game {

struct CharacterSkinData {
    SerializedDictionary<SkinType, std::string> currentSkinMap;

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("currentSkinMap", self.currentSkinMap);
    }
};

}  // namespace game
