// An outfit of the baby, with how it changes the baby's model.
#pragma once

#include "game/config/skin/SkinConfig.h"

namespace game {

class BabySkinConfig : public SkinConfig {
public:
    bool bigDiaper = false;
    bool turnOffHair = false;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
