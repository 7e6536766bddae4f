// A text that pops in, stays a moment and shrinks away back into the object pool.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ComplimentText : public engine::Behaviour {
public:
    void OnEnable() override;
};

}  // namespace game
