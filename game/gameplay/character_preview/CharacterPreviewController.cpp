/*
 * Switches the preview camera and the preview model with a single flag, so callers never have to
 * keep the two in step.
 */
#include "game/gameplay/character_preview/CharacterPreviewController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void CharacterPreviewController::TogglePreview(bool isEnable) {
    // Each reference is checked separately: a scene with only one of them still toggles that one.
    if (previewCamera) previewCamera->SetActive(isEnable);
    if (previewCharacter) previewCharacter->SetActive(isEnable);
}

void CharacterPreviewController::Reflect(engine::Fields& f) {
    f("previewCamera", previewCamera)("previewCharacter", previewCharacter);
}

LUMORA_REGISTER_COMPONENT(CharacterPreviewController);
LUMORA_REGISTER_OPERATION(CharacterPreviewController, TogglePreview);

}  // namespace game
