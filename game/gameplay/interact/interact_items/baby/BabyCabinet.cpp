/*
 * Opens the baby's wardrobe once the baby is inside and completes the change when the popup calls
 * back. OnBabyGetIn takes no argument, so Interact stores the record first and both ends of the
 * change read it from there.
 */
#include "game/gameplay/interact/interact_items/baby/BabyCabinet.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/ChangeClothesHelper.h"
#include "game/ui/popups/change_clothes/PopupChangeClothes.h"

namespace game {

void BabyCabinet::Interact(InteractData* interactData) {
    // Stored before the base call, because BabyPlace::Interact runs OnBabyGetIn before it returns.
    _interactData = interactData;
    BabyPlace::Interact(interactData);
}

void BabyCabinet::OnBabyGetIn() {
    BabyPlace::OnBabyGetIn();
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    ChangeClothesHelper::StartChange(house ? house->BabyChangeClothesCam.get() : nullptr,
                                     _interactData);
    // The callback asks this Ref for the cabinet when it runs and does nothing on null.
    engine::Ref<BabyCabinet> self(this);
    PopupChangeClothes::Show(
        [self] {
            if (BabyCabinet* cabinet = self.get()) cabinet->ChangeBabyClothesComplete();
        },
        CharacterId::Baby, nullptr, false);
}

void BabyCabinet::ChangeBabyClothesComplete() {
    ChangeClothesHelper::CompleteChange(_interactData);
}

LUMORA_REGISTER_COMPONENT(BabyCabinet);
LUMORA_REGISTER_OPERATION(BabyCabinet, ChangeBabyClothesComplete);

}  // namespace game
