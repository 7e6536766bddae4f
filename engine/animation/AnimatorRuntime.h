// The running state of one animator controller: parameter values, the state of each layer and
// its transitions. Knows no objects; the Animator component wraps it and dispatches the events
// it reports.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

struct FiredAnimationEvent {
    const AnimationEvent* event = nullptr;
    int layer = 0;
    int stateHash = 0;
};

// What one layer plays at this moment, for posing: its current state's clip, the clip it blends
// into (when in a transition) and how far the blend is.
struct AnimatorLayerMotion {
    const AnimationClip* current = nullptr;
    float currentTime = 0;  // normalised
    const AnimationClip* next = nullptr;
    float nextTime = 0;
    float blend = 0;  // 0: all current, 1: all next
    float weight = 1;
};

enum class AnimatorResult { Ok, NoController, UnknownParameter, WrongType, UnknownState, BadLayer };

class AnimatorRuntime {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // The controller must outlive the runtime (assets live for the process). Resets every
    // parameter and layer. Problems found (see AnimatorController::Validate) are returned; the
    // usable part still runs.
    std::vector<std::string> SetController(const AnimatorController* controller);
    const AnimatorController* controller() const { return controller_; }

    // Back to the controller's defaults: parameters, layer weights, default states.
    void Reset();

    // Parameters by name hash.
    AnimatorResult SetFloat(int hash, float value);
    AnimatorResult SetInteger(int hash, int value);
    AnimatorResult SetBool(int hash, bool value);
    AnimatorResult SetTrigger(int hash);
    AnimatorResult ResetTrigger(int hash);
    float GetFloat(int hash) const;
    int GetInteger(int hash) const;
    bool GetBool(int hash) const;
    bool HasParameter(int hash) const { return ParameterIndex(hash) >= 0; }
    bool HasParameter(int hash, AnimatorControllerParameterType type) const;
    int parameterCount() const { return static_cast<int>(params_.size()); }

    // Layers.
    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view name) const;
    std::string GetLayerName(int layer) const;
    AnimatorResult SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // States. A state hash is the short name's or "Layer.State"'s. layer -1 takes the first
    // layer holding the state. kKeepTime keeps the time when the state is already current and
    // starts at 0 otherwise.
    bool HasState(int layer, int stateHash) const;
    AnimatorResult Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorResult CrossFade(int stateHash, float duration, bool fixedDuration, int layer = -1,
                             float normalizedOffset = 0);
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    AnimatorTransitionInfo GetTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorLayerMotion GetLayerMotion(int layer) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = std::isfinite(speed) ? speed : 0; }

    // Advances every layer by dt seconds (times speed), takes at most one transition per layer
    // and appends the clip events passed, in order, to `fired`.
    void Update(float dt, std::vector<FiredAnimationEvent>& fired);

private:
    struct Condition {
        AnimatorConditionMode mode;
        int param;
        float threshold;
    };
    struct Transition {
        int destination = -1;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        bool fixedDuration = true;
        float duration = 0;
        float offset = 0;
        bool canTransitionToSelf = true;
        bool anyState = false;
    };
    struct State {
        int nameHash = 0;
        int fullPathHash = 0;
        int tagHash = 0;
        const AnimatorState* source = nullptr;
        int speedParam = -1;
        std::vector<Transition> transitions;
    };
    struct Layer {
        int nameHash = 0;
        std::string name;
        std::vector<State> states;
        std::vector<Transition> anyState;
        int defaultState = -1;
        float weight = 1;
        // Playing.
        int current = -1;
        float time = 0;
        bool started = false;
        int next = -1;
        float nextTime = 0;
        bool nextStarted = false;
        float blendElapsed = 0;
        float blendDuration = 0;
        bool blendFromAnyState = false;
    };
    struct Param {
        int hash = 0;
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    int ParameterIndex(int hash) const;
    // The setters: the parameter of `hash` gets `value` when it exists and is of `type`.
    template <class T>
    AnimatorResult Write(int hash, AnimatorControllerParameterType type, T Param::*field, T value);
    int FindState(const Layer& layer, int stateHash) const;
    int ResolveLayer(int layer, int stateHash) const;
    float StateLength(const State& s) const;
    float StateSpeed(const State& s) const;
    AnimatorStateInfo Info(const Layer& layer, int state, float time) const;
    bool ConditionsMet(const Transition& t) const;
    bool ExitTimePassed(const Transition& t, float from, float to, bool includeFrom) const;
    void ConsumeTriggers(const Transition& t);
    void StartTransition(Layer& layer, const Transition& t);
    void Advance(Layer& layer, int layerIndex, int state, float& time, bool& started, float dt,
                 std::vector<FiredAnimationEvent>& fired) const;
    void UpdateLayer(Layer& layer, int layerIndex, float dt,
                     std::vector<FiredAnimationEvent>& fired);

    const AnimatorController* controller_ = nullptr;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    float speed_ = 1;
};

}  // namespace engine
