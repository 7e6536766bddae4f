/*
 * Forwards show and hide requests for the RectTransform on its own object to the
 * UIIndicatorManager that the GUIManager holds. It keeps no state: both are looked up on each
 * call, and the request is dropped when the rectangle, the step or the manager is missing.
 */
#include "game/ui/indicators/UIIndicatorHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/indicators/UIIndicatorManager.h"

namespace game {

namespace {

// HasInstance is asked first, so Instance is called only once a GUIManager exists; otherwise the
// result is null.
UIIndicatorManager* PointerManager() {
    GUIManager* gui = GUIManager::HasInstance() ? GUIManager::Instance() : nullptr;
    return gui ? gui->uiIndicatorManager() : nullptr;
}

}  // namespace

void UIIndicatorHelper::ShowIndicator(QuestStepConfig* step) {
    auto* rectangle = GetComponent<engine::RectTransform>();
    UIIndicatorManager* manager = PointerManager();
    if (rectangle && step && manager) manager->ShowIndicator(rectangle, step);
}

void UIIndicatorHelper::HideIndicator(QuestStepConfig* step) {
    auto* rectangle = GetComponent<engine::RectTransform>();
    UIIndicatorManager* manager = PointerManager();
    if (rectangle && step && manager) manager->HideIndicator(rectangle, step);
}

LUMORA_REGISTER_COMPONENT(UIIndicatorHelper);
LUMORA_REGISTER_OPERATION(UIIndicatorHelper, ShowIndicator);
LUMORA_REGISTER_OPERATION(UIIndicatorHelper, HideIndicator);

}  // namespace game
