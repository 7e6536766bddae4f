/*
 * Draws and hides the guide line from the player to the baby. Two flags hold it back: one in the
 * user data, which ends the guide for good, and one in this component, which limits it to a single
 * showing while the component lives.
 */
#include "game/gameplay/interact/human/baby/BabyTutorialController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/ui/indicators/TutorialLine.h"

namespace game {

void BabyTutorialController::ShowIntroGuideLine() {
    if (!GameManager::HasInstance()) return;
    const GameData& data = GameManager::Instance()->data;
    if (data.user.guideTutFinished || _introGuideLineSessionFlag) return;
    // Levels count from zero, so this passes on the first level only. The session flag below stays
    // unset on other levels.
    if (data.userLevelData.Level() != 0) return;
    _introGuideLineSessionFlag = true;
    game::Player* player = engine::Object::FindObjectOfType<game::Player>();
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    if (TutorialLine* line = TutorialLine::Instance())
        line->Show(movement ? movement->CenterPoint() : nullptr, babyPoint.get());
}

void BabyTutorialController::MarkShowIntroGuideLine() {
    // Only records the guide as finished; a line already on screen stays until HideGuideLine is
    // called.
    if (GameManager::HasInstance()) GameManager::Instance()->data.user.guideTutFinished = true;
}

void BabyTutorialController::HideGuideLine() {
    if (TutorialLine* line = TutorialLine::Instance()) line->Hide();
}

void BabyTutorialController::Reflect(engine::Fields& f) {
    f("babyPoint", babyPoint);
}

LUMORA_REGISTER_COMPONENT(BabyTutorialController);
LUMORA_REGISTER_OPERATION(BabyTutorialController, ShowIntroGuideLine);
LUMORA_REGISTER_OPERATION(BabyTutorialController, MarkShowIntroGuideLine);
LUMORA_REGISTER_OPERATION(BabyTutorialController, HideGuideLine);

}  // namespace game
