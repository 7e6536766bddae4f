/*
 * Builds a quest card with a row for each visible step, and keeps the rows' done marks and the
 * highlighted current step up to date. Init creates the rows, and a row's callback leads to
 * QuestStepUpdate, which marks the rows through MarkStep, scrolls to the first unfinished one and
 * focuses it. SetFocus separately folds or unfolds the card. The step map finds a row by its
 * config, while the list keeps the display order used for scrolling and focus.
 */
#include "game/ui/hud/quest/QuestItemUI.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/quests/quests_config/QuestCategoryConfig.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/hud/quest/QuestStepItemUI.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

// The card's resizing and the arrow's turn share kFocusTime so they end together; the other two go
// to the scroll.
constexpr float kFocusTime = 0.15f;
constexpr float kScrollTime = 0.2f;
constexpr float kScrollDelay = 0.7f;

}  // namespace

void QuestItemUI::Init(QuestConfig* quest, std::function<void(QuestItemUI*)> onFocusQuest) {
    _questConfig = quest;
    if (questNameText) questNameText->SetText(quest ? quest->QuestName() : "");
    if (quest && stepPrefab && stepsContainer) {
        for (QuestStepData& entry : quest->steps) {
            QuestStepConfig* step = entry.stepConfig.get();
            // A hidden step gets no row, and a step listed twice gets only one.
            if (!step || !entry.isShowing || _stepsItemMap.count(step)) continue;
            QuestStepItemUI* row =
                engine::Instantiate(stepPrefab.get(), stepsContainer->transform());
            if (!row) continue;
            // A change reported by a row scrolls the list; the redraws from Init and OnEnable do
            // not.
            row->Init(step, [this] { QuestStepUpdate(true); });
            _stepsItemMap[step] = row;
            _allSteps.emplace_back(row);
        }
        // The snap reads the list's height.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*stepsContainer);
    }
    _onFocusQuest = std::move(onFocusQuest);
    QuestStepUpdate(false);
    FocusCurrentStep();

    const int reward = quest ? quest->MoneyReward() : 0;
    if (moneyContainer) moneyContainer->SetActive(reward > 0);
    if (moneyRewardText) moneyRewardText->SetText(std::to_string(reward));
    QuestCategoryConfig* category = quest ? quest->Category() : nullptr;
    if (questCategoryIcon) {
        questCategoryIcon->SetSpriteAsset(category ? category->Icon() : nullptr);
        // Without an icon the image would draw a blank box.
        questCategoryIcon->SetEnabled(category && category->Icon());
    }
    if (questCategoryName) questCategoryName->SetText(category ? category->Name() : "");
}

// The description is hidden at once on folding, but on unfolding it appears only when the card has
// reached its height. onComplete runs at that same moment, which for an instant change is before
// this method returns.
void QuestItemUI::SetFocus(bool isFocus, std::function<void()> onComplete, bool isInstant) {
    _expanded = isFocus;
    if (!isFocus && questDescriptionCanvasGroup) questDescriptionCanvasGroup->SetAlpha(0);
    // An open card with no row or one row takes smallHeight; from two rows on it takes
    // defaultHeight.
    const float height = !isFocus               ? disableHeight
                         : _allSteps.size() < 2 ? smallHeight
                                                : defaultHeight;
    engine::Ref<engine::CanvasGroup> description = questDescriptionCanvasGroup;
    auto arrived = [description, isFocus, onComplete = std::move(onComplete)] {
        if (isFocus && description) description->SetAlpha(1);
        if (onComplete) onComplete();
    };
    const engine::Vector3 arrowAngles{0, 0, isFocus ? 180.0f : 0.0f};
    // Stops a turn or resize still under way, which would otherwise pull against the new target.
    if (arrowTrans) engine::Tweens::KillTweensOf(arrowTrans.get());
    if (rectTrans) engine::Tweens::KillTweensOf(rectTrans.get());
    if (isInstant) {
        if (arrowTrans) arrowTrans->SetLocalEulerAngles(arrowAngles);
        if (rectTrans) rectTrans->SetSizeDelta({kWidth, height});
        arrived();
        return;
    }
    if (arrowTrans) engine::TransformTweens::LocalRotate(arrowTrans.get(), arrowAngles, kFocusTime);
    if (rectTrans) {
        engine::UITweens::SizeDelta(rectTrans.get(), {kWidth, height}, kFocusTime)
            .OnCompleted(std::move(arrived));
    } else {
        // With no rectangle there is no resize to wait for, so completion is reported directly.
        arrived();
    }
}

// Goes from the last step to the first because a row's first marking in a pass decides. If the
// third step is done and requires the first, the first is marked done through it, and its own
// later turn is skipped. Going forwards, the first step would already have been marked by its own
// state alone.
void QuestItemUI::QuestStepUpdate(bool needScrollToCurrentStep) {
    _updatedStepItems.clear();
    if (QuestConfig* quest = _questConfig.get()) {
        for (auto entry = quest->steps.rbegin(); entry != quest->steps.rend(); ++entry)
            MarkStep(entry->stepConfig.get(), false);
    }
    // Callers passing false set the focus themselves with FocusCurrentStep.
    if (!needScrollToCurrentStep) return;
    for (std::size_t i = 0; i < _allSteps.size(); ++i) {
        QuestStepItemUI* row = _allSteps[i].get();
        if (!row || row->IsDone()) continue;
        // The index is the row's place in the list; when every row is done, nothing scrolls.
        Utils::SnapToItemAtIndex(stepsContainer.get(), static_cast<int>(i), stepHeight, paddingTop,
                                 spacing, viewPortHeight, kScrollTime, kScrollDelay, false);
        break;
    }
    FocusCurrentStep();
}

// Marks a row, then the steps it requires, recursively. A done step forces its requirements to
// done; an unfinished one leaves each to its own state. A step without a row ends the walk, so
// nothing is passed on through it.
void QuestItemUI::MarkStep(QuestStepConfig* step, bool forcedDone) {
    if (!step) return;
    auto found = _stepsItemMap.find(step);
    if (found == _stepsItemMap.end() || !found->second) return;
    QuestStepItemUI* row = found->second.get();
    for (const QuestStepItemUI* updated : _updatedStepItems) {
        // Also ends the recursion if steps require each other in a circle.
        if (updated == row) return;
    }
    _updatedStepItems.push_back(row);
    const bool isDone = forcedDone || step->IsDone();
    row->UpdateStatus(isDone);
    QuestStepData* entry = _questConfig ? _questConfig->GetStepDataAtConfig(step) : nullptr;
    if (!entry) return;
    // Copied: a redraw must not depend on the quest's list staying put while it marks.
    const auto required = entry->requiredSteps;
    for (const auto& each : required)
        MarkStep(each.get(), isDone);
}

// All rows lose focus first, since the current step can move backwards when a step is undone. Then
// the first unfinished row gets it, or none if all are done.
void QuestItemUI::FocusCurrentStep() {
    for (auto& row : _allSteps) {
        if (row) row->SetFocus(false);
    }
    for (auto& row : _allSteps) {
        if (row && !row->IsDone()) {
            row->SetFocus(true);
            return;
        }
    }
}

void QuestItemUI::FocusQuest() {
    if (_onFocusQuest) _onFocusQuest(this);
}

// Only makes the rows unregister; the card stays on screen until Remove.
void QuestItemUI::GetRemoved() {
    for (auto& row : _allSteps) {
        if (row) row->UnregisterEvent();
    }
}

void QuestItemUI::Remove() {
    if (questButton) engine::Object::Destroy(questButton.get());
    // Out of the layout at once; the object itself goes at the end of the frame.
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

const std::string& QuestItemUI::QuestName() const {
    // A reference is returned, so the empty fallback has to outlive the call.
    static const std::string kNone;
    return _questConfig ? _questConfig->QuestName() : kNone;
}

// Missing rows are left out, so a position here can differ from the index used for scrolling.
std::vector<QuestStepItemUI*> QuestItemUI::Rows() const {
    std::vector<QuestStepItemUI*> rows;
    for (const auto& row : _allSteps) {
        if (row) rows.push_back(row.get());
    }
    return rows;
}

// Does nothing when the card is enabled before Init has given it a quest.
void QuestItemUI::OnEnable() {
    // Steps done or undone while the card was hidden went unheard.
    if (_questConfig) {
        QuestStepUpdate(false);
        FocusCurrentStep();
    }
}

void QuestItemUI::Reflect(engine::Fields& f) {
    f("questNameText", questNameText)("stepPrefab", stepPrefab)("stepsContainer", stepsContainer)(
        "stepScrollRect", stepScrollRect)("moneyContainer", moneyContainer)(
        "moneyRewardText", moneyRewardText)("questButton", questButton)(
        "questDescriptionCanvasGroup", questDescriptionCanvasGroup)("rectTrans", rectTrans)(
        "arrowTrans", arrowTrans)("defaultHeight", defaultHeight)("smallHeight", smallHeight)(
        "disableHeight", disableHeight)("questCategoryIcon", questCategoryIcon)(
        "questCategoryName", questCategoryName)("stepHeight", stepHeight)("paddingTop", paddingTop)(
        "spacing", spacing)("viewPortHeight", viewPortHeight);
}

LUMORA_REGISTER_COMPONENT(game::QuestItemUI);
LUMORA_REGISTER_OPERATION(game::QuestItemUI, FocusQuest);

}  // namespace game
