// Scene-bound single instance on the maker's behaviour.
#pragma once

#include "game/utilities/LMBehaviour.h"
#include "game/utilities/SceneBoundSingleton.h"

namespace game {

template <class T>
class LMSingletonDestroy : public detail::SceneBoundSingleton<T, LMBehaviour> {};

}  // namespace game
