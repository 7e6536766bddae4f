/*
 * Common ground for layout groups: it collects the children to arrange, turns padding and
 * alignment into offsets, and writes the geometry of each child. The horizontal calculation has to
 * come first, since it fills the child list that the later steps work from. Totals stored through
 * SetLayoutInputForAxis are what the group reports to its own parent. After a rebuild
 * RememberInputs keeps a snapshot, and InputsChanged compares the present state with it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return GetComponent<RectTransform>();
}

void LayoutGroup::SetPadding(const RectOffset& p) {
    if (p == padding_) return;
    padding_ = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (a == childAlignment_) return;
    childAlignment_ = a;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::OnEnable() {
    SetDirty();
}
void LayoutGroup::OnDisable() {
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Holds plain pointers and is rebuilt from scratch on each horizontal pass, so hidden, ignored
    // or removed children drop out then and not before.
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        if (!LayoutUtility::TakesPartInLayout(child->gameObject())) continue;
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>())
            rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Relies on the anchors being numbered row by row, three to a row: value 5 gives 5 % 3 = 2, so
    // 1.0 across, and 5 / 3 = 1, so 0.5 down.
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rectTransform()->rect().size()[axis];
    // Negative when the children need more than there is. Width 300 with padding 10 + 10 and
    // content 200 leaves 80, so centred children start at 10 + 40 = 50; content 400 gives -120 and
    // a start of -50.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
    // Passes the child's own sizeDelta back in, which equals its size once both anchors meet on
    // this axis.
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) {
    // Anchored to the left or top edge of this rectangle, so positions count from there.
    Vector2 amin = child.anchorMin(), amax = child.anchorMax();
    Vector2 anchored = child.anchoredPosition(), delta = child.sizeDelta();
    // Vertical anchors count upwards, so the top edge is 1 while the left edge is 0.
    float edge = axis == 0 ? 0.0f : 1.0f;
    amin[axis] = edge;
    amax[axis] = edge;
    delta[axis] = size;
    float pivot = child.pivot()[axis];
    // The anchored position places the pivot, not the edge, so the scaled stretch between them is
    // added. Position 20, size 100, pivot 0.5 and scale 1 give 70 across, and -70 down because y
    // grows upwards.
    anchored[axis] =
        axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor;
    child.SetGeometry(amin, amax, anchored, delta);
}

std::vector<LayoutGroup::ChildInputs> LayoutGroup::CurrentInputs() const {
    std::vector<ChildInputs> out;
    for (Transform* child : transform()->children()) {
        // The same filter as in CalculateLayoutInputHorizontal, so showing, hiding or reordering
        // children alters the list. The anchored position is not recorded: moving a child alone
        // does not count as a change.
        if (!LayoutUtility::TakesPartInLayout(child->gameObject())) continue;
        auto* rt = child->gameObject()->GetComponent<RectTransform>();
        if (!rt) continue;
        out.push_back({rt, rt->sizeDelta(), rt->anchorMin(), rt->anchorMax(), rt->pivot(),
                       child->localScale()});
    }
    return out;
}

bool LayoutGroup::InputsChanged() const {
    RectTransform* rt = rectTransform();
    // Before the first snapshot there is nothing to compare with, which counts as changed.
    if (!inputsKnown_ || !rt) return true;
    return rt->rect().size() != lastSize_ || CurrentInputs() != lastInputs_;
}

void LayoutGroup::RememberInputs() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Must be taken after the layout is applied; otherwise the sizes and anchors the group itself
    // wrote would look like a new change.
    lastSize_ = rt->rect().size();
    lastInputs_ = CurrentInputs();
    inputsKnown_ = true;
}

void LayoutGroup::Reflect(Fields& f) {
    f.Property(
         "padding",
         [this] { return Vector4(padding_.left, padding_.right, padding_.top, padding_.bottom); },
         [this](Vector4 v) {
             // Goes through the setter so that a change marks the layout dirty. Fractions are cut
             // off: 7.9 becomes 7.
             SetPadding({int(v.x), int(v.y), int(v.z), int(v.w)});
         })
        .Property(
            "childAlignment", [this] { return childAlignment_; },
            [this](TextAnchor a) { SetChildAlignment(a); });
}

}  // namespace engine
