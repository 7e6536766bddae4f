#pragma once

#include "game/utilities/LmColor.h"

namespace game {

// The maker's logging facade. It is deliberately silent: shipped builds keep their call sites
// (they document intent) but print nothing. Fixed texts that must reach the log go through
// engine::Log instead.
struct LMDebug {
    template <class T>
    static void Log(const T& /*message*/) {}
    template <class T>
    static void Log(const T& /*message*/, LmColor /*color*/) {}
    template <class T>
    static void LogWarning(const T& /*message*/) {}
    template <class T>
    static void LogError(const T& /*message*/) {}
};

}  // namespace game
