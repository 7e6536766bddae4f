/*
 * Shows one of two bubbles while the baby wants something, chosen by its current posture. Starting
 * sets the icon and the bubbling flag, posture updates switch between the bubbles, and stopping
 * clears the flag so that later updates do nothing.
 */
#include "game/gameplay/interact/human/baby/BabyBubbleController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/human/MindBubble.h"
#include "game/gameplay/interact/human/baby/Baby.h"

namespace game {

namespace {

void ShowBubble(MindBubble* bubble, bool show) {
    if (bubble) bubble->gameObject()->SetActive(show);
}

}  // namespace

void BabyBubbleController::Begin(const engine::AssetRef<engine::SpriteAsset>& icon) {
    _isBubbling = true;
    // Both bubbles get the icon, as the baby may change posture later and UpdatePosture only
    // switches objects on and off.
    if (sittingMindBubble) sittingMindBubble->SetIcon(icon);
    if (lieMindBubble) lieMindBubble->SetIcon(icon);
    ShowBubbles();
}

void BabyBubbleController::StartBubbleMilk() {
    Begin(milkObjective);
}

void BabyBubbleController::StartBubbleBath() {
    Begin(bathObjective);
}

void BabyBubbleController::ShowBubbles() {
    UpdatePosture(baby ? baby->CurrentPosture() : BabyPosture::None);
}

void BabyBubbleController::UpdatePosture(BabyPosture) {
    // Keeps a posture change from bringing up a bubble nobody started; Begin therefore sets the
    // flag before it calls ShowBubbles().
    if (!_isBubbling) return;
    const BabyPosture posture = baby ? baby->CurrentPosture() : BabyPosture::None;
    // Postures other than these two, or a missing baby, turn both bubbles off while the wish
    // itself stays active.
    ShowBubble(sittingMindBubble.get(), posture == BabyPosture::Sitting);
    ShowBubble(lieMindBubble.get(), posture == BabyPosture::Lying);
}

void BabyBubbleController::HideBubbles() {
    ShowBubble(sittingMindBubble.get(), false);
    ShowBubble(lieMindBubble.get(), false);
}

void BabyBubbleController::StopBubbles() {
    HideBubbles();
    // This is what sets it apart from HideBubbles(), after which a posture update shows the bubble
    // again.
    _isBubbling = false;
}

void BabyBubbleController::Reflect(engine::Fields& f) {
    f("baby", baby)("sittingMindBubble", sittingMindBubble)("lieMindBubble", lieMindBubble)(
        "milkObjective", milkObjective)("bathObjective", bathObjective);
}

LUMORA_REGISTER_COMPONENT(BabyBubbleController);
LUMORA_REGISTER_OPERATION(BabyBubbleController, StartBubbleMilk);
LUMORA_REGISTER_OPERATION(BabyBubbleController, StartBubbleBath);
LUMORA_REGISTER_OPERATION(BabyBubbleController, UpdatePosture);
LUMORA_REGISTER_OPERATION(BabyBubbleController, StopBubbles);

}  // namespace game
