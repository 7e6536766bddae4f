/*
 * Connects a world object to its marker. SetIndicator obtains the marker from the scene's manager
 * or gives it back, and for quest targets the runner's focus event then switches it on and off.
 * The step given to SetStepConfig is what ties the target to a quest.
 */
#include "game/ui/indicators/IndicatorTarget.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameplayConfig.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/TargetIndicatorManager.h"

namespace game {

namespace {

// Without a loaded config the option takes the default written in GameplayConfig.
bool OnlyShowFocusQuest() {
    ConfigManager* cfg = ConfigManager::HasInstance() ? ConfigManager::Instance() : nullptr;
    if (!cfg || !cfg->gameCfg || !cfg->gameCfg->gameplayConfig)
        return GameplayConfig{}.onlyShowIndicatorFocusQuest;
    return cfg->gameCfg->gameplayConfig->onlyShowIndicatorFocusQuest;
}

}  // namespace

bool IndicatorTarget::FollowsFocusQuest() {
    return isQuestTarget && OnlyShowFocusQuest();
}

void IndicatorTarget::SetIndicator(bool isEnable) {
    if (!TargetIndicatorManager::HasInstance()) return;
    TargetIndicatorManager* manager = TargetIndicatorManager::Instance();
    if (!isEnable) {
        // Dropped first, because RemoveTarget hands the marker back to the pool, where another
        // target may take it.
        _indicator = nullptr;
        manager->RemoveTarget(this);
        return;
    }
    _indicator = manager->AddTarget(this);
    // The focus event reports only changes, so a new marker is matched to the present focus at
    // once.
    if (FollowsFocusQuest()) {
        QuestManager* quests = QuestManager::Instance();
        SetActiveIndicator(quests ? quests->FocusQuest() : nullptr);
    }
}

void IndicatorTarget::SetActiveIndicator(QuestConfig* quest) {
    if (!_indicator) return;
    if (!quest) {
        _indicator->SetActive(false);
        return;
    }
    // With a quest in focus but no step set, the marker stays as it is.
    if (_stepConfig) _indicator->SetActive(_stepConfig->MainQuest() == quest);
}

void IndicatorTarget::SetStepConfig(QuestStepConfig* step) {
    _stepConfig = step;
}

void IndicatorTarget::ClearStepConfig() {
    _stepConfig = nullptr;
}

// The choice to follow is made here, so setting isQuestTarget later subscribes only at the next
// enable.
void IndicatorTarget::OnEnable() {
    if (!FollowsFocusQuest()) return;
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    // Remembered so that the handler is removed from the same runner it was added to, even if the
    // option has changed since.
    _focusSource = quests;
    quests->onUpdateFocusQuest.Add(this, &IndicatorTarget::SetActiveIndicator);
}

void IndicatorTarget::StopFollowingFocus() {
    if (_focusSource)
        _focusSource->onUpdateFocusQuest.Remove(this, &IndicatorTarget::SetActiveIndicator);
    _focusSource = nullptr;
}

void IndicatorTarget::OnDisable() {
    StopFollowingFocus();
}

// A disabled target keeps its marker and its place in the manager; only a destroyed one gives them
// up.
void IndicatorTarget::OnDestroy() {
    StopFollowingFocus();
    SetIndicator(false);
}

void IndicatorTarget::Reflect(engine::Fields& f) {
    LMBehaviour::Reflect(f);
    f("IndicatorPrefab", _indicatorPrefab)("NeedOffscreenIndicator", _needOffscreenIndicator);
    f("isQuestTarget", isQuestTarget);
}

LUMORA_REGISTER_COMPONENT(IndicatorTarget);
LUMORA_REGISTER_OPERATION(IndicatorTarget, SetIndicator);
LUMORA_REGISTER_OPERATION(IndicatorTarget, SetStepConfig);
LUMORA_REGISTER_OPERATION(IndicatorTarget, ClearStepConfig);

}  // namespace game
