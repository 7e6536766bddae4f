/*
 * Finds the outfit component on the model itself unless one is authored, then runs its Init on
 * every enable, which relies on Awake having come first.
 */
#include "game/gameplay/character_preview/BabyPreview.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/human/CharacterSkinController.h"

namespace game {

void BabyPreview::Awake() {
    if (!skinController) skinController = GetComponent<CharacterSkinController>();
}

void BabyPreview::OnEnable() {
    if (skinController) skinController->Init();
}

void BabyPreview::Reflect(engine::Fields& f) {
    f("skinController", skinController);
}

LUMORA_REGISTER_COMPONENT(BabyPreview);

}  // namespace game
