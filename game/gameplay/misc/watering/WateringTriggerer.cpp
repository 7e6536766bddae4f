/*
 * Carries a water hit from source to receiver: HandleWater looks for a WateringHandler on the
 * target or its parents and passes it waterPoint, which the handler sends on through its slot. A
 * target without a receiver is ignored.
 */
#include "game/gameplay/misc/watering/WateringTriggerer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/misc/watering/WateringHandler.h"

namespace game {

void WateringTriggerer::HandleWater(engine::GameObject* target) {
    if (!target) return;
    if (auto* handler = target->GetComponentInParent<WateringHandler>())
        handler->GetWatered(waterPoint);
}

void WateringTriggerer::Reflect(engine::Fields& f) {
    f("waterPoint", waterPoint);
}

void WateringHandler::Reflect(engine::Fields& f) {
    f("onGetWatered", onGetWatered);
}

LUMORA_REGISTER_COMPONENT(WateringTriggerer);
LUMORA_REGISTER_COMPONENT(WateringHandler);
LUMORA_REGISTER_OPERATION(WateringTriggerer, HandleWater);

}  // namespace game
