/*
 * Drives a plant through its stages by comparing the minutes since planting with the summed grow
 * times of its config. Init comes first, then SetPlantTime jumps to the stage already reached, and
 * Update steps on from there. Each stage change swaps a pooled model whose hooks call back into
 * the plant. On reaching the last stage the products are rolled and reported through the owner's
 * callbacks, while a restored plant gets them through SetHatchables. The plant only reports: the
 * saved record is changed by whoever set the callbacks.
 */
#include "game/gameplay/interact/interact_items/plant/Plant.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ConfigManager.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/gameplay/interact/interact_items/plant/PlantModel.h"
#include "game/gameplay/interact/interact_items/plant/PlantingIndicatorManager.h"

namespace game {

namespace {

const PlantConfigGroup* Group() {
    if (!ConfigManager::HasInstance()) return nullptr;
    return ConfigManager::Instance()->PlantGroup();
}

// Fractional minutes; negative when the time lies in the future, which StageAt reads as not yet at
// a stage with a positive grow time.
double MinutesSince(engine::DateTime time) {
    return (engine::DateTime::UtcNow() - time).TotalMinutes();
}

}  // namespace

void Plant::Init(GrowMaxCallback onGrowMax, HatchCallback onHatchProduct, Callback onCompleteHatch,
                 WateredCallback onGetWatered) {
    // A pooled plant can come back shrunk to 0 by Disappear, so running tweens are stopped before
    // the scale is restored; otherwise a tween could shrink it again.
    engine::Tweens::KillTweensOf(transform());
    transform()->SetLocalScale({1, 1, 1});
    _onGrowMax = std::move(onGrowMax);
    _onHatch = std::move(onHatchProduct);
    _onCompleteHatch = std::move(onCompleteHatch);
    _onGetWatered = std::move(onGetWatered);
    // A plant taken from the pool again starts bare, without the model of its former life.
    ChangeStage(-1);
    _stageIndex = -1;
    // These raw pointers led to children of the model just despawned.
    _hatchables.clear();
}

// Adds up grow times until the sum passes the elapsed minutes. With grow times 10, 20 and 30 the
// stages begin at 10, 30 and 60: 5 minutes give -1, exactly 30 give stage 1, and 35 still give
// stage 1.
int Plant::StageAt(double minutes) const {
    if (!config) return -1;
    const auto& stages = config->Stages();
    const int count = static_cast<int>(stages.size());
    double reach = 0;  // S(k): planting to stage k
    int stage = -1;
    for (int k = 0; k < count; ++k) {
        reach += stages[static_cast<std::size_t>(k)].growTime;
        if (minutes < reach) break;
        stage = k;
    }
    return stage;
}

void Plant::SetPlantTime(engine::DateTime utc) {
    int stage = StageAt(MinutesSince(utc));
    if (config && !config->Stages().empty() && config->GetTotalGrowTime() <= 0) {
        // Nothing to wait for: the plant is grown at once rather than stuck before stage 0.
        engine::Log::Warning("Plant " + std::string(engine::NameOf(Type())) +
                             " has a total grow time of 0: shown grown at once");
        stage = StageCount() - 1;
    }
    // Before stage 0 there is no model to show, and Init has already cleared the old one.
    if (stage != -1) ChangeStage(stage);
    _stageIndex = stage;
    _plantTime = utc;
}

// Swaps the model only: the callers set _stageIndex themselves. An index out of range leaves the
// plant bare, which Init uses by passing -1.
void Plant::ChangeStage(int index) {
    if (_currentModel) engine::ObjectPool::Get().Despawn(_currentModel->gameObject());
    _currentModel = nullptr;
    if (!config || index < 0 || index >= StageCount()) return;
    engine::GameObject* tpl = config->Stages()[static_cast<std::size_t>(index)].model.get();
    if (!tpl) return;
    engine::Transform* parent = modelRoot ? modelRoot.get() : transform();
    engine::GameObject* copy = engine::ObjectPool::Get().Spawn(tpl, parent);
    if (!copy) return;
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation(engine::QuaternionMath::identity());
    auto* model = copy->GetComponent<PlantModel>();
    if (!model) return;
    engine::Ref<Plant> self(this);
    // The hooks hold a checked reference to the plant, so a model that outlives it gets harmless
    // answers: false, or an empty Info.
    model->Init(
        [self] {
            if (self) self->HandleGetWatered();
        },
        [self] { return self && self->CheckCanBeWater(); },
        [self](IHatchable* p) {
            if (self) self->HandleHatch(p);
        },
        [self] { return self && self->CheckLastStage(); },
        [self] { return self ? self->GetInfo() : Info{}; });
    _currentModel = model;
}

// Moves on by at most one stage a frame, so a plant that is several stages behind, as after
// watering, passes through each in turn and onGrow fires for each. Without a config StageCount is
// 0 and nothing happens.
void Plant::Update() {
    const int next = _stageIndex + 1;
    if (next >= StageCount()) return;
    double reach = 0;
    for (int k = 0; k <= next; ++k)
        reach += config->Stages()[static_cast<std::size_t>(k)].growTime;
    if (MinutesSince(_plantTime) < reach) return;
    ChangeStage(next);
    _stageIndex = next;
    if (_currentModel) {
        // HandleGrow must come before GrowMax, which collects only the products already standing
        // under the model.
        _currentModel->HandleGrow();
        if (next == StageCount() - 1) GrowMax();
    }
    onGrow.Invoke(next);
}

void Plant::GrowMax() {
    _hatchables.clear();
    if (!_currentModel) return;
    const PlantConfigGroup* group = Group();
    const float chance = group ? group->BigProductChance() : 0;
    for (IHatchable* product : _currentModel->gameObject()->GetComponentsInChildren<IHatchable>()) {
        const float roll = engine::Random::value();
        // A roll within the configured chance gives a larger whole-number size; otherwise the size
        // is 1. Without a config group the chance is 0.
        const float size = roll <= chance ? static_cast<float>(engine::Random::Range(2, 7)) : 1;
        product->SetSize(size);
        _hatchables.push_back(product);
    }
    std::vector<PlantHatchableData> saved;
    for (std::size_t i = 0; i < _hatchables.size(); ++i) {
        // The index that a harvest will report, so the record it removes is this one.
        const int point = _currentModel->GetHatchableIndex(_hatchables[i]);
        saved.push_back({point >= 0 ? point : static_cast<int>(i), _hatchables[i]->SizeModifier()});
    }
    if (_onGrowMax) _onGrowMax(saved);
}

// Needs SetPlantTime first: unless the plant is at its last stage with a model, the call is
// ignored.
void Plant::SetHatchables(const std::vector<PlantHatchableData>& saved) {
    if (_stageIndex != StageCount() - 1 || !_currentModel) return;
    if (saved.empty()) {
        _currentModel->HandleGrow();
        GrowMax();
        return;
    }
    std::vector<int> ids;
    ids.reserve(saved.size());
    for (const auto& entry : saved)
        ids.push_back(entry.id);
    _currentModel->SetHatchables(ids);
    // Sizes are paired by position, not by id: the first product found takes the first saved size.
    // The saved list must therefore keep the child order in which GrowMax wrote it.
    _hatchables = _currentModel->gameObject()->GetComponentsInChildren<IHatchable>();
    for (std::size_t i = 0; i < _hatchables.size() && i < saved.size(); ++i)
        _hatchables[i]->SetSize(saved[i].sizeModifier);
}

// A plant at its last stage has nothing left to speed up. One never watered has the minimum date
// as its last watering, so its cooldown has long passed.
bool Plant::CheckCanBeWater() const {
    if (_stageIndex >= StageCount() - 1) return false;
    return MinutesSince(_lastWaterTime) >= WaterCooldown();
}

bool Plant::CheckLastStage() const {
    return _stageIndex == StageCount() - 1 && !_hatchables.empty();
}

Plant::Info Plant::GetInfo() const {
    Info info;
    info.plantType = Type();
    info.plantTime = _plantTime;
    info.totalGrowTime = config ? config->GetTotalGrowTime() : 0;
    info.lastWaterTime = _lastWaterTime;
    info.waterCdTime = WaterCooldown();
    return info;
}

// Half to even means that weight 1.5 at price 1 gives 4 for size 3 (4.5) but 8 for size 5 (7.5).
int Plant::GetProductPrice(float sizeModifier) const {
    if (!config) return 0;
    const float price = config->WeightPerProduct() * sizeModifier * config->PricePerWeight();
    return static_cast<int>(std::nearbyint(price));  // the default rounding: half to even
}

void Plant::Disappear(Callback onComplete) {
    engine::Tweens::KillTweensOf(transform());
    engine::TransformTweens::Scale(transform(), 0.0f, 1)
        .Easing(engine::Ease::InOutBack)
        .OnCompleted([done = std::move(onComplete)] {
            if (done) done();
        });
}

void Plant::HandleGetWatered() {
    if (!_onGetWatered) return;
    engine::Ref<Plant> self(this);
    // The owner changes the record and answers with it; the plant then copies both times. If
    // planting was 12 minutes ago and moves back by 10, the plant counts 22 minutes, and Update
    // grows it from there. A null record changes nothing.
    _onGetWatered(WaterReduce(), [self](PlantData* record) {
        if (!self || !record) return;
        self->_plantTime = record->plantTime;
        self->_lastWaterTime = record->lastWaterTime;
        if (PlantingIndicatorManager* manager = PlantingIndicatorManager::IfAny())
            manager->UpdateLastWaterTime(record->lastWaterTime, self->WaterCooldown());
    });
}

// A product the model cannot place is still dropped from the list but not reported. The single
// harvest is reported before the completion, so the owner handles the last product before the
// plant is finished.
void Plant::HandleHatch(IHatchable* product) {
    const int index = _currentModel ? _currentModel->GetHatchableIndex(product) : -1;
    std::erase(_hatchables, product);
    if (index >= 0) {
        onHatch.Invoke();
        if (_onHatch) _onHatch(index);
    }
    if (_hatchables.empty() && _onCompleteHatch) _onCompleteHatch();
}

float Plant::WaterCooldown() const {
    const PlantConfigGroup* group = Group();
    return group ? group->WaterCooldownTime() : 0;
}

float Plant::WaterReduce() const {
    const PlantConfigGroup* group = Group();
    return group ? group->WaterGrowTimeReduce() : 0;
}

void Plant::Reflect(engine::Fields& f) {
    f("config", config)("modelRoot", modelRoot)("onGrow", onGrow)("onHatch", onHatch);
}

LUMORA_REGISTER_COMPONENT(Plant);

}  // namespace game
