/*
 * Flattens the canvas trees into one sorted list of draw items. Build brings the canvases up to
 * date, then walks each root depth first, parents before children, and Visit adds an item for each
 * graphic that shows. The sorting canvas and the clip are passed down by value, so a change made
 * for one subtree does not reach its siblings, while the depth counter in Walk is shared by the
 * whole root.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

struct Walk {
    Canvas* root;
    Camera* camera;
    int renderOrder;
    int depth = 0;
    std::vector<UIDrawItem>* out;
};

Rect ScreenRectOf(const RectTransform& rt, Camera* camera) {
    return RectTransformUtility::ScreenRect(rt, camera);
}

void Visit(Transform* t, Walk& w, Canvas* sorting, std::optional<Rect> clip) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // The root is passed over because the list of roots holds enabled ones only. A disabled nested
    // canvas hides everything below it.
    if (auto* canvas = go->GetComponent<Canvas>(); canvas && canvas != w.root) {
        if (!canvas->enabled()) return;
        if (canvas->overrideSorting()) sorting = canvas;
    }
    RectTransform* rt = go->GetComponent<RectTransform>();
    Mask* mask = go->GetComponent<Mask>();
    bool masking = rt && ((mask && mask->enabled()) || (go->GetComponent<RectMask2D>() &&
                                                        go->GetComponent<RectMask2D>()->enabled()));
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled() || !rt) continue;
        int depth = ++w.depth;
        // A mask's hidden graphic still uses up a depth number, which leaves a harmless gap.
        if (mask && mask->enabled() && !mask->showMaskGraphic()) continue;
        UIDrawItem item;
        item.graphic = g;
        item.canvas = sorting;
        item.camera = w.camera;
        auto corners = rt->GetWorldCorners();
        for (int i = 0; i < 4; ++i)
            item.corners[size_t(i)] =
                RectTransformUtility::WorldToScreenPoint(w.camera, corners[size_t(i)]);
        item.color = g->drawColor();
        item.clip = clip;
        item.sortingOrder = sorting->sortingOrder();
        item.renderOrder = w.renderOrder;
        item.depth = depth;
        w.out->push_back(item);
    }
    // The clip narrows only after this object's own graphics were added, so a mask clips its
    // descendants and not itself. Under two masks spanning x 0 to 100 and 50 to 150, children are
    // clipped to 50 to 100.
    if (masking) {
        Rect r = ScreenRectOf(*rt, w.camera);
        clip = clip ? clip->Intersection(r) : r;
    }
    for (Transform* child : t->children())
        Visit(child, w, sorting, clip);
}

}  // namespace

// The items hold plain pointers, so use the list before any of its objects can be destroyed.
std::vector<UIDrawItem> UIDrawList::Build(UISystem* ui) {
    std::vector<UIDrawItem> items;
    if (!ui) ui = UISystem::Current();
    if (!ui) return items;
    ui->UpdateCanvases();
    auto roots = ui->rootCanvasesInDrawOrder();
    for (size_t i = 0; i < roots.size(); ++i) {
        Walk w{roots[i], roots[i]->eventCamera(), static_cast<int>(i), 0, &items};
        Visit(roots[i]->transform(), w, roots[i], std::nullopt);
    }
    // Back to front: the reverse of the order pointers hit things in.
    std::stable_sort(items.begin(), items.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
        bool ao = a.camera == nullptr, bo = b.camera == nullptr;
        // Items with a camera come first and overlays are painted over them, whatever their
        // sorting orders.
        if (ao != bo) return !ao;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.renderOrder != b.renderOrder) return a.renderOrder < b.renderOrder;
        return a.depth < b.depth;
    });
    return items;
}

}  // namespace engine
