/*
 * Combines the canvas groups on an object and its ancestors into one alpha or one yes-or-no
 * answer. The three queries share a single upward walk and differ only in what they do with each
 * group; nothing is cached, so a change to a group shows in the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// Calls `visit` for every enabled group from `go` up, stopping after one that ignores its parents
// or when `visit` returns false.
template <class F>
void ForEachGroup(const GameObject* go, F&& visit) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups();
        }
        // Checked only after the whole object, so sibling groups on the object that ignores its
        // parents still count.
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25; with no group at all the result stays 1.
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        // Overwriting ok is enough, because the first group that refuses ends the walk and leaves
        // false behind.
        ok = g.interactable();
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        ok = g.blocksRaycasts();
        return ok;
    });
    return ok;
}

void CanvasGroup::Reflect(Fields& f) {
    f.Property(
        "alpha", [this] { return alpha_; }, [this](float v) { SetAlpha(v); })(
        "interactable", interactable_)("blocksRaycasts", blocksRaycasts_)("ignoreParentGroups",
                                                                          ignoreParentGroups_);
}

LUMORA_REGISTER_COMPONENT(engine::CanvasGroup);

}  // namespace engine
