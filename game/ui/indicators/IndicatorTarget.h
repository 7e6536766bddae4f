// A world object that can be marked. Household objects switch their marker on and off with
// SetIndicator; a quest target's marker follows the quest in focus when the gameplay option
// asks for it, and knows the step that needs it through SetStepConfig / ClearStepConfig.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class Indicator;
class QuestConfig;
class QuestManager;
class QuestStepConfig;

class IndicatorTarget : public LMBehaviour {
public:
    Indicator* IndicatorPrefab() const { return _indicatorPrefab.get(); }
    void SetIndicatorPrefab(Indicator* prefab) { _indicatorPrefab = prefab; }
    bool NeedOffscreenIndicator() const { return _needOffscreenIndicator; }
    void SetNeedOffscreenIndicator(bool value) { _needOffscreenIndicator = value; }
    bool isQuestTarget = false;

    // Registers with the scene's indicator manager (true) or leaves it (false); nothing
    // happens in a scene without one.
    void SetIndicator(bool isEnable);
    // Shows the marker exactly when `quest` owns the step that needs this target; hides it
    // when no quest is in focus.
    void SetActiveIndicator(QuestConfig* quest);
    void SetStepConfig(QuestStepConfig* step);
    void ClearStepConfig();

    Indicator* indicator() const { return _indicator.get(); }
    QuestStepConfig* stepConfig() const { return _stepConfig.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    // The quest runner follows the focus quest only under the gameplay option.
    bool FollowsFocusQuest();
    void StopFollowingFocus();

    engine::Ref<Indicator> _indicatorPrefab;
    bool _needOffscreenIndicator = false;
    engine::AssetRef<QuestStepConfig> _stepConfig;
    engine::Ref<Indicator> _indicator;
    engine::Ref<QuestManager> _focusSource;
};

}  // namespace game
