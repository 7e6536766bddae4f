// The root of a tree of UI elements: where it draws (over the screen, in front of a camera or in
// the scene) and in which order against other canvases. A canvas under another canvas draws as
// part of it unless it overrides the sorting. A disabled canvas hides everything below it: it is
// neither drawn nor hit.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* c);
    // Distance of a camera-space canvas in front of its camera.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    // Canvas units to screen pixels; a scaler on the canvas sets it every frame.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);

    bool isRootCanvas() const;
    // The top-most canvas above this one (itself when it is the root).
    Canvas* rootCanvas() const;
    // The mode that counts: the root canvas's.
    RenderMode effectiveRenderMode() const;
    // The canvas whose sorting order this one draws with.
    const Canvas* sortingCanvas() const;
    // The camera that turns screen points into this canvas's space; none for an overlay (and a
    // camera canvas without a camera, which then behaves as an overlay).
    Camera* eventCamera() const;
    // Screen area the canvas covers, in pixels from the bottom-left: its camera's viewport, or
    // the whole screen.
    Rect pixelRect() const;
    RectTransform* rectTransform() const;
    // Order among root canvases of the same sorting order: later-enabled canvases draw on top.
    int enableOrder() const { return enableOrder_; }

    // Fits every screen-space root canvas to the screen (and camera) now.
    static void ForceUpdateCanvases();
    // Fits this canvas (a root) to a screen of `screenSize` pixels.
    void FitToScreen(Vector2 screenSize);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    friend class UISystem;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    int enableOrder_ = 0;
};

}  // namespace engine
