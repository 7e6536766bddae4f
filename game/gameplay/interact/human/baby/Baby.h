// The baby: a carryable item the player takes up in both arms and puts into its places. Its
// posture picks its clips and its touch area; its care controllers (bath, diaper, sleep, milk,
// dirty play) hold its state, and a care item in hand is passed the tap on the baby.
//
// The baby is not an `IBaby`: the carry base's `IPickable` is not shared with it, so places and
// the slide look for the `Baby` class itself.
//
// Picking the baby up out of a place empties that place (its touch area on, its get-out
// effects), so a place never keeps a baby that is in the player's arms.
#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/data/SerializedDictionary.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/human/baby/BabyPosture.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class BabyAnimation;
class BabyBathController;
class BabyBubbleController;
class BabyDiaperChangeController;
class BabyDirtyPlayController;
class BabyDrinkController;
class BabyInteractable;
class BabyPlace;
class BabySleepController;
class CharacterSkinController;
class LMNavMeshAgent;
class QuestStepConfig;

class Baby : public BasePickableItem,
             public ICanBath,
             public ICanChangeDiaper,
             public IMilkFeed,
             public ISlipperySlidable {
public:
    engine::Ref<BabyBathController> BathController;
    engine::Ref<BabyDiaperChangeController> DiaperChangeController;
    engine::Ref<BabySleepController> SleepController;
    engine::Ref<BabyDrinkController> DrinkController;
    engine::Ref<LMNavMeshAgent> NavMeshAgent;
    engine::Ref<game::BabyAnimation> BabyAnimation;
    engine::Ref<BabyBubbleController> BubbleController;
    engine::Ref<CharacterSkinController> SkinController;
    engine::Ref<BabyDirtyPlayController> DirtyPlay;
    SerializedDictionary<BabyPosture, engine::Ref<BabyInteractable>> interactablesByPosture;
    engine::Slot<> onPickedEvent;
    engine::Slot<> onPlaceEvent;
    engine::AssetRef<QuestStepConfig> pickUpBabyStep;
    engine::AssetRef<QuestStepConfig> catchBabyStep;
    engine::Slot<BabyPosture> onSetBabyPosture;

    Baby() { SetNeedMilk(true); }

    BabyPlace* CurrentPlace() const;
    BabyPosture CurrentPosture() const { return _currentPosture; }

    // Tests on the carried item of the last interaction record; false with empty hands.
    bool CanBath() const;
    bool CanApplyPowder() const;
    bool CanDrinkMilk() const;
    bool CanWearNewDiaper() const;
    bool CanSprayClean() const;

    // IPickable
    game::CarryType CarryType() override { return game::CarryType::TwoHand; }
    bool IsCanThrow() override { return false; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;

    // IInteractable
    // Refused while asleep; else the carry rule or a care item in hand.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    engine::GameObject* Context() override { return gameObject(); }

    // Passes the tap to the care item in hand; false when none took it.
    bool CheckInteractWithItemInHand(InteractData* interactData);

    void SetBabyPosture(BabyPosture posture);
    void UpdateAnimCurrentPosture() { SetBabyPosture(_currentPosture); }
    void UpdateCurrentPlace(BabyPlace* place);
    // Only the touch area of `posture` stays on.
    void SetPostureCollider(BabyPosture posture);
    // Out of its place (emptied) to the place's out point, seated.
    bool GetOut();
    // Crawls to the target, then sits and calls `onComplete`.
    void MoveTo(engine::Transform* target, std::function<void()> onComplete);

    // ISlipperySlidable
    void Slide() override { SetBabyPosture(BabyPosture::Sitting); }

    // ICanBath
    bool IsInBathTub() override { return _isInBathTub; }
    void SetIsInBathTub(bool value) override { _isInBathTub = value; }
    void GetSoap(float value) override;
    void GetShowered(float value) override;

    // ICanChangeDiaper
    game::DiaperChangeData* DiaperChangeData() override;
    void ApplyPowder() override;
    void WearNewDiaper() override;

    // IMilkFeed
    bool NeedMilk() override { return _needMilk; }
    void SetNeedMilk(bool value) override { _needMilk = value; }
    void GetMilk() override;

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    IPickable* Carried() const;
    bool OnChangingTableInChange();
    // The posture's clip: crying during a change, drinking while it drinks, idle otherwise.
    void PlayPostureClip(BabyPosture posture);
    void SetAgentEnabled(bool enabled);

    InteractData* _interactData = nullptr;  // assets live as long as the world
    engine::Ref<BabyPlace> _currentPlace;
    BabyPosture _currentPosture = BabyPosture::None;
    bool _isInBathTub = false;
    bool _needMilk = true;
};

}  // namespace game
