// The outfit a character wears, one skin id per slot.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/data/SerializedDictionary.h"
#include "game/data/SkinType.h"

namespace game {

struct CharacterSkinData {
    SerializedDictionary<SkinType, std::string> currentSkinMap;

    void Reflect(engine::Fields& f) { f("currentSkinMap", currentSkinMap); }
};

}  // namespace game
