/*
 * Keeps each element's Transform in step with its parent's rectangle. Sizes are worked out on
 * demand by climbing the parents, while the position is stored only as the Transform's local
 * position, together with the parent rectangle it was last placed against. Reading or setting a
 * position first syncs the chain of parents, which moves the Transform if that rectangle has
 * changed. Setters that change the rectangle's shape sync the elements below against the old
 * rectangle, make the change, then sync them against the new one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Json.h"
#include "engine/core/ContentContext.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectLayout.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject* go = parent ? GameObject::Create(std::move(name), parent->transform())
                            : GameObject::Create(std::move(name));
    if (parent) go->SetLayer(parent->gameObject()->layer());
    auto* rt = go->AddComponent<RectTransform>();
    // Moves the pivot to the anchors' reference point: in a parent 200 wide with pivot x 0, the
    // default anchors put local x at 100.
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Climbs to the topmost RectTransform on each call. Without a parent rectangle the size is the
// size delta alone. In a parent 300 wide, anchors 0 to 1 and a size delta of -20 give a width of
// 280, and pivot 0.5 puts x at -140.
Rect RectTransform::rect() const {
    RectTransform* parent = parentRectTransform();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2(0, 0);
    return RectLayout::LocalRect(RectLayout::Size(parentSize, anchorMin_, anchorMax_, sizeDelta_),
                                 pivot_);
}

Vector2 RectTransform::LocalXY() const {
    const Vector3& p = transform()->localPosition();
    return {p.x, p.y};
}

// Const because the const getters place the element lazily through it; z is left alone.
void RectTransform::SetLocalXY(Vector2 p) const {
    Transform* t = transform();
    Vector3 lp = t->localPosition();
    t->SetLocalPosition({p.x, p.y, lp.z});
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    return RectLayout::AnchorReference(parentRect, anchorMin_, anchorMax_, pivot_);
}

// Parents are synced too, since the world position read from this Transform depends on theirs.
// Without a parent rectangle the element is placed against an empty one.
void RectTransform::Sync() const {
    RectTransform* prt = parentRectTransform();
    if (prt) prt->Sync();
    SyncAgainst(prt ? prt->rect() : Rect());
}

void RectTransform::SyncAgainst(const Rect& parentRect) const {
    const Transform* parent = transform()->parent();
    if (!synced_ || parent != syncedParent_) {
        // New or re-parented: the Transform's position is taken as it stands.
        syncedParent_ = parent;
        syncedParentRect_ = parentRect;
        synced_ = true;
        return;
    }
    // With the same parent rectangle a changed local position is a deliberate move, and so simply
    // counts as a new anchored position.
    if (parentRect == syncedParentRect_) return;
    // The anchored position is recovered with the old rectangle before that is replaced. For
    // anchors at the right edge of a centred parent growing from 100 to 200 wide, the reference
    // goes from 50 to 100, so local x 40 (anchored -10) becomes 90.
    Vector2 anchored = LocalXY() - AnchorReference(syncedParentRect_);
    syncedParentRect_ = parentRect;
    SetLocalXY(anchored + AnchorReference(parentRect));
}

void RectTransform::SyncChildren(const Rect& ownRect) const {
    // Top down, handing each level its parent's rectangle: one look at every element.
    for (Transform* child : transform()->children()) {
        // The walk stops at a child without a RectTransform, so elements beneath such a child are
        // not reached from here.
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) {
            rt->SyncAgainst(ownRect);
            rt->SyncChildren(RectLayout::LocalRect(
                RectLayout::Size(ownRect.size(), rt->anchorMin_, rt->anchorMax_, rt->sizeDelta_),
                rt->pivot_));
        }
    }
}

void RectTransform::PropagateToChildren() {
    SyncChildren(rect());
}

void RectTransform::SyncSubtree() const {
    SyncChildren(rect());
}

void RectTransform::ForceUpdateRectTransforms() {
    Sync();
    SyncChildren(rect());
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    // Sync has just made the stored parent rectangle current, so it serves here without being
    // worked out again.
    return LocalXY() - AnchorReference(syncedParentRect_);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    SetLocalXY(v + AnchorReference(syncedParentRect_));
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition({v.x, v.y});
    // Read after x and y are set, so that only z is replaced.
    Vector3 lp = transform()->localPosition();
    transform()->SetLocalPosition({lp.x, lp.y, v.z});
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Taken before the anchors change, since it is measured with them. In a centred parent 200
    // wide, moving both anchors from 0.5 to 0 shifts the reference from 0 to -100, so an anchored
    // x of 10 goes from local 10 to -90.
    Vector2 anchored = anchoredPosition();
    SyncSubtree();
    anchorMin_ = min;
    anchorMax_ = max;
    SetLocalXY(anchored + AnchorReference(syncedParentRect_));
    PropagateToChildren();
}

// Keeps the anchored position, not the visible place: with both anchors at one point, a 100 wide
// element going from pivot 0.5 to 0 shifts right by 50. The elements below are placed again
// because their parent rectangle now starts at 0 instead of -50.
void RectTransform::SetPivot(Vector2 v) {
    Vector2 anchored = anchoredPosition();
    SyncSubtree();
    pivot_ = v;
    SetLocalXY(anchored + AnchorReference(syncedParentRect_));
    PropagateToChildren();
}

// The anchor reference does not depend on the size, so the element's own Transform stays put and
// only the elements below need placing.
void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    if (v == sizeDelta_) return;
    SyncSubtree();
    sizeDelta_ = v;
    PropagateToChildren();
}

Vector2 RectTransform::offsetMin() const {
    return RectLayout::OffsetMin(anchoredPosition(), sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return RectLayout::OffsetMax(anchoredPosition(), sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    SyncSubtree();
    Vector2 anchored, delta;
    // The opposite corner is read while the old size delta still stands, so it stays fixed. With
    // offsets 0 and 100 and pivot 0.5, a new minimum of 20 gives size delta 80 and anchored
    // position 60.
    RectLayout::FromOffsets(v, offsetMax(), pivot_, anchored, delta);
    sizeDelta_ = delta;
    SetAnchoredPosition(anchored);
    PropagateToChildren();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    SyncSubtree();
    Vector2 anchored, delta;
    RectLayout::FromOffsets(offsetMin(), v, pivot_, anchored, delta);
    sizeDelta_ = delta;
    SetAnchoredPosition(anchored);
    PropagateToChildren();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    auto corners = GetLocalCorners();
    for (auto& c : corners)
        c = transform()->TransformPoint(c);
    return corners;
}

void RectTransform::SetGeometry(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                                Vector2 sizeDelta) {
    Sync();
    // A plain move leaves the rectangle in its own space unchanged, so the elements below need no
    // update and follow through their Transforms.
    bool resized = anchorMin != anchorMin_ || anchorMax != anchorMax_ || sizeDelta != sizeDelta_;
    if (resized) SyncSubtree();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    SetLocalXY(anchoredPosition + AnchorReference(syncedParentRect_));
    if (resized) PropagateToChildren();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    RectTransform* parent = parentRectTransform();
    float parentSize = parent ? parent->rect().size()[i] : 0;
    Vector2 delta = sizeDelta_;
    // A parent 300 wide with anchors 0 to 1 needs a delta of -100 for a size of 200.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool far = edge == Edge::Top || edge == Edge::Right;
    float anchor = far ? 1.0f : 0.0f;
    Vector2 anchored = anchoredPosition();
    SyncSubtree();
    Vector2 min = anchorMin_, max = anchorMax_;
    min[i] = anchor;
    max[i] = anchor;
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_[i] = size;
    // The pivot's distance from the edge, negative when measured from the top or right: inset 10,
    // size 40 and pivot 0.5 give -30 from the top and 30 from the bottom. The other axis keeps the
    // anchored value read above.
    anchored[i] = far ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
    SetLocalXY(anchored + AnchorReference(syncedParentRect_));
    PropagateToChildren();
}

void RectTransform::Reflect(Fields& f) {
    f("anchorMin", anchorMin_)("anchorMax", anchorMax_)("pivot", pivot_)("sizeDelta", sizeDelta_);
    // Read after the anchors and pivot, so it is measured against them.
    bool anchoredRead = false;
    f.Property(
        "anchoredPosition", [this] { return anchoredPosition(); },
        [this, &anchoredRead](Vector2 v) {
            SetAnchoredPosition(v);
            anchoredRead = true;
        });
    // The default below is only for reading, when no anchored position was given and a context can
    // tell what the entry holds.
    if (!f.reading() || anchoredRead || !f.context()) return;
    // An element made from a file's entry that says neither where it sits nor which template
    // it copies takes the default anchored position, as one made in code does: left at the
    // parent's pivot it would sit off wherever that pivot is not the anchors' reference point.
    // Its parents were read before it, so it is measured against their rectangles.
    const Json* entry = f.context()->EntryOf(*gameObject());
    if (entry && !entry->contains("position") && !entry->contains("template"))
        SetAnchoredPosition({0, 0});
}

LUMORA_REGISTER_COMPONENT(engine::RectTransform);

}  // namespace engine
