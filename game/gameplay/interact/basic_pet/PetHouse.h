// A pet house in the garden. Locked, it shows a placeholder pet, an ad icon and an effect zone,
// and using it starts the authored unlock flow, which ends in Unlock. Unlocked (saved by pet id
// in the inventory), its pet lives in the house; a new run spawns it at once. Only a dog can
// live in a pet house: the house refuses any other kind.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class BasicPet;

class PetHouse : public LMBehaviour, public IInteractable {
public:
    // The id saved in InventoryData.unlockedPets.
    std::string petId;
    engine::Ref<engine::Outline> highlightEffect;
    // Shown only while locked.
    engine::Ref<engine::GameObject> petPlaceHolder;
    engine::Ref<engine::GameObject> adsIconObj;
    engine::Ref<engine::GameObject> fxZone;
    engine::Ref<BasicPet> petPrefab;
    engine::Ref<engine::Transform> petSpawn;
    engine::Slot<> onFocus;
    engine::Slot<> onLoseFocus;
    engine::Slot<> onStartUnlock;
    // Raised by the unlock itself, not by a saved unlock restored at Start.
    engine::Slot<> onUnlock;

    bool IsUnlock() const { return _isUnlock; }
    BasicPet* Pet() const { return _pet.get(); }
    // The unlock flow's end: the locked-only objects hidden, the pet spawned and the id saved
    // (at the next save point). Nothing the second time.
    void Unlock();
    // An unlock flow: the unlock-pet popup, whose paid ad calls Unlock.
    void OpenUnlockPopup();

    // IInteractable: offered only while the saved data does not list the pet.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    bool SavedUnlock() const;
    void ShowLockedObjects(bool locked);
    void SpawnPet();

    engine::Ref<BasicPet> _pet;
    bool _isUnlock = false;
};

}  // namespace game
