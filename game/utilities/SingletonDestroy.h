// Scene-bound single instance on the engine's behaviour: lives and dies with its scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/utilities/SceneBoundSingleton.h"

namespace game {

template <class T>
class SingletonDestroy : public detail::SceneBoundSingleton<T, engine::Behaviour> {};

}  // namespace game
