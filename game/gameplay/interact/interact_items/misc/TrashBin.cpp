/*
 * Throws the carried item into the bin: Interact takes it out of the hand, sends it on a jump to
 * the landing point and flips the lid. The item is told at the jump's start and removed at its
 * end, and onThrownIn follows the removal. The hand is free at once, so another item can be thrown
 * while the first is still in the air.
 */
#include "game/gameplay/interact/interact_items/misc/TrashBin.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

// A cast across interfaces: the item counts only if its class is also an IRemovable. An empty hand
// gives null as well.
IRemovable* CarriedRemovable(InteractData* interactData) {
    return interactData ? dynamic_cast<IRemovable*>(interactData->CarryingItem()) : nullptr;
}

}  // namespace

bool TrashBin::CanInteract(InteractData* interactData) {
    return CarriedRemovable(interactData) != nullptr;
}

void TrashBin::Interact(InteractData* interactData) {
    IRemovable* removable = CarriedRemovable(interactData);
    if (!removable) return;
    IPickable* item = interactData->CarryingItem();
    engine::GameObject* go = item->Context();
    // Out of the hand (layers and events back) while it is still whole.
    if (go) go->transform()->SetParent(nullptr, true);
    item->Unpick();
    interactData->SetCarryingItem(nullptr, false);
    if (go) {
        engine::Transform* landing = throwInPoint ? throwInPoint.get() : transform();
        // Guards the bare removable pointer, which is good only as long as the item's object
        // lives. Both callbacks test it before they use the pointer.
        engine::Ref<engine::GameObject> alive(go);
        // A tween still running on the item would pull it off the jump.
        engine::Tweens::KillTweensOf(go->transform());
        engine::TransformTweens::Jump(go->transform(), landing->position(), kJumpHeight, 1,
                                      kJumpTime)
            .OnStarted([alive, removable] {
                if (alive) removable->OnStartRemoved();
            })
            .OnCompleted([this, self = engine::Ref<TrashBin>(this), alive, removable] {
                if (!alive) return;
                removable->GetRemoved();
                if (self) onThrownIn.Invoke();
            });
    }
    AudioAssistant::Shot(TypeSound::ThrowItem);
    FlipLid();
}

// The lid's closed pose is local rotation zero, whatever angle it had before. A throw during a
// flip stops that flip and opens the lid again from its current angle, with no snap back to
// closed.
void TrashBin::FlipLid() {
    engine::Transform* lid = rotate.get();
    if (!lid) return;
    engine::Tweens::KillTweensOf(lid);
    engine::Sequence flip = engine::Tweens::NewSequence();
    flip.Target(lid).LinkTo(lid->gameObject());
    flip.Then(engine::TransformTweens::LocalRotate(lid, {kLidOpenAngle, 0, 0}, kLidOpenTime))
        .Wait(kLidHoldTime)
        .Then(engine::TransformTweens::LocalRotate(lid, {0, 0, 0}, kLidCloseTime));
}

void TrashBin::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void TrashBin::Reflect(engine::Fields& f) {
    f("highlight", highlight)("throwInPoint", throwInPoint)("rotate", rotate)("onThrownIn",
                                                                              onThrownIn);
}

LUMORA_REGISTER_COMPONENT(TrashBin);

}  // namespace game
