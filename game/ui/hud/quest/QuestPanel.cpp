/*
 * Keeps the quest cards in step with the quest runner. The runner's add event makes a card; its
 * remove event takes the card off the list at once and queues its Remove call for later. Focus
 * changes go through SetFocusQuest, which collapses the old card, expands the new one and then
 * tells the runner, so that both name the same quest. Events are heard only while the panel is
 * enabled, so OnEnable compares the list with the runner's quests to make up for what was missed.
 */
#include "game/ui/hud/quest/QuestPanel.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/ui/hud/quest/QuestItemUI.h"

namespace game {

namespace {

// Shared by the panel's slide, the button and the icon, so that they finish together.
constexpr float kToggleTime = 0.15f;
constexpr float kHiddenButtonScale = 1.35f;

}  // namespace

// Brings the icon to its shown pose and records the panel's height, which TogglePanel reuses so
// that its slide changes only x.
void QuestPanel::Start() {
    _isShowPanel = true;
    if (toggleIcon) {
        engine::Tweens::KillTweensOf(toggleIcon.get());
        engine::TransformTweens::Scale(toggleIcon.get(), engine::Vector3(-1, 1, 1), kToggleTime);
    }
    if (panelRectTrans) _panelAnchorPosY = panelRectTrans->anchoredPosition().y;
}

// CatchUp removes cards without moving the focus, so the focus rule runs here, instantly, both for
// cards that went just now and for those OnDisable finished off.
void QuestPanel::OnEnable() {
    Listen(true);
    const bool removed = CatchUp();
    if (removed || _refocusOnEnable) AfterRemoval(true);
    _refocusOnEnable = false;
}

void QuestPanel::OnDisable() {
    Listen(false);
    // While the world is being torn down the cards are left to go with it.
    if (engine::World* world = engine::World::Current(); !world || world->tearingDown()) return;
    // A pending removal must not wait for a panel that may never come back: the cards go now,
    // and the focus moves when the panel is shown again.
    if (!_pendingRemovals.empty()) {
        FinishRemovals(true);
        _refocusOnEnable = true;
    }
}

// The flag keeps a handler from being added twice. Turning on without a runner leaves it false, so
// a later OnEnable tries again.
void QuestPanel::Listen(bool on) {
    if (on == _listening) return;
    QuestManager* runner = QuestManager::Instance();
    if (on && !runner) return;
    _listening = on;
    if (!runner) return;
    if (on) {
        runner->onAddNewQuest.Add(this, &QuestPanel::HandleNewQuestAdded);
        runner->onRemoveCompletedQuest.Add(this, &QuestPanel::HandleRemoveCompletedQuest);
    } else {
        runner->onAddNewQuest.Remove(this, &QuestPanel::HandleNewQuestAdded);
        runner->onRemoveCompletedQuest.Remove(this, &QuestPanel::HandleRemoveCompletedQuest);
    }
}

bool QuestPanel::CatchUp() {
    QuestManager* runner = QuestManager::Instance();
    if (!runner) return false;
    // Collected first, because HandleRemoveCompletedQuest erases from _activeQuests and would
    // break a loop still running over it.
    std::vector<QuestConfig*> gone;
    for (const auto& card : _activeQuests) {
        if (card && !runner->CheckQuestStillExist(card->GetQuestConfig()))
            gone.push_back(card->GetQuestConfig());
    }
    for (QuestConfig* quest : gone)
        HandleRemoveCompletedQuest(quest);
    // Cards caught up on skip the usual delay.
    if (!gone.empty()) FinishRemovals(true);
    const auto active = runner->ActiveQuests();
    for (const auto& quest : active) {
        const bool listed = std::any_of(
            _activeQuests.begin(), _activeQuests.end(),
            [&quest](const auto& card) { return card && card->GetQuestConfig() == quest.get(); });
        if (!listed) HandleNewQuestAdded(quest.get());
    }
    return !gone.empty();
}

// A null quest, one the runner has already dropped and one that has a card are all ignored, so the
// event and CatchUp can both report the same quest without making two cards.
void QuestPanel::HandleNewQuestAdded(QuestConfig* quest) {
    QuestManager* runner = QuestManager::Instance();
    if (!quest || !runner || !runner->CheckQuestStillExist(quest)) return;
    for (const auto& card : _activeQuests) {
        if (card && card->GetQuestConfig() == quest) return;
    }
    if (!questItemPrefab || !questItemsContainer) return;
    QuestItemUI* card =
        engine::Instantiate(questItemPrefab.get(), questItemsContainer->transform());
    if (!card) return;
    // The callbacks test this Ref before use, since a tap or a finished height change can come
    // after the panel is gone.
    engine::Ref<QuestPanel> self = this;
    card->Init(quest, [self](QuestItemUI* tapped) {
        if (self) self->OnFocusQuest(tapped);
    });
    // The card must be listed before it is focused: SetFocusQuest refuses a card that IsListed
    // does not find.
    _activeQuests.emplace_back(card);
    UpdateLayout();
    // The number of cards decides, not the focus. If the player has cleared the focus on a lone
    // card, a second card still arrives collapsed.
    if (ActiveCards().size() == 1) {
        SetFocusQuest(card, true);
    } else {
        // New quests arrive collapsed while another card is focused.
        card->SetFocus(
            false,
            [self] {
                if (self) self->UpdateLayout();
            },
            true);
    }
    // AfterRemoval hides the panel when the last card goes, so a new card has to bring it back.
    SetPanelAlpha(1);
}

void QuestPanel::HandleRemoveCompletedQuest(QuestConfig* quest) {
    auto found = std::find_if(_activeQuests.begin(), _activeQuests.end(),
                              [quest](const auto& c) { return c && c->GetQuestConfig() == quest; });
    // A quest without a card, or one reported a second time, changes nothing.
    if (found == _activeQuests.end()) return;
    QuestItemUI* card = found->get();
    card->GetRemoved();
    _activeQuests.erase(found);
    // The card on its way out can no longer be the focus, nor be focused by a tap.
    if (_currentFocusQuest.get() == card) _currentFocusQuest = nullptr;
    // A quest removed at time 10 is due at 10.5, and its card goes in the first Update at or after
    // that.
    _pendingRemovals.push_back({card, engine::Time::time() + kRemoveDelay});
}

void QuestPanel::Update() {
    if (!_pendingRemovals.empty()) FinishRemovals(false);
}

// With `all` the focus stays where it is, and the caller runs AfterRemoval or defers it through
// _refocusOnEnable. Without it, AfterRemoval runs after each due card and animates the change.
void QuestPanel::FinishRemovals(bool all) {
    const float now = engine::Time::time();
    bool removed = false;
    // Removing may focus another card, which raises the runner's focus event; work on a copy.
    std::vector<PendingRemoval> due;
    for (auto it = _pendingRemovals.begin(); it != _pendingRemovals.end();) {
        if (all || it->due <= now) {
            due.push_back(*it);
            it = _pendingRemovals.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingRemoval& pending : due) {
        // The card may have been destroyed while it waited; the entry still counts as a removal.
        if (pending.card) pending.card->Remove();
        removed = true;
        if (!all) AfterRemoval(false);
    }
    if (removed && all) UpdateLayout();
}

// Gives the focus to the first listed card, but only when the runner has none. With cards A, B and
// C, if A completes and the runner drops its focus, B expands; if the runner still names C,
// nothing moves.
void QuestPanel::AfterRemoval(bool isInstant) {
    const std::vector<QuestItemUI*> cards = ActiveCards();
    QuestManager* runner = QuestManager::Instance();
    if (runner && !runner->FocusQuest() && !cards.empty()) {
        // SetFocusQuest would collapse a card that is already focused, so this case must not go
        // through it.
        if (cards.front() == _currentFocusQuest.get()) {
            // Already expanded: only the runner lost track of it.
            runner->UpdateFocusQuest(cards.front()->GetQuestConfig());
        } else {
            SetFocusQuest(cards.front(), isInstant);
        }
    }
    if (cards.empty()) SetPanelAlpha(0);
    UpdateLayout();
}

void QuestPanel::SetFocusQuest(QuestItemUI* card, bool isInstant) {
    if (!IsListed(card)) return;
    engine::Ref<QuestPanel> self = this;
    auto layout = [self] {
        if (self) self->UpdateLayout();
    };
    QuestManager* runner = QuestManager::Instance();
    // A second request for the focused card works as a toggle: it collapses, and the runner is
    // left without a focus quest.
    if (card == _currentFocusQuest.get()) {
        card->SetFocus(false, layout, isInstant);
        _currentFocusQuest = nullptr;
        if (runner) runner->UpdateFocusQuest(nullptr);
        return;
    }
    if (QuestItemUI* current = _currentFocusQuest.get())
        current->SetFocus(false, layout, isInstant);
    card->SetFocus(true, layout, isInstant);
    // Set before the runner is told, so that whatever answers its focus event already finds the
    // new card here.
    _currentFocusQuest = card;
    if (runner) runner->UpdateFocusQuest(card->GetQuestConfig());
}

void QuestPanel::OnFocusQuest(QuestItemUI* card) {
    SetFocusQuest(card, false);
}

void QuestPanel::TogglePanel() {
    if (!panelRectTrans) return;
    const float width = panelRectTrans->sizeDelta().x;
    _isShowPanel = !_isShowPanel;
    // Quick taps would otherwise leave two slides pulling the panel in opposite directions.
    engine::Tweens::KillTweensOf(panelRectTrans.get());
    // A panel 300 wide goes to x = -300 when hidden and back to 0 when shown.
    engine::UITweens::AnchoredPosition(
        panelRectTrans.get(), {_isShowPanel ? 0.0f : -width, _panelAnchorPosY}, kToggleTime);
    SetToggleIcon(_isShowPanel);
    if (togglePanelButton) {
        engine::Tweens::KillTweensOf(togglePanelButton.get());
        engine::TransformTweens::Scale(togglePanelButton.get(),
                                       _isShowPanel ? 1.0f : kHiddenButtonScale, kToggleTime);
    }
}

// The icon is mirrored rather than swapped: x scale -1 while the panel is shown, 1 while it is
// hidden.
void QuestPanel::SetToggleIcon(bool isShowing) {
    if (!toggleIcon) return;
    engine::Tweens::KillTweensOf(toggleIcon.get());
    engine::TransformTweens::Scale(toggleIcon.get(), engine::Vector3(isShowing ? -1 : 1, 1, 1),
                                   kToggleTime);
}

// Rebuilds at once, so the cards' positions fit the new heights without waiting for the next
// layout pass.
void QuestPanel::UpdateLayout() {
    if (!cardLayout) return;
    if (engine::RectTransform* rect = cardLayout->rectTransform())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

std::vector<QuestItemUI*> QuestPanel::ActiveCards() const {
    std::vector<QuestItemUI*> cards;
    for (const auto& card : _activeQuests) {
        if (card) cards.push_back(card.get());
    }
    return cards;
}

// Null is refused first, since it would otherwise match a list entry whose card has been
// destroyed.
bool QuestPanel::IsListed(const QuestItemUI* card) const {
    return card && std::any_of(_activeQuests.begin(), _activeQuests.end(),
                               [card](const auto& each) { return each.get() == card; });
}

void QuestPanel::SetPanelAlpha(float alpha) {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(alpha);
    // An invisible panel must not take the taps meant for the game.
    canvasGroup->SetBlocksRaycasts(alpha > 0);
}

// Only the scene wiring is listed; the cards, the focus and the pending removals are built at run
// time.
void QuestPanel::Reflect(engine::Fields& f) {
    f("questItemsContainer", questItemsContainer)("questItemPrefab", questItemPrefab)(
        "panelRectTrans", panelRectTrans)("togglePanelButton", togglePanelButton)(
        "toggleIcon", toggleIcon)("canvasGroup", canvasGroup)("cardLayout", cardLayout);
}

LUMORA_REGISTER_COMPONENT(game::QuestPanel);
LUMORA_REGISTER_OPERATION(game::QuestPanel, TogglePanel);

}  // namespace game
