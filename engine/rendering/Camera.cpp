/*
 * Works out a camera's target size, pixel viewport and aspect on each call, then hands the lens,
 * pose or pixel rect to CameraMath to convert between world, viewport and screen space. These
 * derived values are not stored, so a resized target shows in the next call. Enabling a camera
 * adds it to its world's RenderWorld, the list that main() and allCameras() read for the current
 * world. Render() goes through the backend of the camera's own world.
 */
#include "engine/rendering/Camera.h"
#include "engine/core/LayerNamesField.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/RenderBackend.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {

Camera* Camera::main() {
    RenderWorld* rw = RenderWorld::Current();
    if (!rw) return nullptr;
    for (Camera* c : rw->cameras())
        if (c->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderWorld* rw = RenderWorld::Current();
    return rw ? rw->cameras() : std::vector<Camera*>{};
}

Vector2 Camera::targetSize() const {
    // A texture with a zero or negative side counts as no target. The size then comes from the
    // object's world, or from the current world if there is no object; with no world at all it is
    // 1920 by 1080.
    if (targetTexture_ && targetTexture_->width > 0 && targetTexture_->height > 0)
        return {static_cast<float>(targetTexture_->width),
                static_cast<float>(targetTexture_->height)};
    World* w = gameObject() ? gameObject()->world() : World::Current();
    return w ? RenderWorld::Of(*w).screenSize() : Vector2(1920, 1080);
}

FloatRect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    // The normalised rect is clipped to the target, as drawing would be.
    const float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
    // The far edges are clamped rather than the size: x 0.75 and width 0.5 on a target 1000 wide
    // run from 750 to 1000, so the width is 250. A negative width ends at 0 through the max below.
    const float x1 = Mathf::Clamp01(rect_.x + rect_.width);
    const float y1 = Mathf::Clamp01(rect_.y + rect_.height);
    return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x,
            std::max(0.0f, y1 - y0) * size.y};
}

void Camera::SetPixelRect(const FloatRect& r) {
    const Vector2 size = targetSize();
    // Only fractions are kept, so 480 pixels of 1920 become 0.25 and scale with the target if it
    // is resized later. Clipping is left to pixelRect().
    rect_ = {r.x / size.x, r.y / size.y, r.width / size.x, r.height / size.y};
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const FloatRect p = pixelRect();
    // An empty viewport gives 1 instead of dividing by zero.
    return p.height > 0 && p.width > 0 ? p.width / p.height : 1.0f;
}

CameraLens Camera::lens() const {
    CameraLens l = lens_;
    // Fills in the current aspect on a copy; lens_ itself is left as it was.
    l.aspect = aspect();
    return l;
}

CameraPose Camera::pose() const {
    const Transform* t = transform();
    return {t->position(), t->rotation()};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return CameraMath::WorldToViewportPoint(lens(), pose(), world);
}
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return CameraMath::ViewportToScreen(pixelRect(), WorldToViewportPoint(world));
}
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return CameraMath::ViewportToWorldPoint(lens(), pose(), viewport);
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // Goes through viewport space, so the pixel rect's offset and size are taken out before the
    // lens is applied.
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}
Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return CameraMath::ScreenToViewport(pixelRect(), screen);
}
Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return CameraMath::ViewportToScreen(pixelRect(), viewport);
}
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 origin, direction;
    // Only x and y matter for a ray; the viewport point's z is ignored.
    CameraMath::ViewportPointToRay(lens(), pose(), {viewport.x, viewport.y}, origin, direction);
    return Ray(origin, direction);
}
Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

RenderStatus Camera::Render() {
    World* w = gameObject()->world();
    RenderBackend* backend = w ? RenderWorld::Of(*w).backend() : nullptr;
    // The renderer is checked first, so a camera lacking both renderer and target reports the
    // missing renderer.
    if (!backend) return RenderStatus::Error("camera '" + name() + "': no renderer is present");
    if (!targetTexture_)
        return RenderStatus::Error("camera '" + name() + "' has no target texture");
    return backend->RenderCamera(*this, *targetTexture_);
}

void Camera::Reflect(Fields& f) {
    f("fieldOfView", lens_.fieldOfView)("nearClipPlane", lens_.nearClipPlane)(
        "farClipPlane", lens_.farClipPlane)("orthographic", lens_.orthographic)(
        "orthographicSize", lens_.orthographicSize);
    f.Property(
        "rect", [this] { return Vector4(rect_.x, rect_.y, rect_.width, rect_.height); },
        [this](const Vector4& r) {
            // The rect travels as a Vector4, with z as width and w as height.
            rect_ = {r.x, r.y, r.z, r.w};
        });
    f("depth", depth_)("cullingMask", cullingMask_);
    // Authoring may name the layers instead of giving bits; copies keep the bits alone.
    LayerNamesField(f, "cullingLayers", cullingMask_);
    f("clearFlags", clearFlags_)("backgroundColor", backgroundColor_);
}

void Camera::OnEnable() {
    if (World* w = gameObject()->world()) RenderWorld::Of(*w).Add(this);
}

void Camera::OnDisable() {
    // OnDestroy() comes here too, so Remove() may be given a camera that has already left the
    // list.
    if (World* w = gameObject()->world())
        if (RenderWorld* rw = w->FindSystem<RenderWorld>()) rw->Remove(this);
}

LUMORA_REGISTER_COMPONENT(Camera);

}  // namespace engine
