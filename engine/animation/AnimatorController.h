// Animator controller: the authored state machine an Animator runs (a JSON asset).
// Parameters, layers, states and transitions refer to each other by name; an Animator resolves
// the names once when the controller is assigned.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Asset.h"

namespace engine {

class Fields;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
LUMORA_ENUM(AnimatorControllerParameterType, Float, Int, Bool, Trigger)

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    void Reflect(Fields& f);
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
LUMORA_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

// Bool and trigger parameters take If/IfNot, floats Greater/Less, integers any but If/IfNot.
bool AnimatorConditionFits(AnimatorConditionMode mode, AnimatorControllerParameterType type);

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;

    void Reflect(Fields& f);
};

struct AnimatorStateTransition {
    std::string destination;  // a state of the same layer
    bool isExit = false;      // back to the layer's default state
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    bool hasFixedDuration = true;
    float duration = 0.25f;           // seconds, or a fraction of the source state's length
    float offset = 0;                 // normalised start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only

    void Reflect(Fields& f);
};

struct AnimatorState {
    std::string name;
    std::string tag;
    AnimationClip motion;  // the clip's length, loop flag and events
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying `speed`, when set
    std::vector<AnimatorStateTransition> transitions;

    void Reflect(Fields& f);
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    void Reflect(Fields& f);
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    void Reflect(Fields& f);

    // Problems that make part of the controller unusable (unknown states or parameters,
    // duplicate names, a condition that does not fit its parameter's type), one line each.
    std::vector<std::string> Validate() const;
};

// The controller as an authored asset: {"type": "AnimatorController", "parameters": [...],
// "layers": [...]}. Problems found on loading are logged.
class AnimatorControllerAsset : public Asset {
public:
    AnimatorController controller;

    void Reflect(Fields& f) override { controller.Reflect(f); }
    void OnLoaded() override;
};

}  // namespace engine
