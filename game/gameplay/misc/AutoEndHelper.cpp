/*
 * Runs one life of a mark per Init: the spawn slot, an optional timed wait, then a single end that
 * raises the completion slot and calls the owner back. The timer and ForceEnd both finish in End,
 * where _ended lets only the first through.
 */
#include "game/gameplay/misc/AutoEndHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/utilities/Yielders.h"

namespace game {

void AutoEndHelper::Init(std::function<void(AutoEndHelper*)> onEnd) {
    if (_wait) StopRoutine(_wait);
    _wait = {};
    _ended = false;
    onSpawn.Invoke();
    _onEnd = std::move(onEnd);
    if (!manualEnd) _wait = StartRoutine(WaitAndEnd());
}

engine::Routine AutoEndHelper::WaitAndEnd() {
    co_await Yielders::Get(completeDuration);
    // Cleared before End, so a listener that calls Init again does not stop the routine it is
    // running in.
    _wait = {};
    End();
}

void AutoEndHelper::ForceEnd() {
    if (_wait) StopRoutine(_wait);
    _wait = {};
    End();
}

void AutoEndHelper::End() {
    // Once per Init: a second end would hand the same mark back twice.
    if (_ended) return;
    _ended = true;
    onComplete.Invoke();
    // Moved out before the call, since the callback may call Init and store a new one.
    auto onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    if (onEnd) onEnd(this);
}

void AutoEndHelper::Reflect(engine::Fields& f) {
    f("manualEnd", manualEnd)("completeDuration", completeDuration)("onSpawn", onSpawn)(
        "onComplete", onComplete);
}

LUMORA_REGISTER_COMPONENT(game::AutoEndHelper);
LUMORA_REGISTER_OPERATION(game::AutoEndHelper, ForceEnd);

}  // namespace game
