/*
 * Checks an authored animator controller for mistakes and maps its structs to named fields.
 * Validate goes through the parameters, then through each layer's states and transitions, and
 * returns lines of text without changing anything. OnLoaded logs that list for an asset, and the
 * runtime asks for it again when it is given the controller. AnimatorConditionFits is shared by
 * Validate and the runtime, so both judge a condition by the same rule.
 */
#include "engine/animation/AnimatorController.h"

#include <unordered_set>

#include "engine/animation/AnimatorHash.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

// Triggers are tested like bools. Floats have no equality modes, while integers take both the
// ordering and the equality ones.
bool ConditionFitsImpl(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (type) {
        case T::Bool:
        case T::Trigger:
            return mode == M::If || mode == M::IfNot;
        case T::Float:
            return mode == M::Greater || mode == M::Less;
        case T::Int:
            return mode == M::Greater || mode == M::Less || mode == M::Equals ||
                   mode == M::NotEqual;
    }
    return false;
}

}  // namespace

bool AnimatorConditionFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    return ConditionFitsImpl(mode, type);
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    std::unordered_set<int> paramHashes;
    // Returns the first parameter of that name, which is also the one the runtime keeps when a
    // name is declared twice.
    auto findParam = [&](const std::string& name) -> const AnimatorControllerParameter* {
        for (const auto& p : parameters)
            if (p.name == name) return &p;
        return nullptr;
    };
    for (const auto& p : parameters) {
        if (p.name.empty()) problems.push_back("parameter without a name");
        // Duplicates are found by hash because the runtime looks parameters up by hash. Two
        // different names with the same hash are reported too, since only the first could be
        // reached.
        if (!paramHashes.insert(AnimatorStringToHash(p.name)).second)
            problems.push_back("parameter '" + p.name + "' is declared twice");
    }
    for (const auto& layer : layers) {
        const std::string where = "layer '" + layer.name + "'";
        // Filled from the whole layer before any transition is checked, so a transition may lead
        // to a state further down the list.
        std::unordered_set<int> stateHashes;
        for (const auto& s : layer.states)
            if (!stateHashes.insert(AnimatorStringToHash(s.name)).second)
                problems.push_back(where + ": state '" + s.name + "' is declared twice");
        // An empty default state is no problem, as it selects the first state.
        if (!layer.defaultState.empty() &&
            !stateHashes.count(AnimatorStringToHash(layer.defaultState)))
            problems.push_back(where + ": default state '" + layer.defaultState + "' not found");
        auto checkTransition = [&](const AnimatorStateTransition& t, const std::string& from) {
            const std::string at = where + ", " + from;
            // For an exit transition the destination is not looked at, because it leads to the
            // layer's default state.
            if (!t.isExit && !stateHashes.count(AnimatorStringToHash(t.destination)))
                problems.push_back(at + ": destination '" + t.destination + "' not found");
            // With neither of the two, nothing would hold the transition back and it would fire as
            // soon as it was looked at. The runtime leaves such a transition out.
            if (!t.hasExitTime && t.conditions.empty())
                problems.push_back(at + ": a transition needs an exit time or a condition");
            for (const auto& c : t.conditions) {
                const AnimatorControllerParameter* p = findParam(c.parameter);
                if (!p)
                    problems.push_back(at + ": condition on unknown parameter '" + c.parameter +
                                       "'");
                else if (!AnimatorConditionFits(c.mode, p->type))
                    problems.push_back(at + ": condition does not fit " + TypeName(p->type) +
                                       " parameter '" + c.parameter + "'");
            }
        };
        for (const auto& s : layer.states) {
            // The speed parameter is optional. A wrong one costs the state only its multiplier;
            // the state itself still plays.
            if (!s.speedParameter.empty()) {
                const AnimatorControllerParameter* p = findParam(s.speedParameter);
                if (!p || p->type != AnimatorControllerParameterType::Float)
                    problems.push_back(where + ", state '" + s.name + "': speed parameter '" +
                                       s.speedParameter + "' is not a float parameter");
            }
            for (const auto& t : s.transitions)
                checkTransition(t, "state '" + s.name + "'");
        }
        for (const auto& t : layer.anyStateTransitions)
            checkTransition(t, "any state");
    }
    return problems;
}

// All three defaults are listed whatever the type is. The type decides which one counts: a trigger
// uses defaultBool, so it can start out set.
void AnimatorControllerParameter::Reflect(Fields& f) {
    f("name", name)("type", type)("defaultFloat", defaultFloat)("defaultInt", defaultInt)(
        "defaultBool", defaultBool);
}

void AnimatorCondition::Reflect(Fields& f) {
    f("mode", mode)("parameter", parameter)("threshold", threshold);
}

void AnimatorStateTransition::Reflect(Fields& f) {
    f("destination", destination)("isExit", isExit)("conditions", conditions)(
        "hasExitTime", hasExitTime)("exitTime", exitTime)("hasFixedDuration", hasFixedDuration)(
        "duration", duration)("offset", offset)("canTransitionToSelf", canTransitionToSelf);
}

void AnimatorState::Reflect(Fields& f) {
    f("name", name)("tag", tag)("motion", motion)("speed", speed)("speedParameter", speedParameter)(
        "transitions", transitions);
}

void AnimatorControllerLayer::Reflect(Fields& f) {
    f("name", name)("defaultWeight", defaultWeight)("defaultState", defaultState)("states", states)(
        "anyStateTransitions", anyStateTransitions);
}

void AnimatorController::Reflect(Fields& f) {
    f("name", name)("parameters", parameters)("layers", layers);
}

// A controller without a name takes the asset's path, so that later messages can say which one
// they mean. Problems are only logged and loading goes on; the runtime leaves out the parts it
// cannot use.
void AnimatorControllerAsset::OnLoaded() {
    if (controller.name.empty()) controller.name = path();
    for (const std::string& problem : controller.Validate())
        Log::Warning("Animator controller '" + path() + "': " + problem);
}

namespace {
// Initialising this constant is what registers the asset type under the name used in its "type"
// entry. Nothing reads the value afterwards, hence maybe_unused.
[[maybe_unused]] const bool kRegistered =
    TypeRegistry::Get().RegisterAsset<AnimatorControllerAsset>("AnimatorController");
}  // namespace

}  // namespace engine
