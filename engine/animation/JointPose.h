// The joints an animator's clips pose. A joint is found by its path below the animator's object
// the first time a clip names it, and keeps the rotation it was authored in as its rest. Each
// frame every joint starts at its rest, each playing clip is laid over it by weight, and the
// result is written to the joint's local rotation; a joint no playing clip names stands at rest.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class JointPose {
public:
    // Every joint back to its rest (before the layers are laid on).
    void Begin();
    // One layer: clip `a` at normalised time `ta` blended into clip `b` at `tb` by `blend`,
    // laid over the layers below by `weight`. Where one of the clips has no curve for a joint
    // it stands for the pose below, so a joint fades in or out with the clip that moves it.
    // `owner` names the animator in the warning about a joint that is not there.
    void AddLayer(Transform& root, const std::string& owner, const AnimationClip* a, float ta,
                  const AnimationClip* b, float tb, float blend, float weight);
    // Writes every joint found.
    void Write();

    int jointCount() const { return static_cast<int>(joints_.size()); }

private:
    struct Joint {
        std::string path;
        Ref<Transform> transform;
        Quaternion rest{1, 0, 0, 0};
        Quaternion value{1, 0, 0, 0};
        Quaternion a{1, 0, 0, 0};
        Quaternion b{1, 0, 0, 0};
        bool hasA = false;
        bool hasB = false;
    };

    int Bind(Transform& root, const std::string& owner, const JointCurve& curve);
    void Collect(Transform& root, const std::string& owner, const AnimationClip& clip, float t,
                 bool first);

    std::vector<Joint> joints_;
    std::unordered_map<const JointCurve*, int> cache_;
    std::vector<std::string> missing_;
    std::vector<int> touched_;
};

}  // namespace engine
