// The look of a delivery box: its cover flaps, opened or closed together.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/shopping/RotatePackageCover.h"

namespace game {

class ShopPackageModel : public engine::Behaviour {
public:
    std::vector<engine::Ref<RotatePackageCover>> covers;

    void GetOpened(bool instant);
    void GetClosed(bool instant);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
