// The quest list of the play screen: one card per active quest, in the order the quests were
// added, at most one of them expanded: the quest runner's focus quest. A completed quest's card
// leaves half a second after the runner removes the quest. The toggle button slides the panel
// off the left edge and back.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class LayoutGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class QuestConfig;
class QuestItemUI;

class QuestPanel : public engine::Behaviour {
public:
    // How long a completed quest's card stays.
    static constexpr float kRemoveDelay = 0.5f;

    engine::Ref<engine::RectTransform> questItemsContainer;
    engine::Ref<QuestItemUI> questItemPrefab;
    engine::Ref<engine::RectTransform> panelRectTrans;
    engine::Ref<engine::Transform> togglePanelButton;
    engine::Ref<engine::Transform> toggleIcon;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::LayoutGroup> cardLayout;

    void HandleNewQuestAdded(QuestConfig* quest);
    void HandleRemoveCompletedQuest(QuestConfig* quest);
    // Focuses `card`, or clears the focus when it is the focused card. A card that is no longer
    // listed (its quest is gone) is refused.
    void SetFocusQuest(QuestItemUI* card, bool isInstant);
    // A card's tap.
    void OnFocusQuest(QuestItemUI* card);
    void TogglePanel();
    void SetToggleIcon(bool isShowing);
    void UpdateLayout();

    // Read by the headless display and tests: the listed cards in order (cards on their way
    // out are not listed), and the focused one.
    std::vector<QuestItemUI*> ActiveCards() const;
    QuestItemUI* FocusedCard() const { return _currentFocusQuest.get(); }
    bool IsShowPanel() const { return _isShowPanel; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    struct PendingRemoval {
        engine::Ref<QuestItemUI> card;
        float due = 0;
    };

    bool IsListed(const QuestItemUI* card) const;
    void Listen(bool on);
    // Cards of quests that left while the panel was not listening go, and cards come for
    // quests that arrived meanwhile. True when a card went.
    bool CatchUp();
    // The removals that are due (or all of them); only due ones move the focus.
    void FinishRemovals(bool all);
    void AfterRemoval(bool isInstant);
    void SetPanelAlpha(float alpha);

    std::vector<engine::Ref<QuestItemUI>> _activeQuests;
    engine::Ref<QuestItemUI> _currentFocusQuest;
    bool _isShowPanel = true;
    float _panelAnchorPosY = 0;
    std::vector<PendingRemoval> _pendingRemovals;
    bool _listening = false;
    // A removal finished while the panel was disabled; the focus rule runs when it comes back.
    bool _refocusOnEnable = false;
};

}  // namespace game
