/*
 * Collects the graphics under a screen point and sorts them front-most first. RaycastAll updates
 * the canvases, then Visit walks each root once in draw order, carrying down what groups and masks
 * above have decided. The walk counts depth per root, and the root's place in the draw order
 * becomes renderOrder, so InFrontOf can put the last drawn first.
 */
#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

struct Walk {
    Canvas* root;
    Camera* camera;
    Vector2 point;
    int renderOrder;
    int depth = 0;
    std::vector<RaycastResult>* out;
};

// `allowed`: no canvas group at or above lets pointers through; `inside`: every mask at or
// above holds the point. Both are carried down the tree, so each object is looked at once.
void Visit(Transform* t, Walk& w, Canvas* sorting, bool allowed, bool inside) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // Graphics are only gathered in this loop and tested after it, because a group or filter later
    // in the component list also applies to graphics on the same object.
    std::vector<Graphic*> graphics;
    bool groupsBlock = true, ignoreParents = false;
    for (const auto& owned : go->components()) {
        Component* c = owned.get();
        if (!c->alive()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            if (canvas == w.root) continue;
            // Nothing of this object has been counted or added yet, so leaving here drops it
            // cleanly.
            if (!canvas->enabled()) return;  // hides its whole subtree
            if (canvas->overrideSorting()) sorting = canvas;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            if (!group->enabled()) continue;
            groupsBlock = groupsBlock && group->blocksRaycasts();
            ignoreParents = ignoreParents || group->ignoreParentGroups();
        } else if (auto* g = dynamic_cast<Graphic*>(c)) {
            graphics.push_back(g);
        }
        // Once `inside` is false it stays false for the subtree, so further filters need not be
        // asked.
        if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c); filter && inside) {
            if (EventDispatch::IsLive(c) && !filter->IsRaycastLocationValid(w.point, w.camera))
                inside = false;
        }
    }
    // Under a parent that lets pointers through, `allowed` arrives false. A blocking group that
    // ignores its parents gives true && (true || false), so its subtree can be hit again; without
    // ignoring them it stays false.
    allowed = groupsBlock && (ignoreParents || allowed);

    for (Graphic* g : graphics) {
        if (!g->enabled()) continue;
        // Counted before the target test, so graphics that take no pointers keep their place in
        // the order.
        int depth = ++w.depth;
        if (!g->raycastTarget() || !allowed || !inside) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Vector2 local;
        // RaycastAll brought every rectangle up to date first.
        if (!detail::ScreenPointToLocalPlaced(*rt, w.point, w.camera, local) ||
            !rt->rect().Contains(local))
            continue;
        RaycastResult r;
        r.gameObject = go;
        r.canvas = sorting;
        r.sortingOrder = sorting->sortingOrder();
        r.depth = depth;
        r.renderOrder = w.renderOrder;
        r.layer = go->layer();
        r.screenPosition = w.point;
        // The hit lies on the rectangle's own plane, hence local z is 0.
        r.worldPosition = rt->transform()->TransformPoint({local.x, local.y, 0});
        r.eventCamera = w.camera;
        if (w.camera) {
            Vector3 origin, dir;
            RectTransformUtility::ScreenPointToRay(w.camera, w.point, origin, dir);
            r.distance = glm::length(r.worldPosition - origin);
        }
        w.out->push_back(r);
    }
    for (Transform* child : t->children())
        Visit(child, w, sorting, allowed, inside);
}

}  // namespace

// A strict ordering, as std::stable_sort requires, and the reverse of the draw list's. Within one
// RaycastAll, two hits differ in renderOrder or in depth, so distance never has to decide there.
bool UIRaycast::InFrontOf(const RaycastResult& a, const RaycastResult& b) {
    bool ao = a.eventCamera == nullptr, bo = b.eventCamera == nullptr;
    if (ao != bo) return ao;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
}

// Old results are cleared first, so the list is empty when there is no UI system.
void UIRaycast::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results, UISystem* ui) {
    results.clear();
    if (!ui) ui = UISystem::Current();
    if (!ui) return;
    ui->UpdateCanvases();
    auto roots = ui->rootCanvasesInDrawOrder();
    for (size_t i = 0; i < roots.size(); ++i) {
        Canvas* root = roots[i];
        Walk w{root, root->eventCamera(), screenPoint, static_cast<int>(i), 0, &results};
        // Groups above the root canvas count too.
        bool allowed = true;
        // Starts at the parent because Visit looks at the groups on the root's own object itself.
        if (Transform* above = root->transform()->parent())
            allowed = CanvasGroup::AllowsRaycasts(above->gameObject());
        Visit(root->transform(), w, root, allowed, true);
    }
    std::stable_sort(results.begin(), results.end(), InFrontOf);
}

}  // namespace engine
