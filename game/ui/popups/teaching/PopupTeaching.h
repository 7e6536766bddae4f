// The homework game with the sister: `exerciseItemAmount` exercises drawn at random from the
// study configuration, shown one picture at a time; the answer buttons come 0.6 s after each
// picture and either one moves on (answers are not scored). After the last one the teaching
// step is done, the exercise tablet goes from her hands back home and the popup closes,
// bringing back the heads-up display.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/config/SisterStudyConfig.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Image;
}

namespace game {

class InteractData;
class QuestStepConfig;

class PopupTeaching : public UIPanel {
public:
    static constexpr float kButtonsDelay = 0.6f;

    engine::AssetRef<SisterStudyConfig> studyConfig;
    engine::Ref<engine::Image> questionImg;
    // The answer buttons.
    engine::Ref<engine::GameObject> buttonGroup;
    int exerciseItemAmount = 3;
    engine::AssetRef<QuestStepConfig> completeTeachingStep;

    // The popup while it shows, else null.
    static PopupTeaching* Instance();
    // Opens it for the player of `interactData`; null when it could not be made. With no
    // exercise to show it completes at once.
    static PopupTeaching* Show(InteractData* interactData);

    // This opening's exercises, in the order shown.
    const std::vector<ExerciseItemData>& ExerciseItems() const { return _exerciseItems; }
    int CurrentExerciseIndex() const { return _currentExerciseIndex; }
    bool ButtonsShown() const { return buttonGroup && buttonGroup->activeSelf(); }

    // The answer buttons: the next exercise.
    void MarkCorrect();
    void MarkWrong();
    // The normal close, then the heads-up display again.
    void Close() override;

    UiPanelType GetId() const override { return UiPanelType::PopupTeaching; }
    void OnDisappear() override;
    void Reflect(engine::Fields& f) override;

private:
    void Open(InteractData* interactData);
    void ShowExercise();
    void Next();
    void Complete();
    void SetButtonsShown(bool shown);

    InteractData* _interactData = nullptr;  // assets live as long as the world
    int _currentExerciseIndex = 0;
    std::vector<ExerciseItemData> _exerciseItems;
    engine::Tween _buttonsDelay;
};

}  // namespace game
