// One two-bone IK constraint under a controller.
#pragma once

#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/core/Ref.h"
#include "game/utils/ik/IKConstraintControllerBase.h"

namespace game {

class TwoBoneIKConstraintController : public IKConstraintControllerBase {
public:
    engine::Ref<engine::TwoBoneIKConstraint> constraint;

    void Reflect(engine::Fields& f) override;

protected:
    void ApplyWeight() override;
};

}  // namespace game
