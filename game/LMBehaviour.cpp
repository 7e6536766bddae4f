/*
 * Gives behaviours cached access to their transform and to the main managers, each looked up on
 * first use.
 */
#include "game/LMBehaviour.h"

#include "game/GameManager.h"
#include "game/config/ConfigManager.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

namespace {

// An empty cache is tried again on every call, so a manager that appears later is still found;
// until then the result is null.
template <class Manager>
Manager* Resolve(engine::Ref<Manager>& cache) {
    if (!cache && Manager::HasInstance()) cache = Manager::Instance();
    return cache.get();
}

}  // namespace

engine::Transform* LMBehaviour::Transform() {
    if (!_privateTransform) _privateTransform = transform();
    return _privateTransform.get();
}

GameManager* LMBehaviour::Gm() {
    return Resolve(_gameManager);
}
EventGlobalManager* LMBehaviour::Evm() {
    return Resolve(_eventGlobalManager);
}
ConfigManager* LMBehaviour::Cfg() {
    return Resolve(_cfg);
}

}  // namespace game
