/*
 * Places each carriage from the engine's clock. RailValue adds the fixed offset to the engine's
 * share, and Place turns that into a pose on the spline. Start and LateUpdate both call Place, so
 * no position is kept between frames.
 */
#include "game/gameplay/interact/interact_items/train/TrainCarriage.h"

#include <cmath>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/SplineContainer.h"
#include "game/gameplay/interact/interact_items/train/TrainEngine.h"

namespace game {

float TrainCarriage::RailValue() const {
    // With no engine the offset alone decides the place. Engine at 0.05 and offset -0.1 give
    // -0.05; its floor is -1, so the result is 0.95.
    const float t = offsetValue + (engine ? engine->GetRailValue() : 0.0f);
    // Floored, so a carriage behind the engine near the start wraps to the end of the lap.
    return t - std::floor(t);
}

void TrainCarriage::Place() {
    if (!spline) return;
    engine::Vector3 position, tangent, up;
    spline->Evaluate(RailValue(), position, tangent, up);
    transform()->SetPositionAndRotation(position,
                                        engine::QuaternionMath::LookRotation(tangent, up));
}

void TrainCarriage::Start() {
    Place();
}

void TrainCarriage::LateUpdate() {
    Place();
}

void TrainCarriage::Reflect(engine::Fields& f) {
    f("engine", engine)("spline", spline)("offsetValue", offsetValue);
}

LUMORA_REGISTER_COMPONENT(TrainCarriage);

}  // namespace game
