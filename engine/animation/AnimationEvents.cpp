/*
 * Delivers a clip's event to the animated object by looking up its function name among the
 * operations registered for each component. The event's constant is turned into a SlotArg, and
 * several components may receive the same event. The result counts those that accepted it; a
 * missing receiver or an argument that does not fit leads to a logged warning, and the animation
 * carries on.
 */
#include "engine/animation/AnimationEvents.h"

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operation.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {

SlotArg ArgOf(const AnimationEvent& e) {
    switch (e.argType) {
        case AnimationEventArg::None:
            return std::monostate{};
        case AnimationEventArg::Bool:
            return e.boolArg;
        case AnimationEventArg::Int:
            return e.intArg;
        case AnimationEventArg::Float:
            return e.floatArg;
        case AnimationEventArg::String:
            return e.stringArg;
    }
    // Reached only if argType holds a value outside the enum; the event then goes out without an
    // argument.
    return std::monostate{};
}

}  // namespace

int SendAnimationEvent(GameObject& target, const AnimationEvent& event) {
    if (event.function.empty()) return 0;
    const SlotArg arg = ArgOf(event);
    const TypeRegistry& registry = TypeRegistry::Get();
    Ref<GameObject> alive(&target);
    int received = 0;
    // A receiver may add or destroy components: walk a snapshot, checking each still lives.
    std::vector<Ref<Component>> components;
    for (const auto& c : target.components())
        components.emplace_back(c.get());
    for (const Ref<Component>& c : components) {
        // A receiver may destroy the target itself. The remaining components are then skipped, and
        // the check below avoids naming a dead object.
        if (!alive) break;
        if (!c) continue;
        const OperationInfo* op = registry.FindOperation(c.get(), event.function);
        if (!op) continue;
        if (op->invoke(c.get(), arg)) {
            ++received;
        } else {
            Log::Warning("Animation event '" + event.function + "' on '" + target.name() +
                         "': the argument does not fit the operation");
        }
    }
    if (received == 0 && alive) {
        // Once per object and name: a looping clip would repeat it every loop.
        World* w = target.world();
        // Without a world there is nowhere to remember earlier warnings, so the message is logged
        // each time.
        if (!w ||
            AnimationSystem::Of(*w).FirstWarning(target.GetInstanceID(), "event " + event.function))
            Log::Warning("Animation event '" + event.function + "' on '" + target.name() +
                         "' has no receiver");
    }
    return received;
}

}  // namespace engine
