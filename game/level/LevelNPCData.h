// The family's set-up for a level: who is there, whether they wander, what they start doing and
// what they wear.
#pragma once

#include "engine/core/Asset.h"
#include "game/level/FatherAction.h"
#include "game/level/SisterAction.h"

namespace engine {
class Fields;
}

namespace game {

class SkinConfig;

struct LevelNPCData {
    bool needFather = false;
    bool needSister = false;
    bool fatherCanWandering = false;
    bool sisterCanWandering = false;
    SisterAction sisterInitAction = SisterAction::None;
    FatherAction fatherInitAction = FatherAction::None;
    bool overrideSisterClothes = false;
    bool overrideFatherClothes = false;
    engine::AssetRef<SkinConfig> sisterSkin;
    engine::AssetRef<SkinConfig> fatherSkin;

    void Reflect(engine::Fields& f);
};

}  // namespace game
