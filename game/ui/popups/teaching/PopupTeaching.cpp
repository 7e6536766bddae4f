/*
 * Steps through a random selection of exercises, with a timer holding back the answer buttons for
 * each picture. Open prepares the list and calls ShowExercise; each answer goes through Next,
 * which advances the index and calls ShowExercise again. When the index reaches the end of the
 * list, Complete finishes the quest step, sends the tablet home and closes the popup. Calling
 * Close directly skips the quest step and the tablet.
 */
#include "game/ui/popups/teaching/PopupTeaching.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/misc/QuestionTablet.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"

namespace game {

PopupTeaching* PopupTeaching::Instance() {
    return PanelInstance<PopupTeaching>::Get();
}

PopupTeaching* PopupTeaching::Show(InteractData* interactData) {
    PopupTeaching* panel = PanelInstance<PopupTeaching>::New(UiPanelType::PopupTeaching);
    if (!panel) return nullptr;
    panel->OnAppear();
    panel->Open(interactData);
    return panel;
}

void PopupTeaching::Open(InteractData* interactData) {
    SetButtonsShown(false);
    _interactData = interactData;
    _currentExerciseIndex = 0;
    // A copy: the configuration is shared and its order is authored.
    _exerciseItems = studyConfig ? studyConfig->exercises : std::vector<ExerciseItemData>{};
    engine::Random::Shuffle(_exerciseItems);
    // A negative amount is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number and keep the whole list. With 5 exercises and an amount of 3, the first 3
    // after the shuffle remain; with only 2, both are kept.
    const auto amount = static_cast<std::size_t>(std::max(exerciseItemAmount, 0));
    if (_exerciseItems.size() > amount) _exerciseItems.resize(amount);
    ShowExercise();
}

void PopupTeaching::ShowExercise() {
    // With 3 exercises, indices 0 to 2 show pictures and index 3 completes. An empty list
    // completes at index 0.
    if (_currentExerciseIndex >= static_cast<int>(_exerciseItems.size())) {
        Complete();
        return;
    }
    const ExerciseItemData& item = _exerciseItems[static_cast<std::size_t>(_currentExerciseIndex)];
    if (questionImg) questionImg->SetSpriteAsset(item.sprite);
    // An earlier timer is stopped so it cannot reveal the buttons too soon for this picture.
    _buttonsDelay.Kill();
    // The callback holds a Ref and tests it, since the popup may be gone when the delay ends.
    engine::Ref<PopupTeaching> self(this);
    _buttonsDelay = engine::Tweens::DelayedCall(kButtonsDelay, [self] {
        if (self) self->SetButtonsShown(true);
    });
}

void PopupTeaching::SetButtonsShown(bool shown) {
    if (buttonGroup) buttonGroup->SetActive(shown);
}

void PopupTeaching::MarkCorrect() {
    Next();
}

void PopupTeaching::MarkWrong() {
    Next();
}

void PopupTeaching::Next() {
    // The buttons are hidden before the next picture appears, so a quick second tap cannot skip
    // it.
    SetButtonsShown(false);
    ++_currentExerciseIndex;
    ShowExercise();
}

void PopupTeaching::Complete() {
    _buttonsDelay.Kill();
    if (completeTeachingStep) completeTeachingStep->Done();
    // The carried item may be absent or of another kind; the cast then gives null and nothing is
    // sent home.
    IPickable* carried = _interactData ? _interactData->CarryingItem() : nullptr;
    if (auto* tablet = dynamic_cast<QuestionTablet*>(carried)) tablet->ReturnHome(_interactData);
    Close();
}

void PopupTeaching::Close() {
    UIPanel::Close();
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SetActiveAlpha(true);
}

void PopupTeaching::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupTeaching>::Clear(this);
    _buttonsDelay.Kill();
}

void PopupTeaching::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("studyConfig", studyConfig)("questionImg", questionImg)("buttonGroup", buttonGroup)(
        "exerciseItemAmount", exerciseItemAmount)("completeTeachingStep", completeTeachingStep);
}

LUMORA_REGISTER_COMPONENT(PopupTeaching);
LUMORA_REGISTER_OPERATION(PopupTeaching, MarkCorrect);
LUMORA_REGISTER_OPERATION(PopupTeaching, MarkWrong);
LUMORA_REGISTER_OPERATION(PopupTeaching, Close);

}  // namespace game
