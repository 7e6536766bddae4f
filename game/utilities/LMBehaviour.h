// The maker's component base: a cached own transform and shortcuts to the central managers.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class ConfigManager;
class GameManager;
class EventGlobalManager;

class LMBehaviour : public engine::Behaviour {
public:
    // The own transform, fetched again whenever the cache is empty.
    engine::Transform* Transform();

    // The managers, once they exist. These never search the scene and never create a manager,
    // so they read null until that manager's own creation hook has run.
    GameManager* Gm();
    EventGlobalManager* Evm();
    ConfigManager* Cfg();

    // Hooks for pooled copies; nothing calls them yet.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    engine::Ref<ConfigManager> _cfg;
    engine::Ref<GameManager> _gameManager;
    engine::Ref<EventGlobalManager> _eventGlobalManager;
    engine::Ref<engine::Transform> _privateTransform;
};

}  // namespace game
