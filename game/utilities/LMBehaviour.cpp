#include "game/utilities/LMBehaviour.h"

#include "game/utilities/SingletonState.h"

namespace game {

namespace {

// The managers are only declared here: the shortcuts read their single-instance slots, which
// is what Manager::HasInstance() and Instance() read, and never search or create.
template <class Manager>
Manager* Resolve(engine::Ref<Manager>& cache) {
    if (!cache) cache = detail::PersistentInstanceIfAny<Manager>();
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
