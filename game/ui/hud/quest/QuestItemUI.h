// A quest card of the quest panel: the quest's name, category and money reward, and one row per
// listed step. A focused card is expanded to show its rows; a tap on its header asks the panel
// to focus it (or, when it is the focused one, to clear the focus).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class QuestConfig;
class QuestStepConfig;
class QuestStepItemUI;

class QuestItemUI : public engine::Behaviour {
public:
    // The card keeps this width whenever its height changes.
    static constexpr float kWidth = 260;

    engine::Ref<engine::Text> questNameText;
    engine::Ref<QuestStepItemUI> stepPrefab;
    engine::Ref<engine::RectTransform> stepsContainer;
    engine::Ref<engine::ScrollRect> stepScrollRect;
    engine::Ref<engine::GameObject> moneyContainer;
    engine::Ref<engine::Text> moneyRewardText;
    engine::Ref<engine::GameObject> questButton;
    engine::Ref<engine::CanvasGroup> questDescriptionCanvasGroup;
    engine::Ref<engine::RectTransform> rectTrans;
    engine::Ref<engine::Transform> arrowTrans;
    float defaultHeight = 192;
    float smallHeight = 135;
    float disableHeight = 50;
    engine::Ref<engine::Image> questCategoryIcon;
    engine::Ref<engine::Text> questCategoryName;
    float stepHeight = 28;
    float paddingTop = 8;
    float spacing = 5;
    float viewPortHeight = 116;

    QuestConfig* GetQuestConfig() const { return _questConfig.get(); }
    engine::GameObject* QuestButton() const { return questButton.get(); }

    void Init(QuestConfig* quest, std::function<void(QuestItemUI*)> onFocusQuest);
    // Expands or collapses the card; `onComplete` runs when its height has arrived.
    void SetFocus(bool isFocus, std::function<void()> onComplete, bool isInstant);
    // Redraws every row from the steps' done flags; a done step shows the steps it requires as
    // done. With `needScrollToCurrentStep` the list scrolls to the first open row.
    void QuestStepUpdate(bool needScrollToCurrentStep);
    void FocusCurrentStep();
    // The header's tap.
    void FocusQuest();
    // The rows stop following their steps.
    void GetRemoved();
    void Remove();

    // Read by the panel, the headless display and tests.
    const std::string& QuestName() const;
    bool Expanded() const { return _expanded; }
    // The rows in step order.
    std::vector<QuestStepItemUI*> Rows() const;

    void OnEnable() override;
    void Reflect(engine::Fields& f) override;

private:
    void MarkStep(QuestStepConfig* step, bool forcedDone);

    std::map<const QuestStepConfig*, engine::Ref<QuestStepItemUI>> _stepsItemMap;
    std::vector<const QuestStepItemUI*> _updatedStepItems;
    std::vector<engine::Ref<QuestStepItemUI>> _allSteps;
    engine::AssetRef<QuestConfig> _questConfig;
    std::function<void(QuestItemUI*)> _onFocusQuest;
    bool _expanded = false;
};

}  // namespace game
