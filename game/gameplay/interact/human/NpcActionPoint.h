// Where a character performs an activity: it walks to this object's position and then stands or
// sits at the main point.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class NpcActionPoint : public engine::Behaviour {
public:
    // The place and facing while performing; this object's own transform when none is set.
    engine::Transform* MainPoint() const;
    void SetMainPoint(engine::Transform* point) { mainPoint_ = point; }
    // The facing when getting up: this point's rotation turned half round about the vertical.
    engine::Quaternion GetExitActionRot() const;

    void Reflect(engine::Fields& f) override;

private:
    engine::Ref<engine::Transform> mainPoint_;
};

}  // namespace game
