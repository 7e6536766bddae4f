// A thrown egg or tomato that lands on the floor or a wall: a stain where it hit, the item home,
// the break sound.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Collision;
}

namespace game {

class AutoComeBackRoot;
class InteractSoundBase;

// True (and burst) when the other object is on the Ground or Wall layer; false, doing nothing,
// for any other.
bool TryBurstOnImpact(const engine::Collision& collision, const engine::GameObject* stainTemplate,
                      AutoComeBackRoot* comeBackRoot, InteractSoundBase* breakSound);

}  // namespace game
