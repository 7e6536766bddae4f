/*
 * Runs a pet that can be stroked and that leaves eating and toilet needs to two child controllers.
 * Init gives the behaviour graph its wandering points and the eating controller its bowl. Interact
 * starts the Petting routine, which suspends the graph and the player's movement, plays both
 * animations and then restores them. The need queries and commands further down forward to the
 * controllers and cope with a missing one.
 */
#include "game/gameplay/interact/basic_pet/BasicPet.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/basic_pet/PetEatingController.h"
#include "game/gameplay/interact/basic_pet/PetToiletController.h"
#include "game/gameplay/interact/interact_items/pet/PetBowl.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/utilities/Yielders.h"

namespace game {

void BasicPet::Awake() {
    BaseNPC::Awake();
    // Authored references win; the searches only fill in what was left empty.
    if (!petAnimation) petAnimation = GetComponent<PetAnimation>();
    if (!_eatingController) _eatingController = GetComponentInChildren<PetEatingController>(true);
    if (!_toiletController) _toiletController = GetComponentInChildren<PetToiletController>(true);
}

void BasicPet::Init() {
    BaseNPC::Init();
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    WanderingPoints* points = nullptr;
    PetBowl* bowl = nullptr;
    // For another pet type both pointers stay null, and the code below still passes them on.
    if (petType != PetType::Dog) {
        engine::Log::Error("BasicPet: the house keeps a place only for a dog, not for a " +
                           std::string(engine::NameOf(petType)) + "; it gets no bowl");
    } else if (house) {
        points = house->DogWanderingPoint.get();
        bowl = house->DogBowl.get();
        if (!bowl) engine::Log::Error("BasicPet: the house manager has no DogBowl");
    }
    // Written even when null, so the graph's variable always reflects what this Init found.
    if (engine::BehaviorGraphAgent* graph = behaviorAgent.get())
        graph->blackboard().SetObject(WanderingPointsName, points);
    if (PetEatingController* eating = _eatingController.get()) eating->Init(bowl);
}

bool BasicPet::CanInteract(InteractData* interactData) {
    // Petting is refused during a running petting, while the pet is hungry and while the player
    // carries something. Without a record the hands count as empty.
    return !_isPetting && !IsHungry() && (!interactData || interactData->IsNotCarryingItem());
}

void BasicPet::Interact(InteractData* interactData) {
    // Checked again here because Interact can be called without asking first; otherwise a second
    // routine could start on top of a running one.
    if (!CanInteract(interactData)) return;
    // Wrapped in a Ref because the routine outlives this call and looks the player up again before
    // restoring her controls.
    StartRoutine(Petting(engine::Ref<Player>(InteractData::PlayerOrScenePlayer(interactData))));
}

engine::Routine BasicPet::Petting(engine::Ref<Player> player) {
    // Set before the first wait, so CanInteract refuses for the whole length of the routine.
    _isPetting = true;
    // The routine moves the pet itself, so the graph stays off until the last line.
    DisableGraphBehavior();
    Player* p = player.get();
    PlayerMovement* movement = p ? p->Movement() : nullptr;
    if (movement) {
        movement->ChangeCamLocation(vCamLocation, kCameraMoveTime, true);
        movement->SetAllMovementCapability(false);
    }
    if (p) {
        engine::Transform* playerBody = p->transform();
        engine::Transform* self = transform();
        // The offset is in the player's local space: for an unscaled player (0, 0, 1) is the point
        // one unit along her own z axis, whichever way she faces.
        const engine::Vector3 standAt = playerBody->TransformPoint(standOffset);
        engine::Vector3 facing = playerBody->position() - standAt;
        // Dropping the height keeps the pet upright: a difference of (0, 0.5, -1) becomes (0, 0,
        // -1), a turn without a tilt.
        facing.y = 0;
        engine::TransformTweens::Move(self, standAt, kTurnTime);
        // A zero vector has no direction to look in. The limit is on the squared length, so it
        // skips the turn when the two stand closer than about 0.001 units on the ground plane.
        if (engine::VectorMath::SqrMagnitude(facing) > 1e-6f)
            engine::TransformTweens::Rotate(self, engine::QuaternionMath::LookRotation(facing),
                                            kTurnTime);
    }
    // The move and the turn run side by side for this same time, so the animations start once the
    // pet is in place.
    co_await Yielders::Get(kTurnTime);

    PlayerAnimation* playerAnim = p ? p->Animation() : nullptr;
    if (playerAnim && playerPettingAnim.get()) playerAnim->Action(playerPettingAnim, false);
    if (PetAnimation* anim = petAnimation.get(); anim && beingPetAnim.get())
        anim->Action(beingPetAnim, false);
    onPet.Invoke();
    co_await Yielders::Get(kPettingSeconds);

    // The player may be gone by now.
    p = player.get();
    playerAnim = p ? p->Animation() : nullptr;
    movement = p ? p->Movement() : nullptr;
    if (playerAnim) playerAnim->EndAction();
    // Not tied to the player, so the pet leaves its action even when she has disappeared.
    if (PetAnimation* anim = petAnimation.get()) anim->EndAction();
    if (movement) {
        // Undoes the camera and movement changes made at the start; leaving this out would keep
        // the player locked in place.
        movement->ChangeCamLocation(VCamLocation::Default, kCameraMoveTime, false);
        movement->SetAllMovementCapability(true);
    }
    // Reached with or without a player, so the pet can be petted again either way.
    _isPetting = false;
    EnableGraphBehavior();
}

void BasicPet::Highlight(bool highlighted) {
    if (engine::Outline* outline = highlight.get()) outline->SetEnabled(highlighted);
}

bool BasicPet::IsHungry() const {
    const PetEatingController* eating = _eatingController.get();
    // Without an eating controller the pet is never hungry, so hunger cannot block petting.
    return eating && eating->IsHungry();
}

bool BasicPet::NeedToilet() const {
    const PetToiletController* toilet = _toiletController.get();
    // A pet without a toilet controller never reports a need.
    return toilet && toilet->NeedToilet();
}

bool BasicPet::IsAnsweringNatureCall() const {
    const PetToiletController* toilet = _toiletController.get();
    return toilet && toilet->IsAnsweringNatureCall();
}

void BasicPet::AnswerNatureCall() {
    if (PetToiletController* toilet = _toiletController.get()) toilet->AnswerNatureCall();
}

void BasicPet::GoToEat() {
    if (PetEatingController* eating = _eatingController.get()) eating->GoToEat();
}

void BasicPet::Reflect(engine::Fields& f) {
    // Adds the base class's fields first, then the pet's own.
    BaseNPC::Reflect(f);
    f("petType", petType)("petAnimation", petAnimation)("highlight", highlight)(
        "EatingController", _eatingController)("ToiletController", _toiletController)(
        "vCamLocation", vCamLocation)("standOffset", standOffset)(
        "playerPettingAnim", playerPettingAnim)("beingPetAnim", beingPetAnim)("onPet", onPet);
}

LUMORA_REGISTER_COMPONENT(BasicPet);

}  // namespace game
