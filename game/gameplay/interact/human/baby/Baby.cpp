/*
 * Routes taps on the baby, moves it between arms, places and the floor, and keeps its clips in
 * step with its care state. A tap passes a fixed order: sleep blocks it, a dirty diaper comes off,
 * an item in hand is used, and only then is the baby picked up. The Can tests read the record
 * stored by the latest CanInteract, Interact or item check, so that record must be set first.
 * SetBabyPosture stores the posture, picks the clip and tells listeners, while GetOut and MoveTo
 * play clips directly. Controllers are optional and tested for null before use.
 */
#include "game/gameplay/interact/human/baby/Baby.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/CharacterSkinController.h"
#include "game/gameplay/interact/human/baby/BabyAnimation.h"
#include "game/gameplay/interact/human/baby/BabyBathController.h"
#include "game/gameplay/interact/human/baby/BabyBubbleController.h"
#include "game/gameplay/interact/human/baby/BabyDiaperChangeController.h"
#include "game/gameplay/interact/human/baby/BabyDirtyPlayController.h"
#include "game/gameplay/interact/human/baby/BabyDrinkController.h"
#include "game/gameplay/interact/human/baby/BabyInteractable.h"
#include "game/gameplay/interact/human/baby/BabySleepController.h"
#include "game/gameplay/interact/interact_items/baby/BabyPlace.h"
#include "game/gameplay/interact/interact_items/baby/BabyPowder.h"
#include "game/gameplay/interact/interact_items/baby/BathSoap.h"
#include "game/gameplay/interact/interact_items/baby/MilkBottle.h"
#include "game/gameplay/interact/interact_items/baby/NewDiaper.h"
#include "game/gameplay/interact/interact_items/water_sprayer/WaterSprayerDynamic.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utils/LMNavMeshAgent.h"

namespace game {

void Baby::Awake() {
    // The agent stays off until MoveTo turns it on, so it doesn't steer a baby that is lying in a
    // place or being carried.
    SetAgentEnabled(false);
    if (SkinController) SkinController->Init();
}

void Baby::SetAgentEnabled(bool enabled) {
    engine::NavMeshAgent* agent = NavMeshAgent ? NavMeshAgent->Agent() : nullptr;
    if (agent) agent->SetEnabled(enabled);
}

BabyPlace* Baby::CurrentPlace() const {
    return _currentPlace.get();
}

void Baby::UpdateCurrentPlace(BabyPlace* place) {
    _currentPlace = place;
}

// ---- What is in hand ----

IPickable* Baby::Carried() const {
    // Null both before the first interaction and with empty hands; the casts below turn either
    // into false.
    return _interactData ? _interactData->CarryingItem() : nullptr;
}

bool Baby::CanBath() const {
    return dynamic_cast<BathSoap*>(Carried()) != nullptr;
}

bool Baby::CanApplyPowder() const {
    return dynamic_cast<BabyPowder*>(Carried()) != nullptr;
}

bool Baby::CanDrinkMilk() const {
    return dynamic_cast<MilkBottle*>(Carried()) != nullptr;
}

bool Baby::CanWearNewDiaper() const {
    if (!dynamic_cast<NewDiaper*>(Carried()) || !DiaperChangeController) return false;
    // The diaper in hand is not enough: the change must have reached its last stage, which
    // ApplyPowder sets.
    return DiaperChangeController->Data().CurrentState == BabyDiaperChangeState::WearNewDiaper;
}

bool Baby::CanSprayClean() const {
    return dynamic_cast<WaterSprayerDynamic*>(Carried()) != nullptr;
}

// ---- Taps ----

bool Baby::CanInteract(InteractData* interactData) {
    // Stored before the tests below, since they look at the carried item through _interactData and
    // would otherwise judge an earlier record.
    _interactData = interactData;
    if (SleepController && SleepController->IsSleeping()) return false;
    return BasePickableItem::CanInteract(interactData) || CanBath() || CanApplyPowder() ||
           CanDrinkMilk() || CanWearNewDiaper();
}

bool Baby::OnChangingTableInChange() {
    BabyPlace* place = _currentPlace.get();
    // True from the start of a change until the new diaper is on, but only while the baby is in a
    // place of the changing table type.
    return place && place->placeType == BabyPlaceType::ChangingTable && DiaperChangeController &&
           DiaperChangeController->Data().CurrentState != BabyDiaperChangeState::None;
}

void Baby::Interact(InteractData* interactData) {
    _interactData = interactData;
    if (SleepController && SleepController->IsSleeping()) return;
    // Comes before the item check because taking the diaper off frees the hands first; it claims
    // the tap only on the changing table with the dirty diaper still on.
    if (DiaperChangeController && DiaperChangeController->CheckTakeOffDirtyDiaper(interactData))
        return;
    if (CheckInteractWithItemInHand(interactData)) return;
    // Swallows the tap in mid-change, so the baby can't be lifted off the table. A new diaper
    // brought before the powder ends here: the item check returns false and nothing is picked up.
    if (OnChangingTableInChange()) return;
    BasePickableItem::Interact(interactData);
}

bool Baby::CheckInteractWithItemInHand(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    if (!carried) return false;
    // CanWearNewDiaper() below reads the stored record, so it has to match the one passed in when
    // this is called from outside Interact.
    _interactData = interactData;
    if (auto* soap = dynamic_cast<BathSoap*>(carried)) {
        soap->OnHandInteract(this, interactData);
        return true;
    }
    if (auto* powder = dynamic_cast<BabyPowder*>(carried)) {
        powder->OnHandInteract(this, interactData);
        return true;
    }
    if (auto* bottle = dynamic_cast<MilkBottle*>(carried)) {
        bottle->OnHandInteract(this, interactData);
        return true;
    }
    // Tests the stage as well as the item, which also makes the cast in the next line certain to
    // succeed.
    if (CanWearNewDiaper()) {
        dynamic_cast<NewDiaper*>(carried)->OnHandInteract(this, interactData);
        return true;
    }
    if (auto* sprayer = dynamic_cast<WaterSprayerDynamic*>(carried)) {
        // The sprayer is only switched on or off; the baby isn't passed to it as it is to the
        // other items.
        sprayer->Toggle();
        return true;
    }
    return false;
}

// ---- Carry ----

void Baby::Pick(engine::Transform* parent) {
    // Out of the arms of its place first: the place is empty again.
    if (BabyPlace* place = _currentPlace.get()) place->ClearBabyInside();
    _currentPlace = nullptr;
    // Off before the base attaches the baby to the hands, or the agent could go on moving a
    // transform that now follows its parent.
    SetAgentEnabled(false);
    BasePickableItem::Pick(parent);
    // Carried babies lie, whatever posture they had in the place; the clip still depends on crying
    // or drinking.
    SetBabyPosture(BabyPosture::Lying);
    if (pickUpBabyStep) pickUpBabyStep->Done();
    if (catchBabyStep) catchBabyStep->Done();
    onPickedEvent.Invoke();
}

void Baby::Unpick() {
    BasePickableItem::Unpick();
    // Pick reports both steps done, and letting go resets them, so they hold for the time the baby
    // is in the arms.
    if (catchBabyStep) catchBabyStep->ResetStep();
    if (pickUpBabyStep) pickUpBabyStep->ResetStep();
}

// ---- Posture ----

void Baby::SetBabyPosture(BabyPosture posture) {
    // Stored before the listeners run: BabyBubbleController::UpdatePosture ignores its argument
    // and asks CurrentPosture() instead.
    _currentPosture = posture;
    PlayPostureClip(posture);
    onSetBabyPosture.Invoke(posture);
}

void Baby::PlayPostureClip(BabyPosture posture) {
    game::BabyAnimation* anim = BabyAnimation.get();
    // Only the two resting postures have clips here. For Crawling, Sleep or None the current clip
    // goes on, and whoever sets them starts the clip.
    if (!anim || (posture != BabyPosture::Lying && posture != BabyPosture::Sitting)) return;
    // Crying wins over drinking: a baby given milk during a diaper change keeps the crying clip
    // until the state is back to None.
    const bool crying = DiaperChangeController &&
                        DiaperChangeController->Data().CurrentState != BabyDiaperChangeState::None;
    const bool drinking = DrinkController && DrinkController->IsDrinkingMilk();
    const bool lying = posture == BabyPosture::Lying;
    if (crying)
        lying ? anim->LieCry() : anim->SitCry();
    else if (drinking)
        lying ? anim->LieDrink() : anim->SitDrink();
    else
        lying ? anim->LieIdle() : anim->SitIdle();
}

void Baby::SetPostureCollider(BabyPosture posture) {
    // Everything goes off first, so at most one area is left on; a posture without an entry, or
    // with an empty one, leaves them all off.
    for (auto& [key, area] : interactablesByPosture)
        if (area) area->gameObject()->SetActive(false);
    if (engine::Ref<BabyInteractable>* found = interactablesByPosture.Find(posture);
        found && *found)
        (*found)->gameObject()->SetActive(true);
}

// ---- Moving on its own ----

bool Baby::GetOut() {
    // Detached first, so the position and rotation below are set on a transform without a parent.
    // Without a place or an out point the baby only leaves its parent and sits.
    transform()->SetParent(nullptr, true);
    if (BabyPlace* place = _currentPlace.get()) {
        if (engine::Transform* out = place->OutPos.get()) {
            transform()->SetPosition(out->position());
            transform()->SetRotation(out->rotation());
        }
        place->ClearBabyInside();
    }
    _currentPlace = nullptr;
    // Plays the clip alone: _currentPosture keeps its value and onSetBabyPosture is not invoked.
    if (BabyAnimation) BabyAnimation->SitIdle();
    return true;
}

void Baby::MoveTo(engine::Transform* target, std::function<void()> onComplete) {
    // A null target ends the call without onComplete, so a caller waiting for it gets no answer.
    if (!target) return;
    // Its agent carries it: a body left falling after a drop drags on the floor and holds the
    // crawl back.
    if (PhysicAgent()) PhysicAgent()->SetKinematic(true);
    // Must come before GoTo, since Awake and Pick leave the agent disabled. Arrival doesn't turn
    // it off again; the next Pick does.
    SetAgentEnabled(true);
    if (BabyAnimation) BabyAnimation->Crawling();
    // The walk can outlast the baby. With the reference, a late arrival finds null and returns,
    // and onComplete is then not called either.
    engine::Ref<Baby> self(this);
    auto arrived = [self, onComplete = std::move(onComplete)] {
        Baby* b = self.get();
        if (!b) return;
        if (b->BabyAnimation) b->BabyAnimation->SitIdle();
        if (onComplete) onComplete();
    };
    // Without an agent the baby stays where it is and arrival is reported at once, before MoveTo
    // returns, so a chain of actions doesn't stall.
    if (NavMeshAgent)
        NavMeshAgent->GoTo(target->position(), arrived, false);
    else
        arrived();
}

// ---- Care ----

void Baby::GetSoap(float value) {
    if (BathController) BathController->GetSoap(value);
}

void Baby::GetShowered(float value) {
    if (BathController) BathController->GetShowered(value);
}

game::DiaperChangeData* Baby::DiaperChangeData() {
    // Points into the controller rather than at a copy, so changes made through it count at once;
    // don't keep it longer than the controller.
    return DiaperChangeController ? &DiaperChangeController->Data() : nullptr;
}

void Baby::ApplyPowder() {
    if (DiaperChangeController) DiaperChangeController->ApplyPowder();
}

void Baby::WearNewDiaper() {
    if (DiaperChangeController) DiaperChangeController->WearNewDiaper();
}

void Baby::GetMilk() {
    if (DrinkController) DrinkController->StartDrinking();
    // Sets the same posture again, after drinking has started, so that PlayPostureClip can choose
    // the drinking clip. Listeners of onSetBabyPosture are called once more too.
    SetBabyPosture(_currentPosture);
}

void Baby::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("BathController", BathController)("DiaperChangeController", DiaperChangeController)(
        "SleepController", SleepController)("DrinkController", DrinkController)(
        "NavMeshAgent", NavMeshAgent)("BabyAnimation", BabyAnimation)(
        "BubbleController", BubbleController)("SkinController", SkinController)(
        "DirtyPlay", DirtyPlay)("interactablesByPosture", interactablesByPosture)(
        "onPickedEvent", onPickedEvent)("onPlaceEvent", onPlaceEvent)(
        "pickUpBabyStep", pickUpBabyStep)("catchBabyStep", catchBabyStep)("onSetBabyPosture",
                                                                          onSetBabyPosture);
}

LUMORA_REGISTER_COMPONENT(Baby);
LUMORA_REGISTER_OPERATION(Baby, UpdateAnimCurrentPosture);
LUMORA_REGISTER_OPERATION(Baby, SetPostureCollider);

}  // namespace game
