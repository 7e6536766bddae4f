// A hinged door that swings both ways, always away from whoever opens it: to its front open
// rotation when opened from its front, to its back one from behind. It may stand open from the
// start, carving its shape like a door opened later.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/interact/interact_items/door/BaseDoor.h"

namespace game {

class TwoWayDoor : public BaseDoor {
public:
    engine::Ref<engine::Transform> pivot;
    // Euler degrees.
    engine::Vector3 openFrontLocalRotation{0, 0, 0};
    engine::Vector3 openBackLocalRotation{0, 0, 0};
    engine::Vector3 closeLocalRotation{0, 0, 0};
    bool isOpenOnStart = true;

    void Start() override;
    void Reflect(engine::Fields& f) override;

    // Whether `point` stands in front of the door (on its local +z side), judged as the door
    // stands closed: a leaf still turning does not change which side is which.
    bool InFront(const engine::Vector3& point) const;

protected:
    void OpenInternal(const engine::Vector3& openPos) override;
    void CloseInternal() override;
};

}  // namespace game
