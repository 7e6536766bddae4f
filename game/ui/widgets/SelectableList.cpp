/*
 * Keeps one cell marked in a list of tappable cells. A tap runs from OnClick through the cell's
 * OnClickEvent to SetSelectedItem, which updates every cell's marker. Init subscribes the list to
 * its cells and OnDestroy unsubscribes it.
 */
#include "game/ui/widgets/SelectableList.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void BaseSelectableItem::OnClick() {
    OnClickEvent.Invoke(this);
}

void BaseSelectableItem::SetSelected(bool isSelected) {
    if (selected) selected->SetActive(isSelected);
}

void BaseSelectableItem::Reflect(engine::Fields& f) {
    f("selected", selected);
}

void BaseSelectableList::Init() {
    for (auto& item : items)
        if (item) item->OnClickEvent.Add(this, &BaseSelectableList::SetSelectedItem);
    _initialized = true;
}

void BaseSelectableList::AppendItem(BaseSelectableItem* item) {
    items.emplace_back(item);
    // Before Init the cell is only stored, because Init will subscribe it with the others.
    if (item && _initialized) item->OnClickEvent.Add(this, &BaseSelectableList::SetSelectedItem);
}

void BaseSelectableList::SetSelectedItem(BaseSelectableItem* item) {
    // Null, or an item outside the list, clears every marker.
    for (auto& cell : items)
        if (cell) cell->SetSelected(cell.get() == item);
}

void BaseSelectableList::OnDestroy() {
    // Cells may outlive the list, and their events must not keep pointing at it.
    for (auto& item : items)
        if (item) item->OnClickEvent.Remove(this, &BaseSelectableList::SetSelectedItem);
}

void BaseSelectableList::Reflect(engine::Fields& f) {
    f("items", items);
}

LUMORA_REGISTER_COMPONENT(game::BaseSelectableItem);
LUMORA_REGISTER_COMPONENT(game::BaseSelectableList);
LUMORA_REGISTER_OPERATION(game::BaseSelectableItem, OnClick);

}  // namespace game
