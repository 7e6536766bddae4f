// The clothes popup's first-choice tutorial: once, the pointer on the cell of the suggested
// piece. Bound to the list's onCompleteInit.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ClothesListUI;
class SkinConfig;

class ChangeClothesSelectTut : public engine::Behaviour {
public:
    engine::AssetRef<SkinConfig> skinOnTut;
    engine::Ref<ClothesListUI> clothesList;
    std::string tutKey;

    void CheckTut();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
