// The microwave: its door opens and closes with empty hands, and any item that can be warmed
// goes in through the open door and cooks for the length of the cook sound.
//
// A cook: the item leaves the hand for the slot (0.2 s), the door closes (0.2 s), then the cook
// sound plays with the smoke showing for the length of its clip. The item stays inside until
// the player takes it: while it is there an opened door turns the microwave's own collider off,
// so the item can be looked at and picked, and taking it turns the collider back on.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/InteractSoundBase.h"

namespace game {

class PlayerInteract;

class Microwave : public engine::Behaviour, public IInteractable, public IToggleable {
public:
    static constexpr float kDoorTime = 0.3f;
    static constexpr float kPutInTime = 0.2f;
    static constexpr float kCloseTime = 0.2f;
    // The cook without a clip to time it.
    static constexpr float kCookTimeWithoutClip = 2;

    engine::Ref<engine::Outline> highlight;
    // The door's pivot.
    engine::Ref<engine::Transform> rot;
    // The slot an item is put in.
    engine::Ref<engine::Transform> place;
    engine::Ref<InteractSoundBase> cookSound;
    engine::Ref<engine::Collider> mainCollider;
    engine::Ref<engine::GameObject> smokeEffect;

    static engine::Vector3 OpenLocalRotation() { return {0, 90, 0}; }
    static engine::Vector3 CloseLocalRotation() { return {0, 0, 0}; }

    bool InUse() const { return _inUse; }
    // The item inside, until the player takes it.
    IMicrowaveCookable* CurrentCookable() const { return _currentCookable.get(); }
    // The cook sound's clip length.
    float CookTime() const;

    // IToggleable: active is the door open.
    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    void Toggle() override;

    // IInteractable
    bool CanInteract(InteractData*) override { return !_inUse; }
    // Empty hands toggle the door. A carried item it cannot cook does nothing; one it can opens
    // the closed door, or goes in through the open one when the slot is empty.
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Cook(IMicrowaveCookable* item, PlayerInteract* interact);
    void PutIn(IMicrowaveCookable* item, PlayerInteract* interact);
    void ShowSmoke(bool show);
    bool CookableInSlot() const;
    void OnCookablePicked();
    void Forget();

    bool _inUse = false;
    bool _isActive = false;
    engine::Ref<IMicrowaveCookable> _currentCookable;
    // From the end of a cook until the item is taken.
    bool _waitingForPick = false;
};

}  // namespace game
