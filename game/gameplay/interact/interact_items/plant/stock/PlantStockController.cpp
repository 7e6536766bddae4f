/*
 * Stocks the seed shelf by the clock and keeps its saved record in step. Start puts back the saved
 * shelf or lets it restock, then restores bought bags; after that Update drives RestockStep, which
 * restocks when the interval is up and otherwise shows the countdown. A bag belongs to its slot
 * until the unlock event reports the sale, when it moves to the bought list. From then on the
 * bag's own hooks rewrite the saved list as seeds are used or the bag is removed.
 */
#include "game/gameplay/interact/interact_items/plant/stock/PlantStockController.h"

#include <cmath>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/config/plants/PlantSeedConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/interact_items/plant/stock/PlantSeedBag.h"
#include "game/gameplay/interact/interact_items/plant/stock/PlantStockSlot.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

const PlantConfigGroup* Group() {
    return ConfigManager::HasInstance() ? ConfigManager::Instance()->PlantGroup() : nullptr;
}

// Null when there is no plant config or it has no entry for the type; callers skip that slot or
// bag.
PlantSeedConfig* SeedConfigOf(PlantType type) {
    PlantSeedConfig* seed = nullptr;
    const PlantConfigGroup* group = Group();
    return group && group->TryGetSeedConfig(type, seed) ? seed : nullptr;
}

// Shelf slot, bag: the price, or the no-stock sign for an empty bag.
void ShowOffer(PlantStockSlot* slot, int seedCount, int costPerSeed) {
    // The price is for the whole bag: 4 seeds at 15 each show 60.
    if (seedCount > 0)
        slot->ShowPrice(costPerSeed * seedCount);
    else
        slot->ShowNoStock();
}

}  // namespace

PlantStockData* PlantStockController::Saved() const {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.user.plantStockData
                                      : nullptr;
}

float PlantStockController::Interval() const {
    const PlantConfigGroup* group = Group();
    return group ? group->RestockInterval() : 0;
}

void PlantStockController::OnEnable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnUnlockPlantStockSlot.Add(
            this, &PlantStockController::HandleUnlockSlot);
}

void PlantStockController::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnUnlockPlantStockSlot.Remove(
            this, &PlantStockController::HandleUnlockSlot);
}

void PlantStockController::Start() {
    PlantStockData* saved = Saved();
    if (saved) _lastRestockTime = saved->lastRestockTime;
    const double minutes = (engine::DateTime::UtcNow() - _lastRestockTime).TotalMinutes();
    // Saved contents return only while their interval still runs. Otherwise RestockStep below
    // finds the time up and fills the shelf anew, as it does when _lastRestockTime is still
    // MinValue.
    if (saved && minutes < Interval()) FillSlots(saved->stockSlotSeedMap);
    RestoreBoughtBags();
    _started = true;
    RestockStep();
}

void PlantStockController::Update() {
    // Before Start has read the saved time, _lastRestockTime is MinValue; a step then would count
    // as overdue and overwrite the saved shelf.
    if (_started) RestockStep();
}

void PlantStockController::RestockStep() {
    const double elapsed = (engine::DateTime::UtcNow() - _lastRestockTime).TotalSeconds();
    // The interval is in minutes, the elapsed time in seconds. With an interval of 10 and 125.4
    // seconds gone, 600 - 125.4 = 474.6 is cut to 474.
    if (elapsed >= Interval() * 60.0) {
        Restock();
        _remaining = 0;
    } else {
        _remaining = static_cast<int>(std::trunc(Interval() * 60.0 - elapsed));
    }
    if (textRestockTime) textRestockTime->SetText(Utils::ToTimeFormatCompact(_remaining));
}

void PlantStockController::Restock() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    auto map = RestockSeeds();
    if (PlantStockData* saved = Saved()) {
        saved->stockSlotSeedMap = map;
        saved->lastRestockTime = now;
    }
    _lastRestockTime = now;
}

SerializedDictionary<int, PlantSeedStockData> PlantStockController::RestockSeeds() {
    // Unsold bags leave through their remove hooks. Sold ones are untouched, since their slots
    // dropped them at the sale.
    ClearAllSlots();
    SerializedDictionary<int, PlantSeedStockData> map;
    const PlantConfigGroup* group = Group();
    if (!group) return map;
    const auto& seeds = group->AvailableStockSeeds();
    // Slots and seeds pair up by index and the shorter list ends the loop: with 5 slots and 3
    // seeds, slots 3 and 4 stay empty.
    for (std::size_t i = 0; i < slots.size() && i < seeds.size(); ++i) {
        PlantStockSlot* slot = slots[i].get();
        PlantSeedConfig* seed = seeds[i].get();
        if (!slot || !seed) continue;
        // A chance of 0.3 leaves the bag empty on a draw of 0.25 and fills it on 0.31; a chance of
        // 0 or less needs no draw.
        const bool hasStock =
            seed->NoStockChance() <= 0 || engine::Random::value() > seed->NoStockChance();
        const int count = hasStock ? engine::Random::Range(1, seed->MaxSeedPerBag() + 1) : 0;
        if (PlantSeedBag* bag = CreateAndInitSeedBag(seed->BagPrefab().get(), count)) {
            bag->SetPlantType(seed->PlantType());
            slot->Stock(bag);
        }
        ShowOffer(slot, count, seed->CostPerSeed());
        // Empty bags are recorded too, with count 0, so FillSlots can show the no-stock sign again
        // after a restart.
        map[static_cast<int>(i)] = {seed->PlantType(), count};
    }
    return map;
}

void PlantStockController::FillSlots(const SerializedDictionary<int, PlantSeedStockData>& saved) {
    for (const auto& [index, entry] : saved) {
        if (index < 0 || index >= static_cast<int>(slots.size())) continue;
        PlantStockSlot* slot = slots[static_cast<std::size_t>(index)].get();
        PlantSeedConfig* seed = SeedConfigOf(entry.plantType);
        if (!slot || !seed) continue;
        if (PlantSeedBag* bag = CreateAndInitSeedBag(seed->BagPrefab().get(), entry.seedCount)) {
            bag->SetPlantType(entry.plantType);
            slot->Stock(bag);
        }
        ShowOffer(slot, entry.seedCount, seed->CostPerSeed());
    }
}

// Gives an unplaced bag whose removal returns it to the pool, or null without a usable template.
// The count is set here because Stock, called next for shelf bags, reads it through InitStock.
PlantSeedBag* PlantStockController::CreateAndInitSeedBag(engine::GameObject* bagTemplate,
                                                         int seedCount) {
    if (!bagTemplate) return nullptr;
    engine::GameObject* copy = engine::ObjectPool::Get().Spawn(bagTemplate, transform()->position(),
                                                               engine::QuaternionMath::identity());
    auto* bag = copy ? copy->GetComponent<PlantSeedBag>() : nullptr;
    if (!bag) return nullptr;
    bag->SetSeedCount(seedCount);
    bag->RegisterOnRemove(
        [](PlantSeedBag* b) { engine::ObjectPool::Get().Despawn(b->gameObject()); });
    return bag;
}

void PlantStockController::ClearAllSlots() {
    for (const auto& slot : slots)
        if (slot) slot->Clear();
}

void PlantStockController::HandleUnlockSlot(PlantStockSlot* slot) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].get() != slot) continue;
        // A sold bag leaves the shelf record here and enters the bought record in TrackBought, so
        // a restart does not bring it back twice.
        if (PlantStockData* saved = Saved()) saved->stockSlotSeedMap.Remove(static_cast<int>(i));
        if (auto* bag = dynamic_cast<PlantSeedBag*>(slot->LastSold())) TrackBought(bag);
        return;
    }
}

// Replaces the plain despawn hook from CreateAndInitSeedBag, so the new one must despawn the bag
// as well. Both hooks test a Ref to the shelf: once it is gone, the saving is skipped but the bag
// still returns to the pool.
void PlantStockController::TrackBought(PlantSeedBag* bag) {
    _bought.push_back(bag);
    engine::Ref<PlantStockController> self(this);
    bag->RegisterOnSeedUsed([self](PlantSeedBag*) {
        if (self) self->SaveBought();
    });
    bag->RegisterOnRemove([self](PlantSeedBag* b) {
        if (self) {
            std::erase_if(self->_bought, [b](const auto& r) { return !r || r.get() == b; });
            self->SaveBought();
        }
        engine::ObjectPool::Get().Despawn(b->gameObject());
    });
    SaveBought();
}

void PlantStockController::SaveBought() {
    PlantStockData* saved = Saved();
    if (!saved) return;
    // The list is rebuilt whole on each call. Bags with 4, 0 and 2 seeds save as 4 and 2, so a bag
    // that used its last seed is out of the record even before Remove runs.
    saved->boughtSeedBags.clear();
    for (const auto& bag : _bought)
        if (bag && bag->SeedCount() > 0)
            saved->boughtSeedBags.push_back({bag->PlantType(), bag->SeedCount()});
}

void PlantStockController::RestoreBoughtBags() {
    PlantStockData* saved = Saved();
    if (!saved) return;
    const auto bags = saved->boughtSeedBags;
    engine::Transform* point = boughtBagPoint ? boughtBagPoint.get() : transform();
    int placed = 0;
    for (const PlantSeedStockData& entry : bags) {
        PlantSeedConfig* seed = SeedConfigOf(entry.plantType);
        if (!seed || entry.seedCount <= 0) continue;
        PlantSeedBag* bag = CreateAndInitSeedBag(seed->BagPrefab().get(), entry.seedCount);
        if (!bag) continue;
        bag->SetPlantType(entry.plantType);
        bag->MakeBought();
        // Side by side, so restored bags do not stand in one another.
        bag->transform()->SetPosition(point->position() +
                                      point->right() * (0.25f * static_cast<float>(placed++)));
        _bought.push_back(bag);
    }
    // Hooks after the copy above, so a restored bag saves as a bought one again.
    const auto restored = _bought;
    // TrackBought appends to _bought, so the loop walks a copy and the list starts empty;
    // otherwise the bags would be listed twice and the vector would grow under its own iteration.
    _bought.clear();
    for (const auto& bag : restored)
        if (bag) TrackBought(bag.get());
    // Needed when no bag was restored: TrackBought has then not run, and entries skipped above
    // would stay in the record.
    SaveBought();
}

void PlantStockController::Reflect(engine::Fields& f) {
    f("slots", slots)("textRestockTime", textRestockTime)("boughtBagPoint", boughtBagPoint);
}

LUMORA_REGISTER_COMPONENT(PlantStockController);

}  // namespace game
