// How a force added to a rigid body acts: over the next step (Force divides by mass,
// Acceleration does not) or at once (Impulse divides by mass, VelocityChange does not).
#pragma once

namespace engine {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace engine
