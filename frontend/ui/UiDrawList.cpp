/*
 * Flattens the UI's canvas trees into one list of graphics in drawing order, back to front. Each
 * root canvas is walked depth first with one shared Walk, while the sorting canvas and clip
 * rectangle are passed down by value, so a change in one branch cannot reach its siblings. The
 * final sort merges the roots using the keys recorded on each item.
 */
#include "frontend/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace frontend {

namespace {

// Context for walking one root canvas. Only depth changes on the way, counting enabled graphics
// across the whole tree; out points to the caller's list.
struct Walk {
    const engine::Canvas* root = nullptr;
    const engine::Camera* camera = nullptr;
    bool overlay = true;
    int rootIndex = 0;
    int depth = 0;
    std::vector<UiDrawItem>* out = nullptr;
};

// The result is the upright box around the corners, so a rotated mask clips to its bounding box
// and not to its true shape. One corner that cannot be projected leaves the whole box without a
// value.
std::optional<engine::Rect> ScreenBox(const engine::RectTransform& rt,
                                      const engine::Camera* camera) {
    engine::Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const engine::Vector3& c : rt.GetWorldCorners()) {
        engine::Vector2 s;
        if (!UiWorldToScreen(camera, c, s)) return std::nullopt;
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// A missing clip means unlimited, so the first mask's box is taken as it is.
std::optional<engine::Rect> Intersect(const std::optional<engine::Rect>& a, const engine::Rect& b) {
    return a ? a->Intersection(b) : b;
}

void Visit(engine::Transform* t, Walk& w, const engine::Canvas* sorting,
           std::optional<engine::Rect> clip) {
    engine::GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // Graphics are set aside until all components have been seen, because a canvas or mask later
    // in the list can still change how they are sorted or whether they show.
    std::vector<const engine::Graphic*> graphics;
    std::optional<engine::Rect> childClip = clip;
    bool hideOwnGraphic = false;
    for (const auto& owned : go->components()) {
        engine::Component* c = owned.get();
        if (!c->alive()) continue;
        if (auto* canvas = dynamic_cast<engine::Canvas*>(c)) {
            // The root already came in as the sorting canvas, so it is not examined again.
            if (canvas == w.root) continue;
            if (!canvas->enabled()) return;  // hides its whole subtree
            if (canvas->overrideSorting()) sorting = canvas;
        } else if (auto* g = dynamic_cast<engine::Graphic*>(c)) {
            graphics.push_back(g);
        } else if (auto* mask = dynamic_cast<engine::Mask*>(c)) {
            if (!mask->enabled()) continue;
            if (auto* rt = mask->rectTransform()) {
                // Nested masks narrow the clip by intersection. If the box cannot be placed on the
                // screen, a default Rect replaces the clip, since keeping the old one would let
                // the children ignore this mask.
                if (auto box = ScreenBox(*rt, w.camera))
                    childClip = Intersect(childClip, *box);
                else
                    childClip = engine::Rect();
            }
            hideOwnGraphic = hideOwnGraphic || !mask->showMaskGraphic();
        } else if (auto* rectMask = dynamic_cast<engine::RectMask2D*>(c)) {
            if (!rectMask->enabled()) continue;
            if (auto* rt = rectMask->rectTransform()) {
                if (auto box = ScreenBox(*rt, w.camera))
                    childClip = Intersect(childClip, *box);
                else
                    childClip = engine::Rect();
            }
        }
    }
    for (const engine::Graphic* g : graphics) {
        if (!g->enabled()) continue;
        // The number is taken before the tests below, so a graphic fading to zero alpha does not
        // renumber the ones after it.
        const int depth = ++w.depth;
        if (hideOwnGraphic || !g->rectTransform()) continue;
        if (g->drawColor().a <= 0.0f) continue;
        UiDrawItem item;
        item.graphic = g;
        item.sortingCanvas = sorting;
        item.camera = w.camera;
        // Own graphics use the clip that came from above; a mask on this object limits only its
        // children.
        item.clip = clip;
        item.overlay = w.overlay;
        item.sortingOrder = sorting->sortingOrder();
        item.rootIndex = w.rootIndex;
        item.depth = depth;
        w.out->push_back(item);
    }
    // Children come after their parent's graphics and get higher depths, so within one sorting
    // order they draw over it.
    for (engine::Transform* child : t->children())
        Visit(child, w, sorting, childClip);
}

}  // namespace

bool UiWorldToScreen(const engine::Camera* camera, const engine::Vector3& world,
                     engine::Vector2& screen) {
    if (!camera) {
        screen = {world.x, world.y};
        return true;
    }
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    // A point level with or behind the camera has no place on the screen, and the output is left
    // untouched.
    if (s.z <= 0) return false;
    screen = {s.x, s.y};
    return true;
}

std::vector<UiDrawItem> CollectUiDrawItems(engine::UISystem& ui) {
    std::vector<UiDrawItem> items;
    const std::vector<engine::Canvas*> roots = ui.rootCanvasesInDrawOrder();
    for (size_t i = 0; i < roots.size(); ++i) {
        engine::Canvas* root = roots[i];
        Walk w;
        w.root = root;
        w.camera = root->eventCamera();
        // A world canvas without its own camera is seen through the main one. For other modes a
        // missing camera means drawing straight onto the screen as an overlay.
        if (root->renderMode() == engine::RenderMode::WorldSpace && !w.camera)
            w.camera = engine::Camera::main();
        // A world canvas with no camera to see it through cannot be placed on the screen.
        if (root->renderMode() == engine::RenderMode::WorldSpace && !w.camera) continue;
        w.overlay = w.camera == nullptr;
        w.rootIndex = static_cast<int>(i);
        w.out = &items;
        Visit(root->transform(), w, root, std::nullopt);
    }
    std::stable_sort(items.begin(), items.end(), [](const UiDrawItem& a, const UiDrawItem& b) {
        // Items seen through a camera come first, which puts overlays on top of them whatever
        // their sorting order. After that, a nested canvas with order 5 under the first root draws
        // over a second root with order 0, because order is compared before root index.
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.rootIndex != b.rootIndex) return a.rootIndex < b.rootIndex;
        return a.depth < b.depth;
    });
    return items;
}

}  // namespace frontend
