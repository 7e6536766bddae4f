// Physics types the object core only passes along to behaviours.
#pragma once

namespace engine {
class Collider;
class Collision;
}  // namespace engine
