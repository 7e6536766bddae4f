/*
 * Shows the pointer on the suggested piece the first time CheckTut runs for its tutKey, with the
 * saved tutDoneKeys as the record.
 */
#include "game/ui/popups/change_clothes/ChangeClothesSelectTut.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/config/skin/SkinConfig.h"
#include "game/ui/popups/change_clothes/ClothesListUI.h"
#include "game/utils/Utils.h"

namespace game {

void ChangeClothesSelectTut::CheckTut() {
    if (!GameManager::HasInstance()) return;
    auto& done = GameManager::Instance()->data.user.tutDoneKeys;
    // Testing and recording are one step: a key already in the list ends the call, and a new one
    // is stored before the pointer is shown.
    if (!Utils::TryAdd(done, tutKey)) return;
    if (clothesList) clothesList->ShowIndicatorForSkin(skinOnTut.get());
}

void ChangeClothesSelectTut::Reflect(engine::Fields& f) {
    f("skinOnTut", skinOnTut)("clothesList", clothesList)("tutKey", tutKey);
}

LUMORA_REGISTER_COMPONENT(game::ChangeClothesSelectTut);
LUMORA_REGISTER_OPERATION(game::ChangeClothesSelectTut, CheckTut);

}  // namespace game
