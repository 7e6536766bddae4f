// Drives its object's Camera from the live virtual camera, blending from the previous one over
// a blend time (eased in and out). Runs after LateUpdate.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/CameraMath.h"

namespace engine {

class Camera;
class VirtualCamera;

struct CameraBlendState {
    bool blending = false;
    Ref<VirtualCamera> from;  // empty when blending from a pose left mid-blend
    Ref<VirtualCamera> to;
    float elapsed = 0;
    float duration = 0;
    float progress = 0;  // elapsed over duration, 0..1 (before easing)
};

class CameraBrain : public Behaviour {
public:
    float defaultBlend = 0.5f;     // seconds; 0 cuts
    bool ignoreTimeScale = false;  // blend on real time

    VirtualCamera* liveCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    CameraBlendState activeBlend() const;

    // The virtual camera that should be live among these (enabled, on active objects).
    static VirtualCamera* SelectLive(const std::vector<VirtualCamera*>& cameras);

    // One step of the brain; the render world calls it after LateUpdate.
    void ManualUpdate(float deltaTime, const std::vector<VirtualCamera*>& cameras);

    void Reflect(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Shot {
        CameraPose pose;
        float fieldOfView = 60;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000;
        float orthographicSize = 5;
    };
    static Shot ShotOf(const VirtualCamera& v);
    Shot ShotOfCamera(const Camera& c) const;
    void Apply(Camera& camera, const Shot& shot);

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> from_;
    Shot fromShot_;
    bool blending_ = false;
    float elapsed_ = 0;
    float duration_ = 0;
};

}  // namespace engine
