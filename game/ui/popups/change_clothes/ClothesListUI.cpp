/*
 * Builds one page of outfit cells and keeps their worn markers up to date. Init clears the old
 * cells, makes one for each skin that is set, marks the worn ones and raises onCompleteInit last,
 * so its listeners can already look cells up. While enabled, the list also listens to
 * onChangeSkin, which covers changes that did not come from its own cells.
 */
#include "game/ui/popups/change_clothes/ClothesListUI.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/change_clothes/ClothesItemUI.h"

namespace game {

void ClothesListUI::Init(const std::vector<engine::AssetRef<SkinConfig>>& skins,
                         const std::function<void()>& onSelectItem) {
    _clothesItems.clear();
    if (container) {
        // Out of the layout now, and off the container: the new cells take the same names,
        // and a path must find them, not the old ones that go at the end of the frame.
        const std::vector<engine::Transform*> children = container->children();
        // The loop walks a copy, because SetParent takes each child out of the container's own
        // list as it goes.
        for (engine::Transform* child : children) {
            child->gameObject()->SetActive(false);
            child->SetParent(nullptr, false);
            engine::Object::Destroy(child->gameObject());
        }
    }
    if (itemUIPrefab && container) {
        engine::Ref<ClothesListUI> self(this);
        for (const auto& skin : skins) {
            if (!skin) continue;
            ClothesItemUI* cell = engine::Instantiate(itemUIPrefab.get(), container.get());
            if (!cell) continue;
            // Switched on explicitly, so a template kept inactive still gives visible cells.
            cell->gameObject()->SetActive(true);
            cell->Init(skin.get());
            // The callback lives in the cell and may outlast the list, hence the tested Ref.
            // onSelectItem is captured by value, as the caller's function need not live on after
            // Init.
            cell->onChangeSkin = [self, onSelectItem] {
                if (self) self->SetItemInUse();
                if (onSelectItem) onSelectItem();
            };
            _clothesItems.emplace_back(cell);
        }
    }
    SetItemInUse();
    onCompleteInit.Invoke();
}

void ClothesListUI::SetItemInUse() {
    for (const auto& cell : _clothesItems)
        if (cell) cell->SetInUse();
}

void ClothesListUI::ShowIndicatorForSkin(SkinConfig* skin) {
    if (!skin) return;
    for (const auto& cell : _clothesItems) {
        // Compares the config objects themselves, not their skin ids.
        if (cell && cell->Skin() == skin) {
            cell->ShowIndicator();
            return;
        }
    }
}

// Leaves out cells destroyed since Init, so the result can be shorter than the list of pieces.
std::vector<ClothesItemUI*> ClothesListUI::Cells() const {
    std::vector<ClothesItemUI*> cells;
    for (const auto& cell : _clothesItems)
        if (cell) cells.push_back(cell.get());
    return cells;
}

void ClothesListUI::OnEnable() {
    // A reward may have dressed the character while the page was hidden.
    SetItemInUse();
    EventGlobalManager* hub = Evm();
    if (!hub) return;
    hub->onChangeSkin.Add(this, &ClothesListUI::HandleSkinChanged);
    // The hub is remembered so that OnDisable unsubscribes from the one used here, whatever Evm()
    // returns by then.
    _listened = hub;
}

void ClothesListUI::OnDisable() {
    if (EventGlobalManager* hub = _listened.get())
        hub->onChangeSkin.Remove(this, &ClothesListUI::HandleSkinChanged);
    _listened = nullptr;
}

void ClothesListUI::Reflect(engine::Fields& f) {
    TabContent::Reflect(f);
    f("itemUIPrefab", itemUIPrefab)("container", container)("onCompleteInit", onCompleteInit);
}

LUMORA_REGISTER_COMPONENT(game::ClothesListUI);

}  // namespace game
