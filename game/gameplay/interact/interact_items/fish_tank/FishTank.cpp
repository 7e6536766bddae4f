/*
 * Runs the aquarium in two states, locked and unlocked, and the flag read in Start or set by
 * Unlock decides what interaction, highlighting and Update do. PlaceFish gives each fish it places
 * a point of its own and fills the list that Wander walks, so nothing swims before the unlock. The
 * set of targeted points is shared by placing and wandering: a fish holds one point at a time, and
 * others avoid it.
 */
#include "game/gameplay/interact/interact_items/fish_tank/FishTank.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/fish_tank/FishFoodBag.h"

namespace game {

namespace {

bool SavedUnlock() {
    return GameManager::HasInstance() &&
           GameManager::Instance()->data.user.inventoryData.isFishTankUnlocked;
}

}  // namespace

// The objects are set either way, so their state in the scene does not matter.
void FishTank::Start() {
    _isUnlock = SavedUnlock();
    ShowLockedObjects(!_isUnlock);
    if (_isUnlock) PlaceFish();
}

void FishTank::Unlock() {
    // A repeated call must not place the fish again, which would make them jump to new points.
    if (_isUnlock) return;
    _isUnlock = true;
    if (GameManager::HasInstance())
        GameManager::Instance()->data.user.inventoryData.isFishTankUnlocked = true;
    ShowLockedObjects(false);
    PlaceFish();
}

void FishTank::ShowLockedObjects(bool locked) {
    for (const auto& obj : {mysteryObj, adsIconObj, fxZone, unlockColliderObj})
        if (obj) obj->SetActive(locked);
}

void FishTank::PlaceFish() {
    _fishLastPointMap.clear();
    _targetingPoint.clear();
    std::vector<ConnectedPoint*> candidates;
    for (const auto& point : wanderPoints)
        if (point) candidates.push_back(point.get());
    for (const auto& fish : fishs) {
        // Points are drawn without replacement; with 5 fish and 3 points, the last two stay where
        // they are and never wander.
        if (candidates.empty()) break;
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        if (!fish) continue;
        ConnectedPoint* point = candidates[index];
        // A swim still running would carry the fish off its new point.
        fish->StopMoving();
        fish->SetPosition(point->Position());
        candidates.erase(candidates.begin() + index);
        // A resting fish holds its point, so no other fish heads for it.
        _targetingPoint.insert(point);
        // With no cooldown, a placed fish may set off at the next Update.
        _fishLastPointMap.emplace_back(fish, FishWanderData{point, 0});
    }
}

void FishTank::Update() {
    if (wanderPoints.size() >= 2) Wander(engine::Time::deltaTime());
}

void FishTank::Wander(float dt) {
    for (auto& [fish, wander] : _fishLastPointMap) {
        // This check comes before the cooldown, so the rest is counted only after the swim and its
        // levelling are over.
        if (!fish || fish->IsMoving()) continue;
        if (wander.cooldownTimer > 0) {
            wander.cooldownTimer -= dt;
            continue;
        }
        ConnectedPoint* last = wander.lastPoint.get();
        ConnectedPoint* next = nullptr;
        // The fish's own point is in the targeted set, so it is never drawn again. When every
        // neighbour is taken, the cooldown stays spent and the fish tries again next frame.
        if (!last || !last->TryGetRandomConnectedPoint(next, [this](ConnectedPoint* candidate) {
                return !IsTargeted(candidate);
            }))
            continue;
        // The old point is freed at departure, so another fish may head for it while this one is
        // still on its way.
        _targetingPoint.erase(last);
        fish->MoveTo(next->Position());
        wander.lastPoint = next;
        _targetingPoint.insert(next);
        // Drawn at departure but held until arrival: a draw of 3 means three seconds of rest,
        // however long the swim takes.
        wander.cooldownTimer = engine::Random::Range(wanderCooldownMin, wanderCooldownMax);
    }
}

bool FishTank::IsCarryingBag(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // A cast of null gives null, so empty hands and other items both answer false.
    return dynamic_cast<FishFoodBag*>(carried) != nullptr;
}

bool FishTank::CanInteract(InteractData* interactData) {
    return !_isUnlock || IsCarryingBag(interactData);
}

void FishTank::Interact(InteractData* interactData) {
    if (!_isUnlock) {
        // This only announces the start; the tank stays locked until Unlock is called, and further
        // uses raise the event again.
        onStartUnlock.Invoke();
    } else if (IsCarryingBag(interactData)) {
        onFeed.Invoke();
    }
}

void FishTank::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
    // The outline follows the focus in both states, but the focus events are raised only while
    // locked.
    if (_isUnlock) return;
    if (highlighted) {
        onFocus.Invoke();
    } else {
        onLoseFocus.Invoke();
    }
}

void FishTank::Reflect(engine::Fields& f) {
    f("fishs", fishs)("wanderPoints", wanderPoints)("wanderCooldownMin", wanderCooldownMin)(
        "wanderCooldownMax", wanderCooldownMax)("highlight", highlight)("mysteryObj", mysteryObj)(
        "adsIconObj", adsIconObj)("fxZone", fxZone)("unlockColliderObj", unlockColliderObj)(
        "onFeed", onFeed)("onFocus", onFocus)("onLoseFocus", onLoseFocus)("onStartUnlock",
                                                                          onStartUnlock);
}

LUMORA_REGISTER_COMPONENT(FishTank);
LUMORA_REGISTER_OPERATION(FishTank, Unlock);

}  // namespace game
