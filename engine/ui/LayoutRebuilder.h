// Runs automatic layout over a tree of rectangles: sizes are gathered children first and applied
// parents first, the horizontal axis for the whole tree before the vertical one (so heights can
// depend on widths, as wrapped text does). Layouts marked dirty, and groups whose children
// changed, are rebuilt once a frame after LateUpdate.
#pragma once

namespace engine {

class RectTransform;

struct LayoutRebuilder {
    // Lays out `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Queues the layout that `rect` takes part in (from the top-most group above it) for the
    // next rebuild.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The top-most rectangle whose layout `rect` depends on.
    static RectTransform* LayoutRoot(RectTransform& rect);
};

}  // namespace engine
