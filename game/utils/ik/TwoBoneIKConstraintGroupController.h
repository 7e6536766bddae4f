// A list of two-bone IK constraints switched together (both hands on a two-handed item).
#pragma once

#include <vector>

#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/core/Ref.h"
#include "game/utils/ik/IKConstraintControllerBase.h"

namespace game {

class TwoBoneIKConstraintGroupController : public IKConstraintControllerBase {
public:
    std::vector<engine::Ref<engine::TwoBoneIKConstraint>> constraints;

    void Reflect(engine::Fields& f) override;

protected:
    void ApplyWeight() override;
};

}  // namespace game
