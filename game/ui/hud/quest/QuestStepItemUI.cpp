/*
 * Draws one quest step and passes the step's done and reset events to the callback given to Init.
 * The row does not read the step's state itself: the callback's owner decides and answers through
 * UpdateStatus, which sets icon, colours and sound. Listening follows the enabled state until
 * UnregisterEvent ends it.
 */
#include "game/ui/hud/quest/QuestStepItemUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/TypeSound.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void QuestStepItemUI::Init(QuestStepConfig* step, std::function<void()> onStepUpdate) {
    // The old step is left before it is replaced; afterwards Listen could no longer reach it to
    // remove the handlers.
    Listen(false);
    _associatedStep = step;
    _onStepUpdate = std::move(onStepUpdate);
    _unregistered = false;
    if (stepDescriptionText) stepDescriptionText->SetText(step ? step->StepDescription() : "");
    // A row that is not active yet starts listening in OnEnable.
    if (isActiveAndEnabled()) Listen(true);
    SetStatus(QuestStepStatus::Begin);
}

void QuestStepItemUI::OnStepUpdate() {
    if (_onStepUpdate) _onStepUpdate();
}

void QuestStepItemUI::UnregisterEvent() {
    // Set so that a later OnEnable does not subscribe again; only Init clears it.
    _unregistered = true;
    Listen(false);
}

void QuestStepItemUI::Listen(bool on) {
    QuestStepConfig* step = _associatedStep.get();
    if (!step || on == _listening) return;
    _listening = on;
    if (on) {
        step->onStepDone.Add(this, &QuestStepItemUI::OnStepUpdate);
        step->onStepReset.Add(this, &QuestStepItemUI::OnStepUpdate);
    } else {
        step->onStepDone.Remove(this, &QuestStepItemUI::OnStepUpdate);
        step->onStepReset.Remove(this, &QuestStepItemUI::OnStepUpdate);
    }
}

// The sound plays only the first time the row turns done. Done, undone, done again shows Done,
// Reset, Done with one sound, while a row that was never done shows Begin.
void QuestStepItemUI::UpdateStatus(bool isDone) {
    if (isDone) {
        if (!_anyTimeDone) AudioAssistant::Shot(TypeSound::StepComplete);
        _anyTimeDone = true;
        SetStatus(QuestStepStatus::Done);
    } else {
        SetStatus(_anyTimeDone ? QuestStepStatus::Reset : QuestStepStatus::Begin);
    }
    const std::size_t index = isDone ? 0 : 1;
    // A colour list too short for the index leaves the present colour in place.
    if (stepBg && index < bgColors.size()) stepBg->SetColor(bgColors[index]);
    if (stepDescriptionText && index < textColors.size())
        stepDescriptionText->SetColor(textColors[index]);
}

void QuestStepItemUI::SetStatus(QuestStepStatus status) {
    _currentStatus = status;
    for (auto& [each, icon] : stepStatusMap) {
        if (icon) icon->SetActive(each == status);
    }
}

// A done row stays at full alpha with or without focus; only an open row without focus is dimmed
// to half.
void QuestStepItemUI::SetFocus(bool isFocus) {
    if (canvasGroup) canvasGroup->SetAlpha(IsDone() || isFocus ? 1.0f : 0.5f);
}

std::string QuestStepItemUI::Description() const {
    if (stepDescriptionText) return stepDescriptionText->text();
    return _associatedStep ? _associatedStep->StepDescription() : std::string();
}

void QuestStepItemUI::OnEnable() {
    if (!_unregistered) Listen(true);
}

void QuestStepItemUI::OnDisable() {
    Listen(false);
}

void QuestStepItemUI::OnDestroy() {
    Listen(false);
}

void QuestStepItemUI::Reflect(engine::Fields& f) {
    f("rectTrans", rectTrans)("stepDescriptionText", stepDescriptionText)(
        "stepStatusMap", stepStatusMap)("stepBg", stepBg)("textColors", textColors)(
        "bgColors", bgColors)("canvasGroup", canvasGroup);
}

LUMORA_REGISTER_COMPONENT(game::QuestStepItemUI);

}  // namespace game
