/*
 * Builds one rotation offset per joint from layered clips and writes it over the joint's rest. A
 * frame runs Begin, then AddLayer for each layer from the bottom up, then Write; each layer blends
 * over what the earlier ones left in the joint's value, so their order matters. Joints are looked
 * up on first use and stay in the list, and the caches hold indices into it.
 */
#include "engine/animation/JointPose.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void JointPose::Begin() {
    for (Joint& j : joints_)
        j.value = QuaternionMath::identity();
}

int JointPose::Bind(Transform& root, const std::string& owner, const JointCurve& curve) {
    // Clips are assets and outlive the pose, but a freed clip's curve may share an address with
    // a new one: the path confirms the cached joint.
    if (auto it = cache_.find(&curve);
        it != cache_.end() && joints_[static_cast<std::size_t>(it->second)].path == curve.joint)
        return it->second;
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        if (joints_[i].path != curve.joint) continue;
        cache_[&curve] = static_cast<int>(i);
        return static_cast<int>(i);
    }
    // A path that failed once is not searched for again, so the warning appears once per path and
    // a joint added later under that path stays unposed.
    if (std::find(missing_.begin(), missing_.end(), curve.joint) != missing_.end()) return -1;
    Transform* joint = curve.joint.empty() ? nullptr : root.Find(curve.joint);
    if (!joint) {
        missing_.push_back(curve.joint);
        Log::Warning("Animator '" + owner + "': no joint '" + curve.joint +
                     "' below it; its curve poses nothing");
        return -1;
    }
    Joint j;
    j.path = curve.joint;
    j.transform = joint;
    // The rest is whatever local rotation the joint has at this moment, so binding has to come
    // before Write first poses it.
    j.rest = joint->localRotation();
    joints_.push_back(j);
    const int index = static_cast<int>(joints_.size()) - 1;
    cache_[&curve] = index;
    return index;
}

void JointPose::Collect(Transform& root, const std::string& owner, const AnimationClip& clip,
                        float t, bool first) {
    const float at = clip.PoseTime(t);
    for (const JointCurve& curve : clip.curves) {
        const int i = Bind(root, owner, curve);
        if (i < 0) continue;
        Joint& j = joints_[static_cast<std::size_t>(i)];
        // Tested before either flag is set, so a joint named by both clips is listed, and later
        // blended, once.
        if (!j.hasA && !j.hasB) touched_.push_back(i);
        (first ? j.a : j.b) = curve.Sample(at);
        (first ? j.hasA : j.hasB) = true;
    }
}

void JointPose::AddLayer(Transform& root, const std::string& owner, const AnimationClip* a,
                         float ta, const AnimationClip* b, float tb, float blend, float weight) {
    weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
    blend = std::isfinite(blend) ? std::clamp(blend, 0.0f, 1.0f) : 0.0f;
    if (weight <= 0) return;
    if (!b) blend = 0;
    touched_.clear();
    if (a && blend < 1) Collect(root, owner, *a, ta, true);
    if (b && blend > 0) Collect(root, owner, *b, tb, false);
    for (int i : touched_) {
        Joint& j = joints_[static_cast<std::size_t>(i)];
        // A side without a curve uses the value from the layers below: if only `a` names the joint
        // and blend is 0.25, the result is a quarter of the way from a's rotation back to that
        // value.
        const Quaternion va = j.hasA ? j.a : j.value;
        const Quaternion vb = j.hasB ? j.b : j.value;
        const Quaternion layer = blend > 0 ? QuaternionMath::Slerp(va, vb, blend) : va;
        j.value = weight >= 1 ? layer : QuaternionMath::Slerp(j.value, layer, weight);
        j.hasA = j.hasB = false;
    }
}

void JointPose::Write() {
    for (Joint& j : joints_)
        if (j.transform) j.transform->SetLocalRotation(j.rest * j.value);
}

}  // namespace engine
