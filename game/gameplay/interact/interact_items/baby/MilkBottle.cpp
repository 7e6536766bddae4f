/*
 * Takes the bottle through washing, water and powder, then feeds the baby and empties it for the
 * next round. Washing and filling share the coroutine Prepare, which plays open, work and close
 * animations around moving the lid, and _prepareCrt lets only one stage run at a time. The stage's
 * result is recorded in FinishClose, reached from the close event or, failing that, from the end
 * of Prepare. Powder needs no routine and is added at once.
 */
#include "game/gameplay/interact/interact_items/baby/MilkBottle.h"

#include "engine/animation/ClipPlayerLayer.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/baby/CareItemHand.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/popups/PopupNotification.h"
#include "game/utilities/Yielders.h"

namespace game {

void MilkBottle::Interact(InteractData* interactData) {
    BasePickableItem::Interact(interactData);
    // Kept because GetWashed and GetWater receive no record; Prepare finds the player's animation
    // and hands through this one.
    _interactData = interactData;
}

void MilkBottle::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickMilkBottleStep) pickMilkBottleStep->Done();
}

void MilkBottle::Unpick() {
    BasePickableItem::Unpick();
    if (pickMilkBottleStep) pickMilkBottleStep->ResetStep();
}

// ---- Preparing ----

void MilkBottle::GetWashed(Callback onCompleteWash) {
    if (_prepareCrt) return;
    _prepareCrt = StartRoutine(Prepare(Stage::Wash, std::move(onCompleteWash)));
}

void MilkBottle::GetWater(IDrinkWaterContainer*, Callback onComplete) {
    // Refused while another stage runs or before washing. The callback is still called, so a
    // caller waiting for it can go on.
    if (_prepareCrt || !_isClean) {
        if (onComplete) onComplete();
        return;
    }
    _prepareCrt = StartRoutine(Prepare(Stage::Fill, std::move(onComplete)));
}

void MilkBottle::GetMilkPowder(IMilkPowderContainer*) {
    if (!CanGetMilkPowder() || _hasPowder) return;
    _hasPowder = true;
    if (pourMilkPowderStep) pourMilkPowderStep->Done();
}

bool MilkBottle::ClipPlays(bool open) const {
    PlayerAnimation* animation = care_hand::Animation(_interactData);
    // No animation, clip or layer counts as not playing, which lets the waits in Prepare end
    // instead of hanging.
    if (!animation) return false;
    const engine::AnimationClip* clip =
        open ? animation->openObject.get() : animation->closeObject.get();
    engine::ClipPlayerLayer* layer = animation->ActionLayer();
    return clip && layer && layer->IsPlaying(*clip);
}

engine::Routine MilkBottle::Prepare(Stage stage, Callback onComplete) {
    _stage = stage;
    _isCanThrow = false;
    // Leftovers from the last stage would end the waits early, and a set _closeDone would make
    // FinishClose skip this stage.
    _opened = _closed = _closeDone = false;
    PlayerAnimation* animation = care_hand::Animation(_interactData);
    PlayerInteract* interact = care_hand::Interact(_interactData);
    // Registered before the animation starts, so an early event is not missed.
    if (interact) interact->onOpenObject.AddOnce(this, &MilkBottle::OnOpenEvent);
    if (animation) animation->OpenObject();
    co_await engine::WaitUntil([this] { return _opened || !ClipPlays(true); });
    // When the wait ended because the clip stopped, the handler is still registered; removing it
    // keeps a later open event away from this bottle.
    if (interact) interact->onOpenObject.Remove(this, &MilkBottle::OnOpenEvent);
    MoveLid(interact ? interact->LeftHandHold() : nullptr);

    // The fixed waits add up to 0.5 + 2 + 1 = 3.5 s a stage, on top of the two waits for the
    // clips.
    co_await Yielders::Get(0.5f);
    if (animation) {
        if (stage == Stage::Wash)
            animation->WashObject();
        else
            animation->GetWaterRightHandLoose();
    }
    co_await Yielders::Get(2);
    if (interact) interact->onCloseObject.AddOnce(this, &MilkBottle::OnCloseEvent);
    if (animation) animation->CloseObject();
    // To the test below, a clip that has not started looks the same as one that has ended; this
    // second gives it time to begin.
    co_await Yielders::Get(1);
    co_await engine::WaitUntil([this] { return _closed || !ClipPlays(false); });
    if (interact) interact->onCloseObject.Remove(this, &MilkBottle::OnCloseEvent);
    // Returns at once if the close event has already done the work; otherwise this call moves the
    // lid back and records the stage.
    FinishClose(stage);
    _isCanThrow = true;
    // Cleared before the callback, so the callback can start the next stage, such as GetWater
    // right after a wash.
    _prepareCrt = {};
    if (onComplete) onComplete();
}

void MilkBottle::OnCloseEvent() {
    _closed = true;
    // The event carries no stage, so the one Prepare stored is used.
    FinishClose(_stage);
}

void MilkBottle::FinishClose(Stage stage) {
    if (_closeDone) return;
    _closeDone = true;
    MoveLid(lidContainer.get());
    if (stage == Stage::Wash) {
        _isClean = true;
        if (washBottleStep) washBottleStep->Done();
    } else {
        _hasWater = true;
        if (pourWarmWaterStep) pourWarmWaterStep->Done();
    }
}

void MilkBottle::MoveLid(engine::Transform* target) {
    engine::Transform* l = lid.get();
    // Prepare passes null when the player has no interaction; the lid then stays where it is.
    if (!l || !target) return;
    l->SetParent(target, true);
    engine::TransformTweens::LocalMove(l, {0, 0, 0}, kLidTime);
    engine::TransformTweens::LocalRotate(l, engine::Vector3{0, 0, 0}, kLidTime);
}

// ---- Feeding ----

void MilkBottle::OnHandInteract(IMilkFeed* baby, InteractData* interactData) {
    // A null record keeps the one stored earlier.
    if (interactData) _interactData = interactData;
    if (!baby) return;
    if (!CanUseToDrink()) {
        PopupNotification::Show(kNotReadyNotice, kNoticeTime);
        LookAtMissingStage(interactData);
        return;
    }
    baby->GetMilk();
    if (giveToBabyStep) giveToBabyStep->Done();
    // One feeding uses up the washing too, so the next round starts there: GetWater refuses a
    // bottle that is not clean.
    _hasPowder = _hasWater = _isClean = false;
    care_hand::ReturnHome(interactData, autoComebackRoot.get());
}

void MilkBottle::LookAtMissingStage(InteractData* interactData) {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    if (!house) return;
    // Tested in working order, so the first stage still open wins: an unwashed bottle points to
    // the tap even if water is missing too, and a clean one with water points to the powder.
    engine::Transform* point = !_isClean    ? house->KitchenWaterTapPoint.get()
                               : !_hasWater ? house->KitchenWaterFaucetPoint.get()
                                            : house->MilkPowerPoint.get();
    game::Player* player = InteractData::PlayerOrScenePlayer(interactData);
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    if (point && movement) movement->LookAt(point->position());
}

void MilkBottle::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickMilkBottleStep", pickMilkBottleStep)("washBottleStep", washBottleStep)(
        "pourMilkPowderStep", pourMilkPowderStep)("pourWarmWaterStep", pourWarmWaterStep)(
        "giveToBabyStep", giveToBabyStep)("autoComebackRoot", autoComebackRoot)(
        "lidContainer", lidContainer)("lid", lid);
}

LUMORA_REGISTER_COMPONENT(MilkBottle);

}  // namespace game
