/*
 * Moves the baby into a place and out again, updating the occupancy flag, the place's collider and
 * the quest step on the way. Start (for the saved place) and Interact (for a carried baby) both
 * set _currentBaby and then call the virtual OnBabyGetIn, where derived places add their own
 * effects. OnBabyGetOut leaves _currentBaby set so that overrides can still reach the baby;
 * ClearBabyInside resets it afterwards.
 */
#include "game/gameplay/interact/interact_items/baby/BabyPlace.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/AnalyticManager.h"
#include "game/GameManager.h"
#include "game/TutFunnelParam.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utils/AudioAssistant.h"
#include "game/utils/PhysicAgent.h"

namespace game {

BabyPlaceType BabyPlace::StartPlace(int saved) {
    // Checked as plain numbers before the cast; this relies on Cradle being the lowest value and
    // SeesawRight the highest.
    if (saved < static_cast<int>(BabyPlaceType::Cradle) ||
        saved > static_cast<int>(BabyPlaceType::SeesawRight))
        return BabyPlaceType::Cradle;
    const auto place = static_cast<BabyPlaceType>(saved);
    return place == BabyPlaceType::Cabinet ? BabyPlaceType::Cradle : place;
}

void BabyPlace::Start() {
    const int saved = GameManager::HasInstance() ? GameManager::Instance()->data.user.babyPlace : 0;
    // Places don't consult each other: one creates the baby when its own type matches and it has a
    // prefab.
    if (StartPlace(saved) != placeType || !babyPrefab) return;
    if (interactCollider) interactCollider->SetEnabled(false);
    engine::Transform* parent = placeTrans ? placeTrans.get() : transform();
    Baby* baby = engine::Instantiate(babyPrefab.get(), parent);
    if (!baby) return;
    baby->transform()->SetLocalPosition({0, 0, 0});
    baby->transform()->SetLocalEulerAngles({0, 0, 0});
    // Must be set before OnBabyGetIn, which gives the posture and the current place to this baby.
    _currentBaby = baby;
    OnBabyGetIn();
    if (game::PhysicAgent* agent = baby->PhysicAgent()) agent->SetColliderEnable(true);
    baby->Unpick();
}

bool BabyPlace::CheckInteractable(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // The cast gives null for an empty hand as well as for any other item, so both are refused
    // alike.
    return dynamic_cast<Baby*>(carried) != nullptr && !_isBabyInside;
}

void BabyPlace::Interact(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    auto* baby = dynamic_cast<Baby*>(carried);
    // Tested again here, so a call made without CanInteract changes nothing. A baby found also
    // proves that interactData is not null, which SetCarryingItem below relies on.
    if (!baby || _isBabyInside) return;
    _currentBaby = baby;
    game::PhysicAgent* agent = baby->PhysicAgent();
    if (agent) agent->SetColliderEnable(false);
    engine::Transform* t = baby->transform();
    // An older tween on the baby's transform would pull against the slide started below.
    engine::Tweens::KillTweensOf(t);
    t->SetParent(placeTrans ? placeTrans.get() : transform(), true);
    engine::TransformTweens::LocalMove(t, {0, 0, 0}, kPlaceTime);
    engine::Ref<Baby> placed(baby);
    // Takes the same 0.2 s as the move, so its completion marks the end of the slide and gives the
    // baby its collider back.
    engine::TransformTweens::LocalRotate(t, engine::Vector3{0, 0, 0}, kPlaceTime)
        .OnCompleted([placed] {
            Baby* b = placed.get();
            if (b && b->PhysicAgent()) b->PhysicAgent()->SetColliderEnable(true);
        });
    if (interactCollider) interactCollider->SetEnabled(false);
    interactData->SetCarryingItem(nullptr, false);
    // The hand is already empty here, but the slide has only begun: entry effects start while the
    // baby is still moving.
    OnBabyGetIn();
    baby->Unpick();
    AudioAssistant::Shot(TypeSound::PlaceBaby);
}

void BabyPlace::OnBabyGetIn() {
    _isBabyInside = true;
    if (placeBabyQuestStep) placeBabyQuestStep->Done();
    if (Baby* baby = _currentBaby.get()) {
        baby->SetBabyPosture(posture);
        baby->UpdateCurrentPlace(this);
    }
    // A place with storeBabyPlace off leaves the earlier saved value alone, so the next game
    // starts from that one.
    if (storeBabyPlace && GameManager::HasInstance())
        GameManager::Instance()->data.user.babyPlace = static_cast<int>(placeType);
    if (placeType == BabyPlaceType::HighChair)
        AnalyticManager::TrackTutFunnel(TutFunnelParam::PutBabyInHighChair);
    onBabyIn.Invoke();
}

void BabyPlace::OnBabyGetOut() {
    _isBabyInside = false;
    if (placeBabyQuestStep) placeBabyQuestStep->ResetStep();
    if (Baby* baby = _currentBaby.get()) baby->UpdateCurrentPlace(nullptr);
    if (interactCollider) interactCollider->SetEnabled(true);
    // Invoked last, so listeners find the place already free and its collider on.
    onBabyOut.Invoke();
}

void BabyPlace::ClearBabyInside() {
    if (!_isBabyInside) return;
    OnBabyGetOut();
    // Cleared only after OnBabyGetOut, since that method and its overrides read it.
    _currentBaby = nullptr;
}

void BabyPlace::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void BabyPlace::Reflect(engine::Fields& f) {
    f("placeType", placeType)("placeTrans", placeTrans)("highlight", highlight)(
        "interactCollider", interactCollider)("placeBabyQuestStep", placeBabyQuestStep)(
        "posture", posture)("storeBabyPlace", storeBabyPlace)(
        "supportChangeClothes", supportChangeClothes)("OutPos", OutPos)("babyPrefab", babyPrefab)(
        "onBabyIn", onBabyIn)("onBabyOut", onBabyOut);
}

LUMORA_REGISTER_COMPONENT(BabyPlace);

}  // namespace game
