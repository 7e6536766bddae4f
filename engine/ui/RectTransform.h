// The rectangle of a UI element, placed in its parent's rectangle by anchors and a pivot. It sits
// beside the object's Transform: the Transform's local position is where the pivot is, and the
// anchored position is that position measured from the anchors' reference point, so moving the
// Transform (a tween, a script) and setting the anchored position are the same thing. When the
// parent's rectangle changes size the anchored position is kept and the Transform follows.
#pragma once

#include <array>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // A new object with a RectTransform under `parent` (anchored at the parent's centre).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in this element's own space: the pivot is the origin.
    Rect rect() const;
    // Corners in own space and in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets anchors, anchored position and size delta together (one update of the children).
    void SetGeometry(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                     Vector2 sizeDelta);

    // Resizes along one axis keeping the anchors: the size delta absorbs the difference.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` from it, `size` long (the layout groups' way).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRectTransform() const;
    // Brings this element and everything below it up to date with their parents' rectangles.
    void ForceUpdateRectTransforms();
    // Brings this element's place (and its parents') up to date before its Transform is read.
    void UpdatePlacement() const { Sync(); }

    void Reflect(Fields& f) override;

private:
    void Sync() const;
    void SyncAgainst(const Rect& parentRect) const;
    void SyncChildren(const Rect& ownRect) const;
    void SetLocalXY(Vector2 p) const;
    Vector2 LocalXY() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Before a change to this rectangle: every element below takes its place against it as it
    // stands (one re-parented since it was last looked at included).
    void SyncSubtree() const;
    // After the change: every element below keeps its anchored position in the new rectangle.
    void PropagateToChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};

    // The parent and parent rectangle the Transform's position was last placed against.
    mutable const Transform* syncedParent_ = nullptr;
    mutable Rect syncedParentRect_;
    mutable bool synced_ = false;
};

}  // namespace engine
