// A hinged door that swings one way only: its pivot turns to the open or the closed local
// rotation, whichever side it is opened from.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/interact/interact_items/door/BaseDoor.h"

namespace game {

class OneWayDoor : public BaseDoor {
public:
    engine::Ref<engine::Transform> pivot;
    // Euler degrees.
    engine::Vector3 openLocalRotation{0, 0, 0};
    engine::Vector3 closeLocalRotation{0, 0, 0};

    void Reflect(engine::Fields& f) override;

protected:
    void OpenInternal(const engine::Vector3& openPos) override;
    void CloseInternal() override;
};

}  // namespace game
