// Spins its object about one local axis at a steady speed.
#pragma once

#include "engine/base/EnumNames.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

enum class RotateAxis : int { X = 0, Y = 1, Z = 2 };
LUMORA_ENUM(RotateAxis, X, Y, Z)

class AutoRotate : public LMBehaviour {
public:
    RotateAxis axis = RotateAxis::Z;
    // Degrees per second.
    float speed = 0.0f;

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    // The running angle about the axis.
    float _newValue = 0.0f;
};

}  // namespace game
