/*
 * Keeps a list of UI elements with the quest steps that need them and drives the pointer from it.
 * The pointer changes at two moments: when an element is shown or hidden for a step whose quest is
 * in focus, and when QuestManager reports a focus quest through onUpdateFocusQuest. From Start on,
 * the subscription follows the component's enabled state.
 */
#include "game/ui/indicators/UIIndicatorManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/UIPointerController.h"

namespace game {

void UIIndicatorManager::Start() {
    _started = true;
    Listen(true);
}

void UIIndicatorManager::OnEnable() {
    // An OnEnable that comes before Start is skipped, because Start makes the first subscription
    // itself.
    if (_started) Listen(true);
}

void UIIndicatorManager::OnDisable() {
    Listen(false);
}

void UIIndicatorManager::OnDestroy() {
    Listen(false);
}

void UIIndicatorManager::Listen(bool on) {
    if (!on) {
        if (_quests)
            _quests->onUpdateFocusQuest.Remove(this, &UIIndicatorManager::HandleUpdateFocusQuest);
        _quests = nullptr;
        return;
    }
    QuestManager* quests = QuestManager::Instance();
    // Returning when this manager is already held keeps the handler from being added twice, since
    // both Start and OnEnable call Listen(true).
    if (!quests || _quests.get() == quests) return;
    // Unsubscribes from an earlier manager before _quests is overwritten, as that reference is
    // what the removal goes through.
    Listen(false);
    _quests = quests;
    quests->onUpdateFocusQuest.Add(this, &UIIndicatorManager::HandleUpdateFocusQuest);
}

bool UIIndicatorManager::InFocus(const QuestStepConfig* step) {
    // A step no quest owns is needed by nobody, whatever is in focus.
    QuestManager* quests = QuestManager::Instance();
    return step && quests && step->MainQuest() && step->MainQuest() == quests->FocusQuest();
}

void UIIndicatorManager::ShowIndicator(engine::RectTransform* rectangle, QuestStepConfig* step) {
    if (!rectangle || !step) return;
    const bool known =
        std::any_of(_indicatorMap.begin(), _indicatorMap.end(),
                    [rectangle](const Entry& e) { return e.rectangle.get() == rectangle; });
    if (!known) _indicatorMap.push_back({rectangle, step});
    if (InFocus(step)) PointAt(rectangle);
}

void UIIndicatorManager::HideIndicator(engine::RectTransform* rectangle, QuestStepConfig* step) {
    std::erase_if(_indicatorMap,
                  [rectangle](const Entry& e) { return e.rectangle.get() == rectangle; });
    if (InFocus(step)) HideIndicator();
}

void UIIndicatorManager::HideIndicator() {
    if (pointerController) pointerController->HidePointer();
}

void UIIndicatorManager::HandleUpdateFocusQuest(QuestConfig* quest) {
    // Entries whose element is gone are dropped first, so the search below cannot stop at one that
    // leaves nothing to point at.
    std::erase_if(_indicatorMap, [](const Entry& e) { return !e.rectangle; });
    if (quest) {
        for (const Entry& e : _indicatorMap) {
            if (e.step && e.step->MainQuest() == quest) {
                PointAt(e.rectangle.get());
                return;
            }
        }
    }
    HideIndicator();
}

void UIIndicatorManager::PointAt(engine::RectTransform* rectangle) {
    if (!pointerController || !rectangle) return;
    pointerController->ShowPointer(rectangle->transform(), {0, 0}, true,
                                   UIPointerController::PointerPositionMode::Auto);
}

void UIIndicatorManager::Reflect(engine::Fields& f) {
    f("pointerController", pointerController);
}

LUMORA_REGISTER_COMPONENT(UIIndicatorManager);

}  // namespace game
