// The TV remote's channel list: one cell per channel config, in order, made from the cell
// template under the container. Built once; later openings reuse the cells.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/ui/widgets/SelectableList.h"

namespace engine {
class Transform;
}

namespace game {

class TVChannelConfig;
class TVChannelItemUI;

class TVChannelList : public BaseSelectableList {
public:
    std::vector<engine::AssetRef<TVChannelConfig>> channelConfigs;
    engine::Ref<TVChannelItemUI> itemPrefab;
    engine::Ref<engine::Transform> itemContainer;

    // Clears the container (placeholders of the template go), makes and fills a cell per
    // channel config, then listens to the cells' taps.
    void Init() override;
    // The made cells, in list order.
    std::vector<TVChannelItemUI*> Cells() const;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
