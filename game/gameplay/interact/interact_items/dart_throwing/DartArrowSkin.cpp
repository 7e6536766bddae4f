/*
 * Shows one skin by switching each object on or off against the wanted index, so an index outside
 * the list hides them all. Empty entries are skipped but keep their place in the numbering.
 */
#include "game/gameplay/interact/interact_items/dart_throwing/DartArrowSkin.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void DartArrowSkin::SetSkin(int index) {
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i]) skins[i]->SetActive(static_cast<int>(i) == index);
}

void DartArrowSkin::SetRandomSkin(int& index) {
    index = engine::Random::Range(0, static_cast<int>(skins.size()));
    SetSkin(index);
}

void DartArrowSkin::Reflect(engine::Fields& f) {
    f("skins", skins);
}

LUMORA_REGISTER_COMPONENT(DartArrowSkin);

}  // namespace game
