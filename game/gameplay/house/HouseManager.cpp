/*
 * Holds scene references for other code to read, and fills the few that may be empty when it
 * starts. Beyond that it does two jobs. Wall stains are added and removed through a list without
 * duplicates, and a removal that leaves it empty completes the quest step. Hidden items are
 * brought back by a routine that waits out a delay and then polls the camera each frame until the
 * item's position is off screen.
 */
#include "game/gameplay/house/HouseManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/garden/BasketballHitPoint.h"
#include "game/gameplay/interact/interact_items/pet/PetBowl.h"
#include "game/utilities/Yielders.h"

namespace game {

void HouseManager::Reflect(engine::Fields& f) {
    f("SisterSleepPoint", SisterSleepPoint)("SisterWakeUpPoint", SisterWakeUpPoint);
    f("SisterMirrorStandPoint", SisterMirrorStandPoint)("SisterWavingPoint", SisterWavingPoint);
    f("SisterTVSeat", SisterTVSeat)("SisterEatingPoint", SisterEatingPoint);
    f("SisterWatchTVSeat", SisterWatchTVSeat)("SisterStudySeat", SisterStudySeat);
    f("SisterPianoPoint", SisterPianoPoint)("SisterRoomChangeClothesCam",
                                            SisterRoomChangeClothesCam);
    f("SisterBathroomStandPoint", SisterBathroomStandPoint);
    f("SisterWanderingPoint", SisterWanderingPoint)("FatherWanderingPoint", FatherWanderingPoint);
    f("FatherWavingPoint", FatherWavingPoint)("FatherChangeClothesPoint", FatherChangeClothesPoint);
    f("FatherRoomChangeClothesCam", FatherRoomChangeClothesCam);
    f("FatherEatingPoint", FatherEatingPoint)("FatherWatchTVSeat", FatherWatchTVSeat);
    f("FatherSleepPoint", FatherSleepPoint)("FatherWorkingPoint", FatherWorkingPoint);
    f("FatherBasketballPoint", FatherBasketballPoint);
    f("BabyChangeClothesCam", BabyChangeClothesCam)("BabyDirtyPlayPoint", BabyDirtyPlayPoint);
    f("DogWanderingPoint", DogWanderingPoint);
    // The first two keys lack the underscore of their fields, whose bare names are already types.
    f("EatingTable", EatingTable_)("GateArea", GateArea_)("BasketballBasket", BasketballBasket);
    f("KitchenWaterFaucetPoint", KitchenWaterFaucetPoint);
    f("KitchenWaterTapPoint", KitchenWaterTapPoint)("MilkPowerPoint", MilkPowerPoint);
    f("cleanAllDrawingStainsStep", cleanAllDrawingStainsStep);
    f("DogBowl", DogBowl);
}

void HouseManager::Start() {
    // This replaces any camera given to SetMainCamera before Start.
    _camera = engine::Camera::main();
    // The table, the gate and the hoop stand in their rooms, which the scene's references
    // cannot reach: empty ones take the scene's only one.
    if (!EatingTable_) EatingTable_ = engine::Object::FindObjectOfType<EatingTable>();
    if (!GateArea_) GateArea_ = engine::Object::FindObjectOfType<GateArea>();
    // The father throws at the garden hoop's basket.
    if (!BasketballBasket) {
        if (auto* basket = engine::Object::FindObjectOfType<BasketballHitPoint>())
            BasketballBasket = basket->transform();
    }
}

void HouseManager::AddDrawingStain(Stain* stain) {
    if (!stain) return;
    auto same = [stain](const engine::Ref<Stain>& s) { return s.get() == stain; };
    // A stain reported twice is kept once, so NumberCurrentStains does not count it double.
    if (std::find_if(_drawingStains.begin(), _drawingStains.end(), same) != _drawingStains.end())
        return;
    _drawingStains.emplace_back(stain);
}

// Until a removal prunes them, destroyed stains still count in NumberCurrentStains. Passing null
// prunes only those.
void HouseManager::RemoveDrawingStain(Stain* stain) {
    // Stains destroyed without being removed read empty and go too.
    std::erase_if(_drawingStains,
                  [stain](const engine::Ref<Stain>& s) { return !s || s.get() == stain; });
    if (_drawingStains.empty() && cleanAllDrawingStainsStep) cleanAllDrawingStainsStep->Done();
}

void HouseManager::TemporaryHideItem(engine::GameObject* context, float time) {
    if (!context) return;
    context->SetActive(false);
    // The routine is started on this manager, not on the item that was just deactivated, and it
    // holds a Ref so that it can notice the item being destroyed during the wait.
    StartRoutine(ShowAgain(engine::Ref<engine::GameObject>(context), time));
}

engine::Routine HouseManager::ShowAgain(engine::Ref<engine::GameObject> context, float time) {
    co_await Yielders::Get(time);
    // The reference is tested again on every frame: a destroyed item ends the loop, and the check
    // below then finds nothing to show. With no camera the position counts as off screen, so the
    // item returns right after the delay.
    while (context && CheckItemInCameraRange(context.get()))
        co_await engine::NextFrame{};
    if (engine::GameObject* item = context.get()) item->SetActive(true);
}

bool HouseManager::CheckItemInCameraRange(engine::GameObject* context) const {
    // Only the object's position is tested, not its bounds; part of a large item can be in view
    // while this is false.
    return context && IsOnScreen(context->transform()->position());
}

bool HouseManager::IsOnScreen(const engine::Vector3& position) const {
    engine::Camera* camera = _camera.get();
    if (!camera) return false;
    const engine::Vector3 v = camera->WorldToViewportPoint(position);
    // Viewport coordinates run from 0 to 1 across the screen, edges included here. The depth test
    // is needed because a point behind the camera can also map into that range: (0.5, 0.5, -2)
    // passes on x and y and is refused on z.
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z > 0;
}

LUMORA_REGISTER_COMPONENT(HouseManager);

}  // namespace game
