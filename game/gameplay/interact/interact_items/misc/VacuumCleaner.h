// The vacuum cleaner: pushed in front of the player by its handle, its head on the floor she
// stands on. The use button switches it on and off; while on, every dirty cleanable its scan box
// reports is sucked up. Its physical state never changes: released, it stands where it was.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/gameplay/misc/BoxScanner.h"
#include "game/gameplay/misc/PushObjectTransformHelper.h"

namespace game {

class VacuumCleaner : public BasePickableItem, public IToggleable {
public:
    engine::AssetRef<QuestStepConfig> pickupStep;
    engine::AssetRef<QuestStepConfig> pickUpForBabyStep;
    engine::Ref<InteractSoundBase> beginSound;
    engine::Ref<InteractSoundBase> loopSound;
    engine::Ref<InteractSoundBase> suctionSound;
    engine::Ref<PushObjectTransformHelper> transformHelper;
    // The scan box at the head; its report is wired to Clean.
    engine::Ref<BoxScanner> cleaner;
    engine::Slot<> onTurnOn;
    engine::Slot<> onTurnOff;

    // IPickable
    game::CarryType CarryType() override { return game::CarryType::RightHold; }
    bool IsCanThrow() override { return true; }
    // The pick steps done.
    void Pick(engine::Transform* parent) override;
    // Switched off, the pick steps taken back.
    void Unpick() override;
    engine::GameObject* Context() override { return gameObject(); }

    // IToggleable
    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    void Toggle() override;
    // The scan box on, the begin sound, and the loop once the begin clip is over.
    void TurnOn();
    void TurnOff();

    // Sucks up `target` when the cleaner is on and the target is a cleanable that is still dirty.
    void Clean(engine::GameObject* target);
    // The player's throw, while the cleaner is in her hand.
    void TryRelease();

    void Start() override;
    // Follows the hand after the player has moved and turned.
    void LateUpdate() override;
    void Reflect(engine::Fields& f) override;

protected:
    void UpdatePhysicDuringPick() override {}
    void UpdatePhysicDuringUnpick() override {}
    void UpdatePhysicDuringThrow(engine::Transform*) override {}
    void UpdatePhysicDuringDrop() override {}
    // Into the hand container, then placed by the handle.
    void UpdateTransformDuringPick(engine::Transform* parent) override;

private:
    engine::Routine WaitForBegin();
    void StopWaitForBegin();
    void PlaceInHand();

    bool _isActive = false;
    engine::RoutineHandle _waitForBegin;
};

}  // namespace game
