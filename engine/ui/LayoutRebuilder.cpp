/*
 * Finds where a layout has to start and runs its passes from there. MarkLayoutForRebuild climbs to
 * the root and leaves it with the UISystem, while ForceRebuildLayoutImmediate does the work at
 * once. Each axis is calculated and applied before the next begins, and the groups then record the
 * result as their new baseline.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

template <class T>
std::vector<T*> Live(GameObject* go) {
    // The layout interfaces do not derive from Component, hence the cross-cast before the liveness
    // test.
    std::vector<T*> out;
    for (T* c : go->GetComponents<T>())
        if (EventDispatch::IsLive(dynamic_cast<const Component*>(c))) out.push_back(c);
    return out;
}

void Calculate(Transform* t, bool horizontal) {
    if (!t->gameObject()->activeInHierarchy()) return;
    // Children go first because a group's own sizes are made up from theirs.
    for (Transform* child : t->children())
        Calculate(child, horizontal);
    for (ILayoutElement* e : Live<ILayoutElement>(t->gameObject())) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Apply(Transform* t, bool horizontal) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // An object sizes itself before it places its children.
    for (ILayoutSelfController* c : Live<ILayoutSelfController>(go))
        horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (ILayoutController* c : Live<ILayoutController>(go)) {
        // Self controllers already ran in the loop above and would otherwise run twice.
        if (dynamic_cast<ILayoutSelfController*>(c)) continue;
        horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    }
    // Walks a copy, so a controller further down that alters the child list cannot upset the loop.
    std::vector<Transform*> children = t->children();
    for (Transform* child : children)
        Apply(child, horizontal);
}

void Remember(Transform* t) {
    // Unlike the other passes, this one takes in inactive objects and disabled groups too.
    for (LayoutGroup* g : t->gameObject()->GetComponents<LayoutGroup>())
        g->RememberInputs();
    for (Transform* child : t->children())
        Remember(child);
}

bool HasLiveGroup(GameObject* go) {
    return !Live<ILayoutGroup>(go).empty();
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Transform* t = root.transform();
    Calculate(t, true);
    Apply(t, true);
    Calculate(t, false);
    Apply(t, false);
    Remember(t);
}

RectTransform* LayoutRebuilder::LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    // Stops at the first parent without a live group. In group A > plain B > label, the label is
    // its own root, and A is not reached.
    for (RectTransform* p = rect.parentRectTransform(); p && HasLiveGroup(p->gameObject());
         p = p->parentRectTransform())
        root = p;
    return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    // In a world without a UISystem the request is dropped.
    if (auto* ui = UISystem::Of(rect.gameObject()->world())) ui->MarkLayoutDirty(LayoutRoot(rect));
}

}  // namespace engine
