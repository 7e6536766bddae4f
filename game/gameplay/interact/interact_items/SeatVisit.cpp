/*
 * Tracks one seat visit through walking, seated and idle. Begin starts the glide, Arrive completes
 * it, and only End leaves the seated state, so the owner must call End once the player gets up or
 * later visits stay refused.
 */
#include "game/gameplay/interact/interact_items/SeatVisit.h"

#include <utility>

#include "game/gameplay/player/movement/PlayerMovement.h"

namespace game {

bool SeatVisit::InUse() const {
    if (_state == State::Seated) return true;
    // A glide that something else cut short never arrives: the seat is free again.
    return _state == State::Walking && _movement && _movement->IsGliding();
}

bool SeatVisit::Begin(engine::Behaviour* owner, PlayerMovement* movement, engine::Transform* point,
                      VCamLocation view, std::function<void()> onSeated,
                      std::function<void()> getOut) {
    if (InUse() || !owner || !movement || !point) return false;
    _owner = owner;
    _movement = movement;
    // Set before the glide is requested, so even an immediate arrival finds the state it checks
    // for.
    _state = State::Walking;
    const std::uint32_t visit = ++_visit;
    engine::Ref<engine::Behaviour> keep(owner);
    movement->GetToLocation(
        point,
        [this, keep, visit, view, onSeated = std::move(onSeated),
         getOut = std::move(getOut)]() mutable {
            // The visit lives in its owner.
            if (keep) Arrive(visit, view, onSeated, std::move(getOut));
        },
        kMoveTime);
    return true;
}

void SeatVisit::Arrive(std::uint32_t visit, VCamLocation view,
                       const std::function<void()>& onSeated, std::function<void()> getOut) {
    PlayerMovement* movement = _movement.get();
    // Begin makes the number 1 and End makes it 2, so a late arrival carrying 1 is ignored.
    if (visit != _visit || _state != State::Walking || !movement) return;
    _state = State::Seated;
    movement->ChangeCamLocation(view, kMoveTime);
    movement->onMove.AddOnce(_owner.get(), [getOut = std::move(getOut)] {
        if (getOut) getOut();
    });
    // Runs last, when the visit is complete, so the callback may itself call End.
    if (onSeated) onSeated();
}

void SeatVisit::End() {
    if (_state == State::Seated && _movement && _owner) _movement->onMove.Remove(_owner.get());
    _state = State::Idle;
    ++_visit;
}

}  // namespace game
