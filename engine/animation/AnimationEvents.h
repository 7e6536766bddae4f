// Delivery of clip events: the event's operation is called, by name, on every component of the
// animated object that offers it.
#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class GameObject;

// Returns how many components received it; with none, warns (once per object and name).
int SendAnimationEvent(GameObject& target, const AnimationEvent& event);

}  // namespace engine
