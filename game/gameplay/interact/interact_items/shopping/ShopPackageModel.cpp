/*
 * Passes an open or close request on to each flap in the covers list, with the same instant flag,
 * so the flaps of a box start together.
 */
#include "game/gameplay/interact/interact_items/shopping/ShopPackageModel.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void ShopPackageModel::GetOpened(bool instant) {
    // Empty slots are skipped; with no covers nothing happens.
    for (const auto& cover : covers)
        if (cover) cover->GetOpened(instant);
}

void ShopPackageModel::GetClosed(bool instant) {
    for (const auto& cover : covers)
        if (cover) cover->GetClosed(instant);
}

void ShopPackageModel::Reflect(engine::Fields& f) {
    f("covers", covers);
}

LUMORA_REGISTER_COMPONENT(game::ShopPackageModel);
LUMORA_REGISTER_OPERATION(game::ShopPackageModel, GetOpened);
LUMORA_REGISTER_OPERATION(game::ShopPackageModel, GetClosed);

}  // namespace game
