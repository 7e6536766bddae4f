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

// Every filter from the element up to its root canvas lets the point through.
bool PassesFilters(const GameObject* go, const Walk& w) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        for (ICanvasRaycastFilter* f : t->gameObject()->GetComponents<ICanvasRaycastFilter>()) {
            if (!EventDispatch::IsLive(dynamic_cast<const Component*>(f))) continue;
            if (!f->IsRaycastLocationValid(w.point, w.camera)) return false;
        }
        if (t->gameObject() == w.root->gameObject()) break;
    }
    return true;
}

void Visit(Transform* t, Walk& w, Canvas* sorting) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    for (Canvas* c : go->GetComponents<Canvas>())
        if (c != w.root && c->enabled() && c->overrideSorting()) sorting = c;
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        int depth = ++w.depth;
        if (!g->raycastTarget()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, w.point, w.camera,
                                                                      world))
            continue;
        Vector3 local = rt->transform()->InverseTransformPoint(world);
        if (!rt->rect().Contains({local.x, local.y})) continue;
        if (!CanvasGroup::AllowsRaycasts(go) || !PassesFilters(go, w)) continue;
        RaycastResult r;
        r.gameObject = go;
        r.canvas = sorting;
        r.sortingOrder = sorting->sortingOrder();
        r.depth = depth;
        r.renderOrder = w.renderOrder;
        r.layer = go->layer();
        r.screenPosition = w.point;
        r.worldPosition = world;
        r.eventCamera = w.camera;
        if (w.camera) {
            Vector3 origin, dir;
            RectTransformUtility::ScreenPointToRay(w.camera, w.point, origin, dir);
            r.distance = glm::length(world - origin);
        }
        w.out->push_back(r);
    }
    for (Transform* child : t->children())
        Visit(child, w, sorting);
}

}  // namespace

bool UIRaycast::InFrontOf(const RaycastResult& a, const RaycastResult& b) {
    bool ao = a.eventCamera == nullptr, bo = b.eventCamera == nullptr;
    if (ao != bo) return ao;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
}

void UIRaycast::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results, UISystem* ui) {
    results.clear();
    if (!ui) ui = UISystem::Current();
    if (!ui) return;
    ui->UpdateCanvases();
    auto roots = ui->rootCanvasesInDrawOrder();
    for (size_t i = 0; i < roots.size(); ++i) {
        Canvas* root = roots[i];
        Walk w{root, root->eventCamera(), screenPoint, static_cast<int>(i), 0, &results};
        Visit(root->transform(), w, root);
    }
    std::stable_sort(results.begin(), results.end(), InFrontOf);
}

}  // namespace engine
