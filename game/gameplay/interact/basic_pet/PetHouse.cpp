/*
 * Keeps one pet locked or living in its house. Start copies the saved unlock into _isUnlock and
 * then either shows the locked objects or spawns the pet; Unlock makes the same change during play
 * and also saves the id and raises onUnlock. Interact merely raises onStartUnlock, so whatever is
 * wired there has to end in a call to Unlock, as OpenUnlockPopup does through its callback.
 */
#include "game/gameplay/interact/basic_pet/PetHouse.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/gameplay/interact/basic_pet/BasicPet.h"
#include "game/ui/popups/unlock_pet/PopupUnlockPet.h"

namespace game {

bool PetHouse::SavedUnlock() const {
    // Without a game manager there is no saved data to ask, so the house's own flag answers.
    if (!GameManager::HasInstance()) return _isUnlock;
    return GameManager::Instance()->data.user.inventoryData.IsPetUnlocked(petId);
}

void PetHouse::Start() {
    _isUnlock = SavedUnlock();
    ShowLockedObjects(!_isUnlock);
    if (_isUnlock) SpawnPet();
}

void PetHouse::Unlock() {
    if (_isUnlock) return;
    // Set before anything else, so a repeated call, such as from a second popup callback, returns
    // at the check above and does not raise onUnlock again.
    _isUnlock = true;
    ShowLockedObjects(false);
    SpawnPet();
    if (GameManager::HasInstance())
        GameManager::Instance()->data.user.inventoryData.UnlockPet(petId);
    onUnlock.Invoke();
}

void PetHouse::OpenUnlockPopup() {
    if (_isUnlock) return;
    engine::Ref<PetHouse> self(this);
    PopupUnlockPet::Show([self] {
        if (PetHouse* house = self.get()) house->Unlock();
    });
}

void PetHouse::ShowLockedObjects(bool locked) {
    for (const auto& obj : {petPlaceHolder, adsIconObj, fxZone})
        if (obj) obj->SetActive(locked);
}

void PetHouse::SpawnPet() {
    if (_pet) return;
    const BasicPet* prefab = petPrefab.get();
    if (!prefab) {
        engine::Log::Error("PetHouse " + petId + ": no pet template to spawn");
        return;
    }
    // The kind is checked on the template, before Instantiate, so a refused pet leaves no copy in
    // the scene.
    if (prefab->petType != PetType::Dog) {
        engine::Log::Error("PetHouse " + petId + ": a pet house keeps only a dog, not a " +
                           std::string(engine::NameOf(prefab->petType)) + "; no pet spawned");
        return;
    }
    engine::Transform* at = petSpawn ? petSpawn.get() : Transform();
    _pet = engine::Instantiate(prefab, at->position(), at->rotation(), nullptr);
    if (BasicPet* pet = _pet.get()) {
        pet->gameObject()->SetActive(true);
        pet->Init();
    }
}

bool PetHouse::CanInteract(InteractData*) {
    return !SavedUnlock();
}

void PetHouse::Interact(InteractData*) {
    if (!SavedUnlock()) onStartUnlock.Invoke();
}

void PetHouse::Highlight(bool highlighted) {
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
    // The outline follows the highlight in both states; the focus events are for a locked house
    // alone.
    if (_isUnlock) return;
    if (highlighted) {
        onFocus.Invoke();
    } else {
        onLoseFocus.Invoke();
    }
}

void PetHouse::Reflect(engine::Fields& f) {
    f("petId", petId)("highlightEffect", highlightEffect)("petPlaceHolder", petPlaceHolder)(
        "adsIconObj", adsIconObj)("fxZone", fxZone)("petPrefab", petPrefab)("petSpawn", petSpawn)(
        "onFocus", onFocus)("onLoseFocus", onLoseFocus)("onStartUnlock", onStartUnlock)("onUnlock",
                                                                                        onUnlock);
}

LUMORA_REGISTER_COMPONENT(PetHouse);
LUMORA_REGISTER_OPERATION(PetHouse, Unlock);
LUMORA_REGISTER_OPERATION(PetHouse, OpenUnlockPopup);

}  // namespace game
