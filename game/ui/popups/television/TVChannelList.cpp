/*
 * Rebuilds the list's cells from the channel configurations and hands them to the base class for
 * selection. Init first detaches and removes what was there, then creates and appends the new
 * cells, and calls the base Init last so that it works on the finished list.
 */
#include "game/ui/popups/television/TVChannelList.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/TVChannelConfig.h"
#include "game/ui/popups/television/TVChannelItemUI.h"

namespace game {

void TVChannelList::Init() {
    for (auto& item : items)
        if (item) item->OnClickEvent.Remove(this, &BaseSelectableList::SetSelectedItem);
    items.clear();
    if (itemContainer) {
        // Out of the layout and out of path look-ups now; gone at the end of the frame.
        const std::vector<engine::Transform*> children = itemContainer->children();
        for (engine::Transform* child : children) {
            child->gameObject()->SetActive(false);
            engine::Object::Destroy(child->gameObject());
        }
    }
    if (itemPrefab && itemContainer) {
        for (const auto& config : channelConfigs) {
            // Empty entries make no cell, so a cell's index can differ from its configuration's:
            // for A, empty, B, channel B is cell 1.
            if (!config) continue;
            TVChannelItemUI* cell = engine::Instantiate(itemPrefab.get(), itemContainer.get());
            if (!cell) continue;
            cell->Init(config.get());
            AppendItem(cell);
        }
    }
    BaseSelectableList::Init();
}

std::vector<TVChannelItemUI*> TVChannelList::Cells() const {
    std::vector<TVChannelItemUI*> cells;
    for (const auto& item : items)
        if (auto* cell = dynamic_cast<TVChannelItemUI*>(item.get())) cells.push_back(cell);
    return cells;
}

void TVChannelList::Reflect(engine::Fields& f) {
    BaseSelectableList::Reflect(f);
    f("channelConfigs", channelConfigs)("itemPrefab", itemPrefab)("itemContainer", itemContainer);
}

LUMORA_REGISTER_COMPONENT(game::TVChannelList);

}  // namespace game
