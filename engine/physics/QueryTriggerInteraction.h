// Whether a query reports trigger colliders: as the global setting says, never, or always.
#pragma once

namespace engine {

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine
