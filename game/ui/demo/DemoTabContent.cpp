/*
 * Builds a demo tab's item buttons and reveals them on a schedule. A derived Show first calls the
 * base Show, which activates the tab and empties it, then MakeItems, which fills the item list
 * with hidden buttons, and last ShowLater for each item. The three tabs differ only in item count
 * and delays.
 */
#include "game/ui/demo/DemoTabContent.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/ui/widgets/LMButton.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

void ShowLater(const engine::Ref<LMButton>& item, float delay) {
    if (delay <= 0) {
        if (item) item->Show(false);
        return;
    }
    engine::Tweens::DelayedCall(delay,
                                [item] {
                                    // The tab may be rebuilt during the delay, which destroys the
                                    // item; the captured reference is tested again for that
                                    // reason.
                                    if (item) item->Show(false);
                                })
        .Unscaled()
        .Target(item.get());
}

}  // namespace

void DemoTabContent::Show() {
    gameObject()->SetActive(true);
    // Destroyed at once, so old items do not sit beside the new ones made in the same call.
    if (content) Utils::DestroyChildrenImmediate(content.get());
    items.clear();
}

void DemoTabContent::Hide() {
    gameObject()->SetActive(false);
}

void DemoTabContent::MakeItems(int count) {
    if (!itemPrefab || !content) return;
    for (int i = 0; i < count; ++i) {
        LMButton* item = engine::Instantiate(itemPrefab.get(), content.get());
        // A failed copy is left out, so the list can be shorter than count; callers loop over its
        // size.
        if (!item) continue;
        item->Hide(true);
        items.emplace_back(item);
    }
}

void DemoTabContent::Reflect(engine::Fields& f) {
    f("content", content)("itemPrefab", itemPrefab);
}

void DemoTab1Content::Show() {
    DemoTabContent::Show();
    MakeItems(kItems);
    for (const auto& item : items)
        ShowLater(item, 0);
}

void DemoTab2Content::Show() {
    DemoTabContent::Show();
    MakeItems(kItems);
    // Item 0 shows at once and item 8, the last, after 0.8 s.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        ShowLater(items[i], static_cast<float>(i) * kStep);
}

void DemoTab3Content::Show() {
    DemoTabContent::Show();
    MakeItems(kItems);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // Integer division: items 6 to 8 give row 2 and wait 0.30 s; the last row, 3, waits 0.45
        // s.
        const int row = i / 3;  // rows of three arrive together
        ShowLater(items[i], static_cast<float>(row) * kRowStep);
    }
}

LUMORA_REGISTER_COMPONENT(game::DemoTabContent);
LUMORA_REGISTER_COMPONENT(game::DemoTab1Content);
LUMORA_REGISTER_COMPONENT(game::DemoTab2Content);
LUMORA_REGISTER_COMPONENT(game::DemoTab3Content);

}  // namespace game
