// Sits on a dish the player eats: each chew hands a source of the bite's position on to a slot
// (crumbs, a sound at the mouth).
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"

namespace game {

class EatingEventHandler : public engine::Behaviour {
public:
    engine::Slot<std::function<engine::Vector3()>> onChew;

    void HandleChew(std::function<engine::Vector3()> getPosition);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
