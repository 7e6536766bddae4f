/*
 * Runs one wired call on its target, with its constant argument or else the slot's passed value,
 * and logs when the operation rejects it.
 */
#include "engine/core/Slot.h"

#include "engine/base/Log.h"

namespace engine::detail {

void InvokeSlotCall(const SlotCall& call, const SlotArg& passed) {
    Object* target = call.target.get();
    if (!target || !call.op) return;  // the target is gone
    const SlotArg& arg = call.hasArg ? call.arg : passed;
    if (!call.op->invoke(target, arg)) {
        Log::Error("Slot call '" + call.call + "' on '" + target->name() +
                   "': the argument does not fit the operation");
    }
}

}  // namespace engine::detail
