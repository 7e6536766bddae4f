// Runs an animator controller on its object: parameters, layers, states and transitions, clip
// events sent to the object's components, and the IK goals the front-end can show.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/animation/ClipPlayerLayer.h"
#include "engine/animation/JointPose.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
LUMORA_ENUM(AnimatorUpdateMode, Normal, UnscaledTime)

class AnimatorControllerAsset;

class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // The controller must live as long as the animator (assets live as long as the world).
    // Problems in it are logged; its usable part runs.
    void SetController(const AnimatorController* controller);
    void SetController(AssetRef<AnimatorControllerAsset> asset);
    const AnimatorController* controller() const { return runtime_.controller(); }
    const AssetRef<AnimatorControllerAsset>& controllerAsset() const { return controllerAsset_; }
    bool hasController() const { return runtime_.controller() != nullptr; }

    // Parameters by name or hash. A missing parameter or one of another type is warned about
    // (once per animator and name) and changes nothing.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int hash, float value) { SetFloat(hash, value, {}); }
    void SetInteger(std::string_view name, int value) {
        SetInteger(StringToHash(name), value, name);
    }
    void SetInteger(int hash, int value) { SetInteger(hash, value, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int hash, bool value) { SetBool(hash, value, {}); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int hash) { SetTrigger(hash, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int hash) { ResetTrigger(hash, {}); }
    float GetFloat(std::string_view name) const { return runtime_.GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const { return runtime_.GetFloat(hash); }
    int GetInteger(std::string_view name) const { return runtime_.GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const { return runtime_.GetInteger(hash); }
    bool GetBool(std::string_view name) const { return runtime_.GetBool(StringToHash(name)); }
    bool GetBool(int hash) const { return runtime_.GetBool(hash); }
    bool HasParameter(int hash) const { return runtime_.HasParameter(hash); }

    // Jumps to a state (layer -1: the first layer that has it). Without a time a state already
    // playing keeps its time and another starts at 0.
    void Play(std::string_view state, int layer = -1,
              float normalizedTime = AnimatorRuntime::kKeepTime) {
        Play(StringToHash(state), layer, normalizedTime, state);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = AnimatorRuntime::kKeepTime) {
        Play(stateHash, layer, normalizedTime, {});
    }
    // Blends into a state over a fraction of the current state's length, or seconds.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const {
        return runtime_.GetCurrentStateInfo(layer);
    }
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const {
        return runtime_.GetNextStateInfo(layer);
    }
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const {
        return runtime_.GetTransitionInfo(layer);
    }
    bool IsInTransition(int layer) const { return runtime_.IsInTransition(layer); }
    bool HasState(int layer, int stateHash) const { return runtime_.HasState(layer, stateHash); }

    int layerCount() const { return runtime_.layerCount(); }
    std::string GetLayerName(int layer) const { return runtime_.GetLayerName(layer); }
    int GetLayerIndex(std::string_view name) const { return runtime_.GetLayerIndex(name); }
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const { return runtime_.GetLayerWeight(layer); }

    float speed() const { return runtime_.speed(); }
    void SetSpeed(float speed) { runtime_.SetSpeed(speed); }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool fireEvents = true;

    // Back to the controller's defaults.
    void Rebind() { runtime_.Reset(); }

    // IK goals: where a limb should reach and how much; kept as state for the front-end.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
        Goal(goal).position = position;
    }
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
        Goal(goal).rotation = rotation;
    }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) {
        Goal(goal).positionWeight = Mathf::Clamp01(weight);
    }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) {
        Goal(goal).rotationWeight = Mathf::Clamp01(weight);
    }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return ikGoal(goal).position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return ikGoal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ikGoal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return ikGoal(goal).rotationWeight; }
    const IKGoalState& ikGoal(AvatarIKGoal goal) const {
        return ik_[static_cast<std::size_t>(goal)];
    }

    // One step; the animation system calls it at FrameStage::Animation. Appends the events
    // passed, to be sent once every animator has moved.
    void Advance(float dt, std::vector<FiredAnimationEvent>& fired);

    // Poses the joints the playing clips have curves for: the controller's layers, then the
    // layers of the clip player beside it, each over the one before. The animation system calls
    // it after every animator and clip player has moved, before IK.
    void ApplyPose();
    const JointPose& pose() const { return pose_; }

    AnimatorRuntime& runtime() { return runtime_; }
    const AnimatorRuntime& runtime() const { return runtime_; }

    void Reflect(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void SetFloat(int hash, float value, std::string_view name);
    void SetInteger(int hash, int value, std::string_view name);
    void SetBool(int hash, bool value, std::string_view name);
    void SetTrigger(int hash, std::string_view name);
    void ResetTrigger(int hash, std::string_view name);
    void Play(int stateHash, int layer, float normalizedTime, std::string_view name);
    void CrossFadeImpl(int stateHash, float duration, bool fixed, int layer, float offset,
                       std::string_view name);
    void Report(AnimatorResult result, int hash, std::string_view name, const char* what);
    IKGoalState& Goal(AvatarIKGoal goal) { return ik_[static_cast<std::size_t>(goal)]; }

    AnimatorRuntime runtime_;
    JointPose pose_;
    std::vector<PlayingClip> playing_;
    AssetRef<AnimatorControllerAsset> controllerAsset_;
    std::array<IKGoalState, 4> ik_{};
};

}  // namespace engine
