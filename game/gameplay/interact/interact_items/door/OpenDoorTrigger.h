// The box of a doorway: every frame it counts who stands in it (colliders of `targetLayer`), and
// while two or more do, its door refuses the player. One occupant (the player herself) leaves
// the door free.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
}

namespace game {

class BaseDoor;

class OpenDoorTrigger : public engine::Behaviour {
public:
    // More occupants than this are not looked at: two already refuse.
    static constexpr int kHitCapacity = 3;

    engine::Ref<BaseDoor> door;
    // Its own object's box when none is wired.
    engine::Ref<engine::BoxCollider> boxCollider;
    // Layer mask of what counts as an occupant.
    int targetLayer = 0;

    void Awake() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

    // How many occupants the last check found (at most kHitCapacity).
    int occupants() const { return _occupants; }

private:
    int _occupants = 0;
};

}  // namespace game
