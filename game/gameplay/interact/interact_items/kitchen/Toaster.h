// The toaster: takes a slice of raw bread from the hands, toasts it for the toast time with a
// progress bar, and hands the toast to empty hands. It takes no bread while it toasts or while
// toast waits to be taken.
//
// A toast: the carrier sinks (0.1 s), the bar runs from 0 to 1 over the toast time, then the
// toasted slice shows, the done slot runs and the carrier rises (0.1 s) before the done step.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Outline.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/kitchen/CookedDish.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class Toaster : public engine::Behaviour, public IInteractable {
public:
    static constexpr float kCarrierMoveTime = 0.1f;
    // The toast is made this high above the origin, out of sight until the pick animation
    // takes it into the hand.
    static constexpr float kSpawnHeight = 100;

    engine::Ref<engine::Outline> highlight;
    engine::Ref<engine::GameObject> breadVisualRaw;
    engine::Ref<engine::GameObject> breadVisualToasted;
    float toastTime = 2;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<CookedDish> toastedBreadPrefab;
    // The moving bread carrier.
    engine::Ref<engine::Transform> visualMovement;
    engine::Vector3 visualInitLocalPos{0, 0, 0};
    engine::Vector3 visualToastLocalPos{0, 0, 0};
    engine::AssetRef<QuestStepConfig> startToastStep;
    engine::AssetRef<QuestStepConfig> doneToastStep;
    engine::AssetRef<QuestStepConfig> takeToastedBreadStep;
    engine::Slot<> onToastDone;

    bool IsToasting() const { return _isToasting; }
    bool FinishToasting() const { return _finishToasting; }

    // Hidden: both off; shown: the raw or the toasted slice.
    void UpdateBreadVisual(bool isShow, bool isRoasted);

    // IInteractable: bread to toast while idle, or empty hands for the toast waiting.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Toasting();
    // The carried bread, when the toaster is free to take it.
    ICanToast* BreadToTake(InteractData* interactData) const;
    void MoveCarrier(const engine::Vector3& localPos);

    bool _isToasting = false;
    bool _finishToasting = false;
    CookingProgress _progress;
};

}  // namespace game
