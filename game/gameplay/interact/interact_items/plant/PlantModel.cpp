/*
 * Turns water hits into completed watering passes and relays the plant's questions and events
 * through the callbacks handed over in Init. GetWater only gathers points; Update compares them
 * with the threshold, so at most one pass completes per frame. Without callbacks, watering is
 * allowed, the last-stage answer is no and hatches go nowhere. Product spawning and index lookups
 * are left to the HatchableHelper.
 */
#include "game/gameplay/interact/interact_items/plant/PlantModel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/plant/HatchableHelper.h"
#include "game/gameplay/interact/interact_items/plant/PlantingIndicatorManager.h"

namespace game {

void PlantModel::Init(Callback onGetWatered, std::function<bool()> checkCanBeWater,
                      std::function<void(IHatchable*)> onHatch,
                      std::function<bool()> checkLastStage, std::function<Plant::Info()> getInfo) {
    _onGetWatered = std::move(onGetWatered);
    _checkCanBeWater = std::move(checkCanBeWater);
    _onHatch = std::move(onHatch);
    _checkLastStage = std::move(checkLastStage);
    _getInfo = std::move(getInfo);
    // A model initialised again starts with no half-finished pass from its previous use.
    ClosePass();
    onInit.Invoke();
}

void PlantModel::GetWater(float point) {
    if (_checkCanBeWater && !_checkCanBeWater()) return;
    if (_startGetWatered) {
        _getWateredPoint += point;
        return;
    }
    // The opening hit brings no points of its own.
    _startGetWatered = true;
    // With the default threshold of 1, the first GetWater(1) leaves 0 points and the second brings
    // 1, which the next Update accepts.
    _getWateredPoint = 0;
}

void PlantModel::Update() {
    if (!_startGetWatered || _getWateredPoint < getWateredThreshold) return;
    // The callback runs while the pass still counts as open and its points can be read. Closing
    // drops any surplus: 1.5 points against a threshold of 1 leave 0, not 0.5.
    if (_onGetWatered) _onGetWatered();
    ClosePass();
}

// Points gathered before the model is disabled are lost; watering must open a new pass afterwards.
void PlantModel::OnDisable() {
    ClosePass();
}

void PlantModel::ClosePass() {
    _startGetWatered = false;
    _getWateredPoint = 0;
}

void PlantModel::View(bool viewing) {
    PlantingIndicatorManager* manager = PlantingIndicatorManager::IfAny();
    if (!manager) return;
    if (viewing && _getInfo)
        manager->ShowPlantInfo(_getInfo(), infoPoint ? infoPoint.get() : transform());
    else
        manager->HidePlantInfo();
}

bool PlantModel::CheckCanBeWater() const {
    return _checkCanBeWater ? _checkCanBeWater() : true;
}

void PlantModel::ForwardCheckCanBeWater(const std::function<void(bool)>& answer) {
    if (answer) answer(CheckCanBeWater());
}

void PlantModel::ForwardCheckLastStage(const std::function<void(bool)>& answer) {
    if (answer) answer(_checkLastStage ? _checkLastStage() : false);
}

void PlantModel::HandleHatch(IHatchable* product) {
    if (_onHatch) _onHatch(product);
}

void PlantModel::HandleHatchObject(engine::GameObject* product) {
    if (product) HandleHatch(product->GetComponent<IHatchable>());
}

HatchableHelper* PlantModel::Helper() const {
    // The wired helper wins; otherwise one on the model's own object is used, and null means this
    // stage has no products.
    if (hatchableHelper) return hatchableHelper.get();
    return gameObject()->GetComponent<HatchableHelper>();
}

void PlantModel::SetHatchables(const std::vector<int>& ids) {
    if (HatchableHelper* helper = Helper()) helper->SpawnHatchables(ids);
}

int PlantModel::GetHatchableIndex(IHatchable* product) const {
    HatchableHelper* helper = Helper();
    return helper ? helper->GetHatchableIndex(product) : -1;
}

void PlantModel::Reflect(engine::Fields& f) {
    f("getWateredThreshold", getWateredThreshold)("infoPoint", infoPoint)("highlight", highlight);
    f("hatchableHelper", hatchableHelper)("onInit", onInit)("onGrow", onGrow);
}

LUMORA_REGISTER_COMPONENT(PlantModel);
LUMORA_REGISTER_OPERATION_OF(PlantModel, GetWater, void(float));
LUMORA_REGISTER_OPERATION(PlantModel, ForwardCheckCanBeWater);
LUMORA_REGISTER_OPERATION(PlantModel, ForwardCheckLastStage);
LUMORA_REGISTER_OPERATION(PlantModel, HandleHatchObject);

}  // namespace game
