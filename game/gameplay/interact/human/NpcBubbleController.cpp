/*
 * Switches one bubble object on and off and swaps its icon by type; without a bubble the calls do
 * nothing and IsShown() is false.
 */
#include "game/gameplay/interact/human/NpcBubbleController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void NpcBubbleController::ShowBubble(BubbleType type) {
    if (!mindBubble) return;
    // The icon is set before the object goes active, so the bubble doesn't come up with the
    // previous one.
    if (const auto* icon = bubbleSprites.Find(type)) mindBubble->SetIcon(*icon);
    mindBubble->gameObject()->SetActive(true);
}

void NpcBubbleController::HideBubble() {
    if (mindBubble) mindBubble->gameObject()->SetActive(false);
}

bool NpcBubbleController::IsShown() const {
    return mindBubble && mindBubble->gameObject()->activeSelf();
}

void NpcBubbleController::Reflect(engine::Fields& f) {
    f("mindBubble", mindBubble)("bubbleSprites", bubbleSprites);
}

LUMORA_REGISTER_COMPONENT(NpcBubbleController);

}  // namespace game
