// A drawer the player pulls out and pushes back: its pivot slides between two local positions,
// stepped with the physics so what lies inside rides along. `onOpen` is raised as it starts to
// slide out, `onClosed` once it is all the way in, and one of them whenever it is enabled, so
// that what depends on it matches its state.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/core/Transform.h"
#include "game/gameplay/interact/interact_items/door/BaseDoor.h"

namespace game {

class Drawer : public BaseDoor {
public:
    engine::Ref<engine::Transform> pivot;
    engine::Vector3 localClosePos{0, 0, 0};
    engine::Vector3 localOpenPos{0, 0, 0};
    engine::Slot<> onOpen;
    engine::Slot<> onClosed;

    void OnEnable() override;
    void Reflect(engine::Fields& f) override;

protected:
    void OpenInternal(const engine::Vector3& openPos) override;
    void CloseInternal() override;

private:
    void Slide(const engine::Vector3& localPos, bool opening);
};

}  // namespace game
