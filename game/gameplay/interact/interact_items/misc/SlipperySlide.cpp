/*
 * Sends a carried slidable down a path by moving a temporary "Slider" object with the item as its
 * child. Interact frees the hand, Slide builds the carrier and starts the routine, and Sliding
 * moves it from point to point, then detaches the item and destroys the carrier.
 * _slidableSliderMap holds an entry for the length of each ride, which is what the public
 * Sliding() counts.
 */
#include "game/gameplay/interact/interact_items/misc/SlipperySlide.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/baby/CareItemHand.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

bool SlipperySlide::CanInteract(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    return dynamic_cast<ISlipperySlidable*>(carried) != nullptr;
}

void SlipperySlide::Interact(InteractData* interactData) {
    // Read before the release, which empties the hand; Slide still needs the item afterwards.
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    if (!dynamic_cast<ISlipperySlidable*>(carried)) return;
    if (PlayerInteract* interact = care_hand::Interact(interactData))
        interact->ForceReleaseOnHandItem(false);
    Slide(carried);
}

void SlipperySlide::Slide(IPickable* item) {
    auto* slidable = dynamic_cast<ISlipperySlidable*>(item);
    engine::GameObject* itemGo = item ? item->Context() : nullptr;
    if (!slidable || !itemGo) return;
    engine::GameObject* slider = engine::GameObject::Create("Slider");
    engine::Transform* start = placePoint ? placePoint.get() : transform();
    slider->transform()->SetPosition(start->position());
    slider->transform()->SetRotation(start->rotation());
    // The item sits at the carrier's origin with no turn of its own, so from here the carrier's
    // position and rotation are the item's.
    itemGo->transform()->SetParent(slider->transform(), false);
    itemGo->transform()->SetLocalPosition({0, 0, 0});
    itemGo->transform()->SetLocalEulerAngles({0, 0, 0});
    // The slide carries it, and it stays where the slide leaves it: a body let go from the hand
    // would fall off the chute and, on the floor, hold back the crawl that follows.
    if (auto* body = itemGo->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    // Entered before the routine starts, because the routine's end is what erases it.
    _slidableSliderMap[slidable] = slider;
    StartRoutine(Sliding(slidable, engine::Ref<engine::GameObject>(slider),
                         engine::Ref<engine::GameObject>(itemGo)));
    slidable->Slide();
}

// The objects come as Refs because either can be destroyed while the routine waits between frames.
// The slidable is a bare pointer used here only as the map key and never called, so it need not
// outlive the ride.
engine::Routine SlipperySlide::Sliding(ISlipperySlidable* slidable,
                                       engine::Ref<engine::GameObject> slider,
                                       engine::Ref<engine::GameObject> item) {
    for (const engine::Ref<engine::Transform>& point : points) {
        engine::GameObject* s = slider.get();
        // An unset point is skipped, and the carrier heads straight for the next one.
        if (!s || !point) continue;
        engine::Transform* t = s->transform();
        engine::Tween move = engine::TransformTweens::Move(t, point->position(), speed)
                                 .SpeedBased(true)
                                 .Easing(engine::Ease::Linear)
                                 .LinkTo(s);
        // The condition looks at the local tween through a pointer, which holds because the
        // routine keeps its locals while it waits.
        engine::Tween* watched = &move;
        co_await engine::WaitWhile([watched] { return watched->alive(); });
        if (!slider) break;
        // The turn to a point's rotation starts on arrival and runs during the next leg, so what
        // is left of the last one is stopped first. At the default 90 degrees and 1 unit a second,
        // a 180 degree turn needs 2 s; a next leg of 1 unit ends it after 1 s, at 90 degrees.
        engine::Tweens::KillTweensOf(t);
        engine::TransformTweens::Rotate(t, point->rotation(), rotateSpeed)
            .SpeedBased(true)
            .LinkTo(s);
    }
    // Detached before the carrier is destroyed, or the item would be destroyed with it. A path
    // with no points, or a carrier lost on the way, comes here too and still raises onSlideEnd.
    if (engine::GameObject* it = item.get()) it->transform()->SetParent(nullptr, true);
    _slidableSliderMap.erase(slidable);
    if (engine::GameObject* s = slider.get()) engine::Object::Destroy(s);
    onSlideEnd.Invoke();
}

void SlipperySlide::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void SlipperySlide::Reflect(engine::Fields& f) {
    f("placePoint", placePoint)("speed", speed)("rotateSpeed", rotateSpeed)("points", points)(
        "highlight", highlight)("onSlideEnd", onSlideEnd);
}

LUMORA_REGISTER_COMPONENT(SlipperySlide);

}  // namespace game
