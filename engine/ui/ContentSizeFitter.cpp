/*
 * Sizes an object's rectangle to its layout's minimum or preferred size, per axis. Setters and
 * enabling or disabling only request a rebuild; the resize happens when the layout pass calls back
 * into Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    fit_[1] = m;
    SetDirty();
}

// Without a RectTransform there is nothing to lay out and the request is dropped.
void ContentSizeFitter::SetDirty() {
    if (auto* rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::OnEnable() {
    SetDirty();
}
void ContentSizeFitter::OnDisable() {
    SetDirty();
}

// The axis, 0 for horizontal and 1 for vertical, indexes fit_ and is also cast to
// RectTransform::Axis, so both must keep the same numbering.
void ContentSizeFitter::Fit(int axis) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::Reflect(Fields& f) {
    f("horizontalFit", fit_[0])("verticalFit", fit_[1]);
}

LUMORA_REGISTER_COMPONENT(engine::ContentSizeFitter);

}  // namespace engine
