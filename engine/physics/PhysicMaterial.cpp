/*
 * Hands the five material values to a Fields visitor by name, chaining the calls on what each one
 * returns.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/core/Fields.h"

namespace engine {

void PhysicMaterial::Reflect(Fields& f) {
    f("dynamicFriction", dynamicFriction)("staticFriction", staticFriction)(
        "bounciness", bounciness)("frictionCombine", frictionCombine)("bounceCombine",
                                                                      bounceCombine);
}

}  // namespace engine
