/*
 * Shows whether jumping is possible by fading one canvas group between full and 0.3 opacity; only
 * its alpha is touched, and an unset group is ignored.
 */
#include "game/ui/hud/interact/JumpButton.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void JumpButton::UpdateDisplayButton(bool canJump) {
    if (canvasGroup) canvasGroup->SetAlpha(canJump ? 1.0f : 0.3f);
}

void JumpButton::Reflect(engine::Fields& f) {
    f("canvasGroup", canvasGroup);
}

LUMORA_REGISTER_COMPONENT(JumpButton);
LUMORA_REGISTER_OPERATION(JumpButton, UpdateDisplayButton);

}  // namespace game
