// Lets templates leave a tagged log line from a slot; the maker's log prints nothing in a
// shipped build.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/utilities/LmColor.h"

namespace game {

class DebugLogHelper : public engine::Behaviour {
public:
    LmColor color = LmColor::White;

    void Log(const std::string& message);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
