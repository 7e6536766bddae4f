/*
 * Stores one finished load of laundry and switches the camera for changing clothes. The two jobs
 * share no state: the load comes in through Interact, while the camera calls are registered
 * operations that go through the camera controller. Storing follows the hand-over used by the
 * other laundry containers, with the carried container emptied once its load has been copied.
 */
#include "game/gameplay/interact/interact_items/clothes/Wardrobe.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/clothes/ClothesContainers.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"
#include "game/gameplay/player/CamController.h"
#include "game/utils/AudioAssistant.h"

namespace game {

DailyClothesData* Wardrobe::InsideDailyClothesData() {
    return _inside ? &*_inside : nullptr;
}

void Wardrobe::AssignClothes(DailyClothesData* dailyClothesData) {
    _inside = CopyOfLoad(dailyClothesData);
}

bool Wardrobe::CanTakeIn(IClothesContainer& carried) {
    const DailyClothesData* load = carried.InsideDailyClothesData();
    // The load must be both clean and dry, so one that the dryer would still accept is refused
    // here. A wardrobe that already holds a load takes no second one.
    return !_inside && load && load->IsClean && load->IsDry;
}

bool Wardrobe::CanInteract(InteractData* interactData) {
    _interactData = interactData;
    if (!interactData) return false;
    // Empty hands are accepted for the focus, though Interact then finds no container and returns
    // without storing anything.
    if (interactData->IsNotCarryingItem()) return true;
    IClothesContainer* carried = CarriedClothesContainer(interactData);
    return carried && CanTakeIn(*carried);
}

void Wardrobe::Interact(InteractData* interactData) {
    _interactData = interactData;
    IClothesContainer* carried = CarriedClothesContainer(interactData);
    // Tested again here, so a use that comes without a fresh CanInteract cannot overwrite a stored
    // load.
    if (!carried || !CanTakeIn(*carried)) return;
    MoveClothes(*carried, *this);
    MarkDone(putClothesIntoWardrobe.get());
    AudioAssistant::Shot(TypeSound::Impact);
}

void Wardrobe::Highlight(bool highlighted) {
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

// ---- Outfit change ----

void Wardrobe::TriggerChangeClothes() {
    // The view stays on this camera until EndChangeClothes hands it back to the player's, so the
    // two calls belong together.
    if (CamController* cams = CamController::Instance())
        cams->SetVCamActive(changeClothesCam.get());
}

void Wardrobe::EndChangeClothes() {
    if (CamController* cams = CamController::Instance()) cams->SetActivePlayerVCam();
}

void Wardrobe::Reflect(engine::Fields& f) {
    f("highlightEffect", highlightEffect)("putClothesIntoWardrobe", putClothesIntoWardrobe)(
        "changeClothesCam", changeClothesCam);
}

LUMORA_REGISTER_COMPONENT(Wardrobe);
LUMORA_REGISTER_OPERATION(Wardrobe, ClearInsideClothes);
LUMORA_REGISTER_OPERATION(Wardrobe, OnQuestLaundryStart);
LUMORA_REGISTER_OPERATION(Wardrobe, TriggerChangeClothes);
LUMORA_REGISTER_OPERATION(Wardrobe, EndChangeClothes);

}  // namespace game
