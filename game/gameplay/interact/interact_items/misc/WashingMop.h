// The mop: carried, it wipes a stain within reach. A stain further away brings the player up to
// `maxReach` from it first; the wipe then plays the mopping clip while the model swings to its
// wiping pose, and the stain counts as wiped `cleanRatio` of the way through the clip.
//
// It keeps its physical state whether carried, dropped or thrown.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class QuestConfig;

class WashingMop : public BasePickableItem {
public:
    static constexpr float kApproachTime = 0.35f;
    static constexpr float kPoseTime = 0.2f;

    // The mop model inside the item.
    engine::Ref<engine::Transform> modelRoot;
    // The model's local pose while wiping (Euler degrees).
    engine::Vector3 cleanHandPosition{0, 0, 0};
    engine::Vector3 cleanHandRotation{0, 0, 0};
    float cleanHandResetDelay = 0;
    float maxReach = 1.5f;
    // The wiping clip's length.
    float cleanDelay = 1;
    // The fraction of the clip after which the stain counts as wiped.
    float cleanRatio = 0.5f;
    engine::AssetRef<QuestStepConfig> pickupStep;
    engine::Slot<> onContact;

    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;

    // Wipes `cleanable`, calling `onClean` once it counts as wiped. Needs the player.
    void Clean(ICleanable* cleanable, Callback onClean);

    void Reflect(engine::Fields& f) override;

protected:
    void UpdatePhysicDuringPick() override {}
    void UpdatePhysicDuringUnpick() override {}
    void UpdatePhysicDuringThrow(engine::Transform*) override {}
    void UpdatePhysicDuringDrop() override {}

private:
    // A quest that starts while the mop is in hand finds its pick step done.
    void HandleQuestAdded(QuestConfig* quest);
    void StartWipe(ICleanable* cleanable, Callback onClean);
    // The model to `position` and `euler`, together over kPoseTime after `delay`.
    void PoseModel(const engine::Vector3& position, const engine::Vector3& euler, float delay);
};

}  // namespace game
