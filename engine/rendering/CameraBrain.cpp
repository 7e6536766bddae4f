/*
 * Each step of ManualUpdate picks a live virtual camera, decides between a cut and a blend, and
 * writes the resulting pose and lens to the Camera on the same object. The blend state (live_,
 * from_, fromShot_, elapsed_, duration_) carries over between steps, so a change of camera starts
 * a blend that later steps advance. Enabling adds the brain to its world's RenderWorld, and
 * disabling or destroying removes it.
 */
#include "engine/rendering/CameraBrain.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderWorld.h"
#include "engine/rendering/VirtualCamera.h"

namespace engine {

namespace {
float EaseInOut(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}
}  // namespace

CameraBlendState CameraBrain::activeBlend() const {
    CameraBlendState s;
    if (!blending_) return s;
    s.blending = true;
    s.from = from_;
    s.to = live_;
    s.elapsed = elapsed_;
    s.duration = duration_;
    s.progress = duration_ > 0 ? Mathf::Clamp01(elapsed_ / duration_) : 1;
    return s;
}

VirtualCamera* CameraBrain::SelectLive(const std::vector<VirtualCamera*>& cameras) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : cameras) {
        if (!v->isActiveAndEnabled()) continue;
        // On equal priority the larger activation serial wins; if that is equal too, the earlier
        // entry in the list stays. The result is null when no entry is active and enabled.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationSerial() > best->activationSerial()))
            best = v;
    }
    return best;
}

CameraBrain::Shot CameraBrain::ShotOf(const VirtualCamera& v) {
    return {v.pose(), v.fieldOfView, v.nearClipPlane, v.farClipPlane, v.orthographicSize};
}

CameraBrain::Shot CameraBrain::ShotOfCamera(const Camera& c) const {
    return {c.pose(), c.fieldOfView(), c.nearClipPlane(), c.farClipPlane(), c.orthographicSize()};
}

void CameraBrain::Apply(Camera& camera, const Shot& s) {
    camera.transform()->SetPositionAndRotation(s.pose.position, s.pose.rotation);
    camera.SetFieldOfView(s.fieldOfView);
    camera.SetNearClipPlane(s.nearClipPlane);
    camera.SetFarClipPlane(s.farClipPlane);
    camera.SetOrthographicSize(s.orthographicSize);
}

void CameraBrain::ManualUpdate(float deltaTime, const std::vector<VirtualCamera*>& cameras) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    VirtualCamera* next = SelectLive(cameras);
    if (next != live_.get()) {
        if (!next) {
            // Nothing live: the camera stays where it was left.
            live_ = nullptr;
            from_ = nullptr;
            blending_ = false;
            return;
        }
        // False on the first camera ever and after a spell with nothing live, so the brain cuts in
        // those cases.
        const bool hadShot = live_ || blending_;
        if (hadShot && defaultBlend > 0) {
            // Blend from what the camera shows now: the old live camera when the camera was
            // on it, else the pose an interrupted blend reached.
            from_ = blending_ ? Ref<VirtualCamera>() : live_;
            // Used as the start only while from_ is empty. It has to be read before Apply
            // overwrites the camera.
            fromShot_ = ShotOfCamera(*camera);
            blending_ = true;
            elapsed_ = 0;
            duration_ = defaultBlend;
        } else {
            blending_ = false;
            from_ = nullptr;
        }
        live_ = next;
    }
    if (!live_) return;

    const Shot target = ShotOf(*live_);
    if (blending_) {
        // The step that starts a blend also advances it: with a duration of 0.5 and a delta of 0.1
        // the first output is at 0.2, eased to 0.104. Negative deltas count as zero.
        elapsed_ += std::max(0.0f, deltaTime);
        if (elapsed_ >= duration_) {
            blending_ = false;
            from_ = nullptr;
        }
    }
    // Tested again rather than joined to the branch above, so the step that ends a blend lands
    // exactly on the target.
    if (!blending_) {
        Apply(*camera, target);
        return;
    }
    // A set from_ is read afresh each step, so the blend follows an outgoing camera that still
    // moves.
    const Shot from = from_ ? ShotOf(*from_) : fromShot_;
    // No division by zero: a blend starts only with a positive defaultBlend.
    const float t = EaseInOut(elapsed_ / duration_);
    Shot out;
    out.pose.position = glm::mix(from.pose.position, target.pose.position, t);
    out.pose.rotation = QuaternionMath::Slerp(from.pose.rotation, target.pose.rotation, t);
    out.fieldOfView = Mathf::Lerp(from.fieldOfView, target.fieldOfView, t);
    out.nearClipPlane = Mathf::Lerp(from.nearClipPlane, target.nearClipPlane, t);
    out.farClipPlane = Mathf::Lerp(from.farClipPlane, target.farClipPlane, t);
    out.orthographicSize = Mathf::Lerp(from.orthographicSize, target.orthographicSize, t);
    Apply(*camera, out);
}

void CameraBrain::Reflect(Fields& f) {
    f("defaultBlend", defaultBlend)("ignoreTimeScale", ignoreTimeScale);
}

void CameraBrain::OnEnable() {
    if (World* w = gameObject()->world()) RenderWorld::Of(*w).Add(this);
}

void CameraBrain::OnDisable() {
    if (World* w = gameObject()->world())
        if (RenderWorld* rw = w->FindSystem<RenderWorld>()) rw->Remove(this);
}

void CameraBrain::OnDestroy() {
    OnDisable();
}

LUMORA_REGISTER_COMPONENT(CameraBrain);

}  // namespace engine
