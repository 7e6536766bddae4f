// A visit to a seat (the reading chair, the toilet): the player glides to the seat's point, the
// camera goes to the seat's view, and her first move after she sits gets her up. One visit at a
// time: while she is on her way or seated, a new one is refused, so a second use never restarts
// the activity. The owner keeps its steps and its routine; this keeps the visit.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/player/movement/VCamLocation.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerMovement;

class SeatVisit {
public:
    static constexpr float kMoveTime = 0.35f;

    // On her way (while the glide runs) or seated.
    bool InUse() const;
    bool IsSeated() const { return _state == State::Seated; }
    // The movement of the last visit.
    PlayerMovement* Movement() const { return _movement.get(); }

    // Walks her to `point`. On arrival: seated, the camera to `view`, `getOut` registered once
    // on her next move (keyed by `owner`, so it goes with it), then `onSeated`. False, with
    // nothing changed, while a visit is in use or without movement or point.
    bool Begin(engine::Behaviour* owner, PlayerMovement* movement, engine::Transform* point,
               VCamLocation view, std::function<void()> onSeated, std::function<void()> getOut);
    // The visit is over: the move no longer gets her up. Nothing when there is none.
    void End();

private:
    enum class State { Idle, Walking, Seated };

    void Arrive(std::uint32_t visit, VCamLocation view, const std::function<void()>& onSeated,
                std::function<void()> getOut);

    State _state = State::Idle;
    // Tells a late arrival from the visit under way.
    std::uint32_t _visit = 0;
    engine::Ref<engine::Behaviour> _owner;
    engine::Ref<PlayerMovement> _movement;
};

}  // namespace game
