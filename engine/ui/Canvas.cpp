/*
 * Places a canvas on the screen, before a camera or in the scene, and answers which canvas above
 * it decides its mode, camera and sorting. Enabling and disabling add it to and remove it from the
 * world's UI system. Nested canvases look up the parent chain on each query and cache nothing, so
 * reparenting needs no bookkeeping. FitToScreen writes the root's size, scale and pose, and a
 * canvas scaler can replace the stored scale factor on the way.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISystem.h"

namespace engine {

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}
void Canvas::SetWorldCamera(Camera* c) {
    worldCamera_ = c;
}

void Canvas::SetScaleFactor(float f) {
    // Zero, negative and NaN factors are ignored and the old one stays, since FitToScreen divides
    // by it.
    if (f > 0) scaleFactor_ = f;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (auto* ui = UISystem::Of(gameObject()->world())) ui->Register(this);
}

void Canvas::OnDisable() {
    if (auto* ui = UISystem::Of(gameObject()->world())) ui->Unregister(this);
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

namespace {
// Starts at the parent, so a canvas never finds itself; null for a null transform or when no
// ancestor has a canvas.
Canvas* CanvasAbove(const Transform* t) {
    for (t = t ? t->parent() : nullptr; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    return CanvasAbove(transform()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* above = CanvasAbove(c->transform()))
        c = above;
    // The cast is needed because the walk starts from this, which is const here.
    return const_cast<Canvas*>(c);
}

RenderMode Canvas::effectiveRenderMode() const {
    return rootCanvas()->renderMode_;
}

const Canvas* Canvas::sortingCanvas() const {
    // The nearest canvas that overrides sorting wins, this one included; otherwise the walk ends
    // at the root, whose order then counts.
    for (const Canvas* c = this; c; c = CanvasAbove(c->transform()))
        if (c->overrideSorting_ || c->isRootCanvas()) return c;
    return this;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // Mode and camera both come from the root, so a nested canvas's own settings for them have no
    // effect here.
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera_.get();
}

Rect Canvas::pixelRect() const {
    if (Camera* camera = eventCamera()) {
        FloatRect r = camera->pixelRect();
        return {r.x, r.y, r.width, r.height};
    }
    UISystem* ui = UISystem::Of(gameObject()->world());
    // Without a UI system the area is empty.
    Vector2 s = ui ? ui->screenSize() : Vector2(0, 0);
    return {0, 0, s.x, s.y};
}

void Canvas::FitToScreen(Vector2 screen) {
    // Nested canvases follow their root, and a world-space canvas keeps the size and pose it was
    // given.
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // A camera-mode canvas without a camera gets null here and is fitted like an overlay.
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    // A camera canvas covers the camera's viewport, a plane's distance in front of it.
    if (camera) screen = camera->pixelRect().size();
    auto* scaler = GetComponent<CanvasScaler>();
    // Runs after the viewport has replaced the screen size, so the scale suits the area the canvas
    // really covers.
    if (scaler && scaler->enabled()) scaleFactor_ = scaler->ComputeScaleFactor(screen);
    float sf = scaleFactor_ > 0 ? scaleFactor_ : 1;

    Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0};
    Quaternion rotation = glm::identity<Quaternion>();
    float unitScale = sf;  // world units per canvas unit
    if (camera) {
        float unitsPerPixel = 1;
        detail::CameraPlane(*camera, planeDistance_, position, rotation, unitsPerPixel);
        // At 0.01 world units per pixel and a factor of 2, one canvas unit spans 0.02 world units.
        unitScale = unitsPerPixel * sf;
    }
    // Size and scale cancel out: 1600x1200 pixels at factor 2 make an 800x600 canvas, drawn at
    // scale 2.
    Vector2 size = screen / sf;
    // The geometry and the transform are written only when they differ, so refitting an unchanged
    // canvas does not touch them.
    if (rt->sizeDelta() != size || rt->anchorMin() != Vector2(0, 0) ||
        rt->anchorMax() != Vector2(0, 0) || rt->pivot() != Vector2(0.5f, 0.5f)) {
        rt->SetPivot({0.5f, 0.5f});
        rt->SetGeometry({0, 0}, {0, 0}, rt->anchoredPosition(), size);
    }
    Transform* t = transform();
    if (t->localScale() != Vector3(unitScale)) t->SetLocalScale(Vector3(unitScale));
    if (t->position() != position) t->SetPosition(position);
    if (t->rotation() != rotation) t->SetRotation(rotation);
}

void Canvas::ForceUpdateCanvases() {
    if (auto* ui = UISystem::Current()) ui->UpdateCanvases();
}

void Canvas::Reflect(Fields& f) {
    f("renderMode", renderMode_)("worldCamera", worldCamera_)("planeDistance", planeDistance_)(
        "sortingOrder", sortingOrder_)("overrideSorting", overrideSorting_)
        .Property(
            "scaleFactor", [this] { return scaleFactor_; }, [this](float v) { SetScaleFactor(v); });
}

LUMORA_REGISTER_COMPONENT(engine::Canvas);

}  // namespace engine
