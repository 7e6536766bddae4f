/*
 * Wipes a stain in two stages: Clean measures the distance and, when it is too great, sends the
 * player closer with her movement switched off; StartWipe then starts the animation, poses the
 * model and schedules the call that reports the stain wiped. The later steps run from callbacks,
 * which hold Refs and test them before touching the mop, the player's movement or the stain. Apart
 * from that, Pick marks the pick step and listens for new quests, and Unpick undoes both.
 */
#include "game/gameplay/interact/interact_items/misc/WashingMop.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

namespace {

// The scene object behind a cleanable, when it is one.
engine::GameObject* SceneObjectOf(ICleanable* cleanable) {
    // A sideways cast from the interface to the component class, which succeeds only if the same
    // object is both. A null cleanable gives null too.
    auto* behaviour = dynamic_cast<engine::Component*>(cleanable);
    return behaviour ? behaviour->gameObject() : nullptr;
}

// Never makes one: without a player there is nobody to wipe.
Player* ThePlayer() {
    return Player::HasInstance() ? Player::Instance() : nullptr;
}

}  // namespace

void WashingMop::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    // Without a step there is nothing to mark again later, so no quest listener is added either.
    if (!pickupStep) return;
    pickupStep->Done();
    if (QuestManager* quests = QuestManager::Instance())
        quests->onAddNewQuest.Add(this, &WashingMop::HandleQuestAdded);
}

void WashingMop::Unpick() {
    BasePickableItem::Unpick();
    if (QuestManager* quests = QuestManager::Instance())
        quests->onAddNewQuest.Remove(this, &WashingMop::HandleQuestAdded);
    if (pickupStep) pickupStep->ResetStep();
}

void WashingMop::HandleQuestAdded(QuestConfig* quest) {
    // Its start reset the step; the quest may have ended at once.
    QuestManager* quests = QuestManager::Instance();
    if (!pickupStep || !quests || !quests->CheckQuestStillExist(quest)) return;
    pickupStep->Done();
}

// ---- Cleaning ----

void WashingMop::Clean(ICleanable* cleanable, Callback onClean) {
    Player* player = ThePlayer();
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    engine::GameObject* target = SceneObjectOf(cleanable);
    // With no scene object there is no place to walk to, and with no movement nobody to send, so
    // the wipe starts on the spot.
    if (!target || !movement) {
        StartWipe(cleanable, std::move(onClean));
        return;
    }
    const engine::Vector3 goal = target->transform()->position();
    const engine::Vector3 from = movement->Position();
    if (engine::VectorMath::Distance(goal, from) <= maxReach) {
        StartWipe(cleanable, std::move(onClean));
        return;
    }
    // The two points are more than maxReach apart here, so with a reach of 0 or more the
    // difference has a length and can be normalized.
    const engine::Vector3 direction = engine::VectorMath::Normalized(goal - from);
    engine::Transform* camera = movement->CameraTrans();
    const engine::Vector3 eye = camera ? camera->position() : from;
    // The look runs from the camera to the stain, while the walking direction runs from the
    // player's own position. Without a camera both start from the same point.
    const engine::Vector3 look = engine::VectorMath::Normalized(goal - eye);
    movement->SetAllMovementCapability(false);
    engine::Ref<WashingMop> self(this);
    engine::Ref<PlayerMovement> mover(movement);
    // The callback captures cleanable as a plain pointer, so this Ref stands guard for it: the
    // pointer is used only while the stain's object still exists.
    engine::Ref<engine::GameObject> targetRef(target);
    // She stops short of the stain by maxReach: from (0, 0, 0) to a stain at (4, 0, 0) with a
    // reach of 1.5, the goal is (2.5, 0, 0).
    movement->GetToLocation(
        goal - direction * maxReach, engine::QuaternionMath::LookRotation(look),
        [self, mover, targetRef, cleanable, onClean = std::move(onClean)]() mutable {
            // Given back before the mop and the stain are tested, so she can move again even if
            // either has gone.
            if (PlayerMovement* m = mover.get()) m->SetAllMovementCapability(true);
            // The stain may be gone by the time she arrives.
            if (self && targetRef) self->StartWipe(cleanable, std::move(onClean));
        },
        kApproachTime);
}

void WashingMop::StartWipe(ICleanable* cleanable, Callback onClean) {
    Player* player = ThePlayer();
    // On this path onClean is dropped without being called, so a caller cannot count on it without
    // a player.
    if (!player) {
        engine::Log::Warning("WashingMop: no player to wipe");
        return;
    }
    engine::Ref<WashingMop> self(this);
    auto* contactable = dynamic_cast<IContactable*>(cleanable);
    engine::Ref<engine::GameObject> contactObject(SceneObjectOf(cleanable));
    if (PlayerAnimation* animation = player->Animation()) {
        animation->Mop(cleanDelay, [self, contactable, contactObject] {
            if (!self) return;
            // The stain hears of the contact only if it is contactable and still there; onContact
            // is raised in either case.
            if (contactable && contactObject) contactable->GetContact(self->gameObject());
            self->onContact.Invoke();
        });
    }
    PoseModel(cleanHandPosition, cleanHandRotation, 0);
    // Not tied to the mop: the stain is wiped even if the mop goes meanwhile, and a second
    // wipe does not cancel the first one's.
    engine::Tweens::DelayedCall(cleanDelay * cleanRatio, [self, onClean = std::move(onClean)] {
        if (WashingMop* mop = self.get())
            mop->PoseModel({0, 0, 0}, {0, 0, 0}, mop->cleanHandResetDelay);
        // Wiped without waiting for the model to come back.
        if (onClean) onClean();
    });
}

void WashingMop::PoseModel(const engine::Vector3& position, const engine::Vector3& euler,
                           float delay) {
    engine::Transform* model = modelRoot.get();
    if (!model) return;
    // A new wipe can begin while the model is still waiting to return or swinging back; without
    // this the old sequence would pull it out of the wiping pose.
    engine::Tweens::KillTweensOf(model);
    engine::Sequence pose = engine::Tweens::NewSequence();
    pose.Target(model).LinkTo(model->gameObject());
    if (delay > 0) pose.Wait(delay);
    pose.Then(engine::TransformTweens::LocalMove(model, position, kPoseTime))
        .With(engine::TransformTweens::LocalRotate(model, euler, kPoseTime));
}

void WashingMop::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("modelRoot", modelRoot)("cleanHandPosition", cleanHandPosition)(
        "cleanHandRotation", cleanHandRotation)("cleanHandResetDelay", cleanHandResetDelay)(
        "maxReach", maxReach)("cleanDelay", cleanDelay)("cleanRatio", cleanRatio)(
        "pickupStep", pickupStep)("onContact", onContact);
}

LUMORA_REGISTER_COMPONENT(WashingMop);

}  // namespace game
