/*
 * Moves a slot from bare to dug to planted and back, with _diggedHole and _plant marking where it
 * stands. Digging asks the spawner for a hole, and the slot counts as dug only once HandleDig
 * receives one. Planting spawns a pooled copy, tells the registered callback and fills the hole.
 * The plant then reports growth, harvests and watering through callbacks given to it in Spawn, and
 * CompleteHatch empties the slot.
 */
#include "game/gameplay/interact/interact_items/plant/PlantSlot.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/plant/Plant.h"
#include "game/gameplay/interact/interact_items/plant/PlantingHelper.h"
#include "game/gameplay/interact/interact_items/plant/Shovel.h"
#include "game/gameplay/interact/interact_items/plant/stock/PlantSeedBag.h"
#include "game/gameplay/misc/DigHoleHelper.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

namespace {

// Null covers an empty hand, an item without an object and an item that sows nothing, so callers
// need a single test.
PlantingHelper* HelperOf(IPickable* carried) {
    return carried && carried->Context() ? carried->Context()->GetComponent<PlantingHelper>()
                                         : nullptr;
}

InteractData* PlayerData() {
    Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    return interact ? interact->InteractData() : nullptr;
}

}  // namespace

void PlantingHelper::Reflect(engine::Fields& f) {
    f("PlantPrefab", plantPrefab)("onCompletePlanting", onCompletePlanting);
}

LUMORA_REGISTER_COMPONENT(PlantingHelper);
LUMORA_REGISTER_COMPONENT(Shovel);

bool PlantSlot::CanInteract(InteractData* interactData) {
    // A running dig blocks the slot until its end callback, because the hole appears only partway
    // through and IsDigged is still false before that.
    if (_isInteracting || !interactData || interactData->IsNotCarryingItem()) return false;
    IPickable* carried = interactData->CarryingItem();
    if (dynamic_cast<ICanDig*>(carried)) return !IsDigged() && !IsPlanted();
    if (HelperOf(carried)) return IsDigged() && !IsPlanted();
    return false;
}

void PlantSlot::Interact(InteractData* interactData) {
    if (!interactData) return;
    IPickable* carried = interactData->CarryingItem();
    if (dynamic_cast<ICanDig*>(carried)) {
        _isInteracting = true;
        // The animation may outlive the slot, so its callbacks hold a Ref and test it instead of
        // capturing this.
        engine::Ref<PlantSlot> self(this);
        auto end = [self] {
            if (self) self->_isInteracting = false;
        };
        Player* player = interactData->Player();
        if (!player && Player::HasInstance()) player = Player::Instance();
        // The first callback makes the hole at the dig moment; both others release the slot.
        // Without an animation the hole and the release follow at once, so _isInteracting cannot
        // stay set.
        if (PlayerAnimation* animation = player ? player->Animation() : nullptr) {
            animation->Dig(
                [self] {
                    if (self) self->DigNow();
                },
                end, end);
        } else {
            DigNow();
            end();
        }
        return;
    }
    if (PlantingHelper* helper = HelperOf(carried)) {
        Plant(helper->PlantPrefab());
        helper->CompletePlanting();
    }
}

// Leaves _diggedHole alone: that is set by HandleDig when the spawner reports the hole.
void PlantSlot::DigNow() {
    engine::Transform* root = diggingRoot ? diggingRoot.get() : transform();
    if (digHole) digHole->Dig({0, 0, 0}, {0, 1, 0}, root);
    onDig.Invoke(root);
}

void PlantSlot::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void PlantSlot::HandleDig(engine::GameObject* hole) {
    _diggedHole = hole;
}

void PlantSlot::HandleDiggedEnd() {
    _diggedHole = nullptr;
}

void PlantSlot::Plant(game::Plant* prefab) {
    Plant(prefab, engine::DateTime::UtcNow());
}

void PlantSlot::Plant(game::Plant* prefab, engine::DateTime utc) {
    game::Plant* plant = Spawn(prefab, utc);
    // A failed spawn returns before the hole is touched, so the slot stays dug and can be sown
    // again.
    if (!plant) return;
    if (_onPlant) _onPlant(this, plant, utc);
    // The local pointer gives the event and the clearing the same hole, even if a listener resets
    // _diggedHole in between.
    if (engine::GameObject* hole = _diggedHole.get()) {
        onFillHole.Invoke(hole);
        if (digHole) digHole->TryForceClearHole(hole);
        _diggedHole = nullptr;
    }
}

void PlantSlot::SetPlant(game::Plant* prefab, const PlantData& record) {
    game::Plant* plant = Spawn(prefab, record.plantTime);
    if (!plant) return;
    // Spawn has just set the last watering to MinValue, so the saved time has to be written after
    // it. _onPlant is not called here, as the record already exists.
    plant->SetHatchables(record.hatchables);
    plant->SetLastWaterTime(record.lastWaterTime);
}

game::Plant* PlantSlot::Spawn(game::Plant* prefab, engine::DateTime utc) {
    if (!prefab) return nullptr;
    engine::Transform* root = plantingRoot ? plantingRoot.get() : transform();
    engine::GameObject* copy = engine::ObjectPool::Get().Spawn(prefab->gameObject(), root);
    auto* plant = copy ? copy->GetComponent<game::Plant>() : nullptr;
    if (!plant) return nullptr;
    // A pooled copy may still have the placement of its last use, so it is put back onto the root.
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation(engine::QuaternionMath::identity());
    engine::Ref<PlantSlot> self(this);
    plant->Init(
        [self](const std::vector<PlantHatchableData>& products) {
            if (self && self->_onGrowMax) self->_onGrowMax(self.get(), products);
        },
        [self](int index) {
            if (self && self->_onHatch) self->_onHatch(self.get(), index);
        },
        [self] {
            if (self) self->CompleteHatch();
        },
        [self](float minutes, const std::function<void(PlantData*)>& result) {
            // The callback returns the record it updated, or null; without a record the plant gets
            // no result call.
            PlantData* record =
                self && self->_onGetWatered ? self->_onGetWatered(self.get(), minutes) : nullptr;
            if (record && result) result(record);
        });
    plant->SetPlantTime(utc);
    // MinValue stands for never watered, so a new plant starts without a watering time of its own.
    plant->SetLastWaterTime(engine::DateTime::MinValue());
    // Set only once the copy is known to carry a Plant, so IsPlanted stays false on every failed
    // spawn.
    _plant = plant;
    return plant;
}

void PlantSlot::CompleteHatch() {
    engine::Ref<game::Plant> plant = _plant;
    if (!plant) return;
    // Cleared before Disappear, so the slot is free at once while the old plant is still
    // vanishing, and a repeated call returns early. The local Ref keeps track of the plant until
    // it can go back to the pool.
    _plant = nullptr;
    plant->Disappear([plant] {
        if (plant) engine::ObjectPool::Get().Despawn(plant->gameObject());
    });
}

// With a digging tool in hand, any bare slot answers yes. With a seed bag, only the slot being
// looked at does, and a dug or planted slot answers no in either case.
void PlantSlot::ForwardCheckShowCanDig(const std::function<void(bool)>& answer) {
    if (!answer) return;
    InteractData* data = PlayerData();
    if (!data || IsDigged() || IsPlanted()) {
        answer(false);
        return;
    }
    IPickable* carried = data->CarryingItem();
    if (dynamic_cast<ICanDig*>(carried)) {
        answer(true);
        return;
    }
    IGameObject* viewing = data->ViewingItem();
    answer(dynamic_cast<PlantSeedBag*>(carried) && viewing && viewing->Context() == gameObject());
}

void PlantSlot::Reflect(engine::Fields& f) {
    f("diggingRoot", diggingRoot)("plantingRoot", plantingRoot)("highlight", highlight);
    f("digHole", digHole)("onDig", onDig)("onFillHole", onFillHole);
}

LUMORA_REGISTER_COMPONENT(PlantSlot);
LUMORA_REGISTER_OPERATION(PlantSlot, HandleDig);
LUMORA_REGISTER_OPERATION(PlantSlot, HandleDiggedEnd);
LUMORA_REGISTER_OPERATION(PlantSlot, ForwardCheckShowCanDig);

}  // namespace game
