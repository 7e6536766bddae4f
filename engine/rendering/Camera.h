// A camera: a lens, a viewport on the screen or a render texture, what it draws (culling mask)
// and in what order (depth). Its pose is its object's world position and rotation.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Ray.h"
#include "engine/core/Behaviour.h"
#include "engine/rendering/CameraMath.h"
#include "engine/rendering/FloatRect.h"
#include "engine/rendering/RenderStatus.h"
#include "engine/rendering/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
LUMORA_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera" of the current world, or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return lens_.fieldOfView; }
    void SetFieldOfView(float degrees) { lens_.fieldOfView = degrees; }
    float nearClipPlane() const { return lens_.nearClipPlane; }
    void SetNearClipPlane(float d) { lens_.nearClipPlane = d; }
    float farClipPlane() const { return lens_.farClipPlane; }
    void SetFarClipPlane(float d) { lens_.farClipPlane = d; }
    bool orthographic() const { return lens_.orthographic; }
    void SetOrthographic(bool o) { lens_.orthographic = o; }
    float orthographicSize() const { return lens_.orthographicSize; }
    void SetOrthographicSize(float s) { lens_.orthographicSize = s; }

    // Width over height of the pixel rect, unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    // The viewport in normalised coordinates of the screen or target (0..1, from bottom left).
    const FloatRect& rect() const { return rect_; }
    void SetRect(const FloatRect& r) { rect_ = r; }
    // The viewport in pixels of the screen or target texture.
    FloatRect pixelRect() const;
    void SetPixelRect(const FloatRect& r);
    int pixelWidth() const;
    int pixelHeight() const;
    // The size of what the camera draws on: its target texture, else the screen.
    Vector2 targetSize() const;

    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask_) >> layer) & 1u);
    }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { targetTexture_ = std::move(t); }

    CameraLens lens() const;
    CameraPose pose() const;
    // Left-handed view and projection (see CameraMath); the front-end converts.
    Matrix4x4 projectionMatrix() const { return CameraMath::ProjectionMatrix(lens()); }
    Matrix4x4 worldToCameraMatrix() const { return CameraMath::ViewMatrix(pose()); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Draws the camera once into its target texture through the front-end. Headless (no
    // renderer) or without a target this reports why and draws nothing.
    RenderStatus Render();

    // "cullingLayers" (layer names) is read as an alternative to the "cullingMask" bits.
    void Reflect(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    CameraLens lens_;
    std::optional<float> aspect_;
    FloatRect rect_{0, 0, 1, 1};
    int cullingMask_ = -1;
    float depth_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 0};
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
