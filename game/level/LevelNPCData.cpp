/*
 * Lists the family set-up under fixed keys; LevelConfig nests it all under npcData. A field added
 * to the struct must be listed here too, or reflection does not see it.
 */
#include "game/level/LevelNPCData.h"

#include "engine/core/Fields.h"
#include "game/config/skin/SkinConfig.h"

namespace game {

void LevelNPCData::Reflect(engine::Fields& f) {
    f("needFather", needFather)("needSister", needSister);
    f("fatherCanWandering", fatherCanWandering)("sisterCanWandering", sisterCanWandering);
    f("sisterInitAction", sisterInitAction)("fatherInitAction", fatherInitAction);
    f("overrideSisterClothes", overrideSisterClothes)("overrideFatherClothes",
                                                      overrideFatherClothes);
    f("sisterSkin", sisterSkin)("fatherSkin", fatherSkin);
}

}  // namespace game
