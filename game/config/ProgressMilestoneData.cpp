/*
 * Reflects a milestone's star amount, rewards, icon and title under their field names.
 */
#include "game/config/ProgressMilestoneData.h"

#include "engine/core/Fields.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void ProgressMilestoneData::Reflect(engine::Fields& f) {
    f("collectibleAmount", collectibleAmount)("rewards", rewards)("icon", icon)("title", title);
}

}  // namespace game
