/*
 * Runs a controller's state machine: it holds the parameter values and, for each layer, the
 * current state, its time and at most one blend into a next state. SetController turns authored
 * names into indices and ends with Reset, which fills in the start values. Update then moves each
 * layer, gathers the clip events passed and looks for a transition to take, while Play and
 * CrossFade change the same layer fields from outside. A next of -1 means that no blend runs.
 * Times are normalised, so 1 is one full pass through the clip.
 */
#include "engine/animation/AnimatorRuntime.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

bool IsFinite(float v) {
    return std::isfinite(v);
}

// NaN has to be caught first, because std::clamp does not bring it into range. Infinities become 0
// as well, not 1.
float Clamp01(float v) {
    return IsFinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

// Validate supplies only the messages. The loops below decide for themselves what to leave out, so
// a controller with problems still runs in part.
std::vector<std::string> AnimatorRuntime::SetController(const AnimatorController* controller) {
    controller_ = controller;
    params_.clear();
    layers_.clear();
    if (!controller) return {};
    std::vector<std::string> problems = controller->Validate();

    for (const auto& p : controller->parameters) {
        const int hash = AnimatorStringToHash(p.name);
        // Of two parameters with the same hash the first is kept, the one ParameterIndex would
        // find anyway. The values stay at zero until Reset copies the defaults.
        if (ParameterIndex(hash) >= 0) continue;
        params_.push_back(Param{hash, p.type, 0, 0, false});
    }
    auto paramIndexOf = [&](const std::string& name) {
        return ParameterIndex(AnimatorStringToHash(name));
    };

    for (const auto& src : controller->layers) {
        Layer layer;
        layer.name = src.name;
        layer.nameHash = AnimatorStringToHash(src.name);
        for (const auto& s : src.states) {
            State st;
            st.nameHash = AnimatorStringToHash(s.name);
            st.fullPathHash = AnimatorStringToHash(src.name + "." + s.name);
            st.tagHash = AnimatorStringToHash(s.tag);
            // This points into the controller's own state list. The controller must therefore
            // outlive its use here, and its lists must not grow or shrink while it is assigned.
            st.source = &s;
            if (!s.speedParameter.empty()) {
                const int pi = paramIndexOf(s.speedParameter);
                if (pi >= 0 && params_[pi].type == AnimatorControllerParameterType::Float)
                    st.speedParam = pi;
            }
            layer.states.push_back(std::move(st));
        }
        // Gives nothing for a transition that cannot work, and the callers skip it. One bad
        // condition drops the whole transition, since leaving out just that condition would let it
        // fire more often than authored.
        auto compile = [&](const AnimatorStateTransition& t,
                           bool any) -> std::optional<Transition> {
            Transition out;
            out.anyState = any;
            if (t.isExit) {
                out.destination = -2;  // the default state, resolved when taken
            } else {
                out.destination = FindState(layer, AnimatorStringToHash(t.destination));
                if (out.destination < 0) return std::nullopt;
            }
            if (!t.hasExitTime && t.conditions.empty()) return std::nullopt;
            for (const auto& c : t.conditions) {
                const int pi = paramIndexOf(c.parameter);
                if (pi < 0 || !AnimatorConditionFits(c.mode, params_[pi].type)) return std::nullopt;
                out.conditions.push_back(Condition{c.mode, pi, c.threshold});
            }
            out.hasExitTime = t.hasExitTime;
            // Numbers that are not finite get usable values: the exit time becomes 1, the end of
            // the first pass, and the duration becomes 0, a straight cut. Negative exit times and
            // durations are raised to 0, but a negative offset is kept.
            out.exitTime = IsFinite(t.exitTime) ? std::max(0.0f, t.exitTime) : 1.0f;
            out.fixedDuration = t.hasFixedDuration;
            out.duration = IsFinite(t.duration) ? std::max(0.0f, t.duration) : 0.0f;
            out.offset = IsFinite(t.offset) ? t.offset : 0.0f;
            out.canTransitionToSelf = t.canTransitionToSelf;
            return out;
        };
        // Transitions are compiled only after all the layer's states are in, as a destination may
        // come later in the list. Every source state was added, duplicates too, so index i means
        // the same state on both sides.
        for (std::size_t i = 0; i < src.states.size(); ++i)
            for (const auto& t : src.states[i].transitions)
                if (auto c = compile(t, false)) layer.states[i].transitions.push_back(*c);
        for (const auto& t : src.anyStateTransitions)
            if (auto c = compile(t, true)) layer.anyState.push_back(*c);
        // A default name that is not found falls back to the first state. After this, -1 is left
        // only for a layer without states.
        layer.defaultState = src.defaultState.empty()
                                 ? (layer.states.empty() ? -1 : 0)
                                 : FindState(layer, AnimatorStringToHash(src.defaultState));
        if (layer.defaultState < 0 && !layer.states.empty()) layer.defaultState = 0;
        layers_.push_back(std::move(layer));
    }
    Reset();
    return problems;
}

// Restores parameters, layer weights and start states without compiling again. The animator's
// speed_ is kept.
void AnimatorRuntime::Reset() {
    if (!controller_) return;
    for (std::size_t i = 0; i < params_.size(); ++i) {
        // params_ follows the controller's order, skipping duplicates.
        for (const auto& p : controller_->parameters) {
            if (AnimatorStringToHash(p.name) != params_[i].hash) continue;
            params_[i].f = p.defaultFloat;
            params_[i].i = p.defaultInt;
            params_[i].b = p.defaultBool;
            break;
        }
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = layers_[i];
        // The index fits both lists because SetController adds every layer of the controller, in
        // order.
        l.weight = Clamp01(controller_->layers[i].defaultWeight);
        l.current = l.defaultState;
        l.time = 0;
        // Cleared whenever a state is entered afresh. The first step then also counts the point it
        // starts from, so an exit time exactly there is not missed.
        l.started = false;
        l.next = -1;
        l.blendElapsed = l.blendDuration = 0;
    }
}

int AnimatorRuntime::ParameterIndex(int hash) const {
    for (std::size_t i = 0; i < params_.size(); ++i)
        if (params_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

bool AnimatorRuntime::HasParameter(int hash, AnimatorControllerParameterType type) const {
    const int i = ParameterIndex(hash);
    return i >= 0 && params_[i].type == type;
}

// `field` selects the member of Param to write, which lets one body serve all the types. Nothing
// is written unless all the checks pass. Bools and triggers share the member b, so the type check
// is what keeps SetBool from setting a trigger.
template <class T>
AnimatorResult AnimatorRuntime::Write(int hash, AnimatorControllerParameterType type,
                                      T Param::*field, T value) {
    if (!controller_) return AnimatorResult::NoController;
    const int i = ParameterIndex(hash);
    if (i < 0) return AnimatorResult::UnknownParameter;
    if (params_[i].type != type) return AnimatorResult::WrongType;
    params_[i].*field = value;
    return AnimatorResult::Ok;
}

AnimatorResult AnimatorRuntime::SetFloat(int hash, float value) {
    return Write(hash, AnimatorControllerParameterType::Float, &Param::f, value);
}
AnimatorResult AnimatorRuntime::SetInteger(int hash, int value) {
    return Write(hash, AnimatorControllerParameterType::Int, &Param::i, value);
}
AnimatorResult AnimatorRuntime::SetBool(int hash, bool value) {
    return Write(hash, AnimatorControllerParameterType::Bool, &Param::b, value);
}
AnimatorResult AnimatorRuntime::SetTrigger(int hash) {
    return Write(hash, AnimatorControllerParameterType::Trigger, &Param::b, true);
}
AnimatorResult AnimatorRuntime::ResetTrigger(int hash) {
    return Write(hash, AnimatorControllerParameterType::Trigger, &Param::b, false);
}

// A missing parameter and one of another type both read as 0. Nothing is converted: an integer
// parameter holding 3 also gives 0 here.
float AnimatorRuntime::GetFloat(int hash) const {
    const int i = ParameterIndex(hash);
    return i >= 0 && params_[i].type == AnimatorControllerParameterType::Float ? params_[i].f : 0;
}
int AnimatorRuntime::GetInteger(int hash) const {
    const int i = ParameterIndex(hash);
    return i >= 0 && params_[i].type == AnimatorControllerParameterType::Int ? params_[i].i : 0;
}
// Reads triggers as well as bools. A trigger stays true until it is reset or a transition that
// tests it is taken.
bool AnimatorRuntime::GetBool(int hash) const {
    const int i = ParameterIndex(hash);
    if (i < 0) return false;
    const auto t = params_[i].type;
    return (t == AnimatorControllerParameterType::Bool ||
            t == AnimatorControllerParameterType::Trigger) &&
           params_[i].b;
}

int AnimatorRuntime::GetLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string AnimatorRuntime::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return layers_[layer].name;
}

AnimatorResult AnimatorRuntime::SetLayerWeight(int layer, float weight) {
    if (!controller_) return AnimatorResult::NoController;
    if (layer < 0 || layer >= layerCount()) return AnimatorResult::BadLayer;
    layers_[layer].weight = Clamp01(weight);
    return AnimatorResult::Ok;
}

float AnimatorRuntime::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return layers_[layer].weight;
}

// Accepts the hash of the plain state name or of "Layer.State". If two states share a name, the
// first is found.
int AnimatorRuntime::FindState(const Layer& layer, int stateHash) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].nameHash == stateHash || layer.states[i].fullPathHash == stateHash)
            return static_cast<int>(i);
    return -1;
}

// A layer of 0 or more is only checked for range; whether it has the state is left to the caller.
// A negative layer means searching all layers in order. Play and CrossFade rely on this to tell
// BadLayer from UnknownState when -1 comes back.
int AnimatorRuntime::ResolveLayer(int layer, int stateHash) const {
    if (layer >= 0) return layer < layerCount() ? layer : -1;
    for (int i = 0; i < layerCount(); ++i)
        if (FindState(layers_[i], stateHash) >= 0) return i;
    return -1;
}

bool AnimatorRuntime::HasState(int layer, int stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return FindState(layers_[layer], stateHash) >= 0;
}

float AnimatorRuntime::StateLength(const State& s) const {
    return s.source->motion.EffectiveLength();
}

// The parameter multiplies the authored speed: 2 with a parameter of 0.5 gives 1. A result that is
// not finite becomes 0, so the state stands still and its time is not ruined. Negative speeds are
// kept and run the state backwards.
float AnimatorRuntime::StateSpeed(const State& s) const {
    float v = IsFinite(s.source->speed) ? s.source->speed : 0;
    if (s.speedParam >= 0) v *= params_[s.speedParam].f;
    return IsFinite(v) ? v : 0;
}

AnimatorResult AnimatorRuntime::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_) return AnimatorResult::NoController;
    const int li = ResolveLayer(layer, stateHash);
    if (li < 0) return layer >= 0 ? AnimatorResult::BadLayer : AnimatorResult::UnknownState;
    Layer& l = layers_[li];
    const int s = FindState(l, stateHash);
    if (s < 0) return AnimatorResult::UnknownState;
    // A time that is not finite means that none was given, and only the current state then keeps
    // its time. A state that is merely being blended into is not current yet, so playing it starts
    // it again at 0.
    const bool keep = !IsFinite(normalizedTime) && s == l.current;
    if (!keep) {
        l.time = IsFinite(normalizedTime) ? normalizedTime : 0;
        l.started = false;
    }
    // Whatever blend was running is dropped, even if it was heading for this same state.
    l.current = s;
    l.next = -1;
    l.blendElapsed = l.blendDuration = 0;
    return AnimatorResult::Ok;
}

AnimatorResult AnimatorRuntime::CrossFade(int stateHash, float duration, bool fixedDuration,
                                          int layer, float normalizedOffset) {
    if (!controller_) return AnimatorResult::NoController;
    const int li = ResolveLayer(layer, stateHash);
    if (li < 0) return layer >= 0 ? AnimatorResult::BadLayer : AnimatorResult::UnknownState;
    Layer& l = layers_[li];
    const int s = FindState(l, stateHash);
    if (s < 0) return AnimatorResult::UnknownState;
    // The request is put into the form of a compiled transition so that StartTransition can serve
    // both. It has no conditions, so no trigger is used up.
    Transition t;
    t.destination = s;
    t.fixedDuration = fixedDuration;
    t.duration = IsFinite(duration) ? std::max(0.0f, duration) : 0;
    t.offset = IsFinite(normalizedOffset) ? normalizedOffset : 0;
    // A blend already running ends where it was heading; the new one starts from there.
    if (l.next >= 0) {
        l.current = l.next;
        l.time = l.nextTime;
        l.started = l.nextStarted;
        l.next = -1;
    }
    if (l.current < 0) {
        l.current = s;
        l.time = t.offset;
        l.started = false;
        return AnimatorResult::Ok;
    }
    StartTransition(l, t);
    return AnimatorResult::Ok;
}

// A state of -1 gives default values, which is what GetNextStateInfo returns while no blend runs.
// The animator's overall speed is reported apart, as speedMultiplier, and is not part of speed.
AnimatorStateInfo AnimatorRuntime::Info(const Layer& layer, int state, float time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const State& s = layer.states[state];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = time;
    info.length = s.source->motion.EffectiveLength();
    info.speed = StateSpeed(s);
    info.speedMultiplier = speed_;
    info.loop = s.source->motion.loop;
    return info;
}

AnimatorStateInfo AnimatorRuntime::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = layers_[layer];
    return Info(l, l.current, l.time);
}

AnimatorStateInfo AnimatorRuntime::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = layers_[layer];
    return Info(l, l.next, l.nextTime);
}

AnimatorTransitionInfo AnimatorRuntime::GetTransitionInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = layers_[layer];
    if (l.next < 0) return {};
    AnimatorTransitionInfo info;
    info.destinationHash = l.states[l.next].nameHash;
    info.duration = l.blendDuration;
    // The share of the blend that is done, held at 1: after 0.1 of 0.25 seconds it is 0.4.
    info.normalizedTime =
        l.blendDuration > 0 ? std::min(1.0f, l.blendElapsed / l.blendDuration) : 1;
    info.anyState = l.blendFromAnyState;
    return info;
}

bool AnimatorRuntime::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].next >= 0;
}

// The clip pointers lead into the controller, so they hold only as long as it does. The weight is
// filled in even for a layer without states.
AnimatorLayerMotion AnimatorRuntime::GetLayerMotion(int layer) const {
    AnimatorLayerMotion m;
    if (layer < 0 || layer >= layerCount()) return m;
    const Layer& l = layers_[layer];
    m.weight = l.weight;
    if (l.current >= 0) {
        m.current = &l.states[l.current].source->motion;
        m.currentTime = l.time;
    }
    if (l.next >= 0) {
        m.next = &l.states[l.next].source->motion;
        m.nextTime = l.nextTime;
        m.blend = l.blendDuration > 0 ? Clamp01(l.blendElapsed / l.blendDuration) : 1;
    }
    return m;
}

// All conditions must hold. An empty list passes, which leaves the decision to the exit time.
bool AnimatorRuntime::ConditionsMet(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        const Param& p = params_[c.param];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p.b;
                break;
            case AnimatorConditionMode::Greater:
                // An integer is compared as a float with the threshold unrounded: for 2.5, a value
                // of 3 is greater and 2 is not.
                ok = p.type == AnimatorControllerParameterType::Int
                         ? static_cast<float>(p.i) > c.threshold
                         : p.f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = p.type == AnimatorControllerParameterType::Int
                         ? static_cast<float>(p.i) < c.threshold
                         : p.f < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Only integer parameters get here, as AnimatorConditionFits refuses the rest. The
                // threshold is rounded with halves going away from zero, so 2.5 equals 3.
                ok = p.i == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                ok = p.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells whether the step between the two times passed the exit time. includeFrom is set for the
// first step in a state, so that starting exactly on the exit time counts.
bool AnimatorRuntime::ExitTimePassed(const Transition& t, float from, float to,
                                     bool includeFrom) const {
    if (!t.hasExitTime) return true;
    // A state playing backwards gives a falling range; swapped, it is tested like a forward one.
    if (to < from) std::swap(from, to);
    if (t.exitTime < 1) {
        // Checked once per loop: passing exitTime, 1 + exitTime, 2 + exitTime...
        const float a = std::floor(from - t.exitTime);
        // The floors count the exit points passed so far. With an exit time of 0.75, going from
        // 1.7 to 1.8 takes the difference from 0.95 to 1.05, so the floor rises from 0 to 1 and
        // the point is passed. From 1.8 to 1.9 it stays at 1.
        const float b = std::floor(to - t.exitTime);
        if (b > a) return true;
        // A start exactly on an exit point makes the difference a whole number. The last test
        // rules out such points before the first exit time, for example -0.25 with 0.75.
        return includeFrom && from - t.exitTime == a && from >= t.exitTime;
    }
    // An exit time of 1 or more is a single point, not one per loop. With 2, the step that reaches
    // 2 passes and later forward steps do not.
    return (from < t.exitTime || (includeFrom && from == t.exitTime)) && to >= t.exitTime;
}

// Lowers every trigger the transition tests, under either mode. The layers share the parameters
// and are updated in order, so a trigger used up by one layer is already down for those after it.
void AnimatorRuntime::ConsumeTriggers(const Transition& t) {
    for (const Condition& c : t.conditions)
        if (params_[c.param].type == AnimatorControllerParameterType::Trigger)
            params_[c.param].b = false;
}

void AnimatorRuntime::StartTransition(Layer& l, const Transition& t) {
    const int dest = t.destination == -2 ? l.defaultState : t.destination;
    if (dest < 0) return;
    float seconds = t.duration;
    // Turns a fraction into seconds: 0.25 of a state 2 seconds long gives 0.5. The clip's length
    // alone counts, not the state's speed.
    if (!t.fixedDuration && l.current >= 0) seconds *= StateLength(l.states[l.current]);
    // With no time to blend over, the destination becomes current at once and starts at the
    // offset.
    if (seconds <= 0 || l.current < 0) {
        l.current = dest;
        l.time = t.offset;
        l.started = false;
        l.next = -1;
        l.blendElapsed = l.blendDuration = 0;
        return;
    }
    // The old state stays current and keeps moving during the blend; UpdateLayer makes the swap
    // when the blend is over.
    l.next = dest;
    l.nextTime = t.offset;
    l.nextStarted = false;
    l.blendElapsed = 0;
    l.blendDuration = seconds;
    l.blendFromAnyState = t.anyState;
}

void AnimatorRuntime::Advance(Layer& l, int layerIndex, int state, float& time, bool& started,
                              float dt, std::vector<FiredAnimationEvent>& fired) const {
    const State& s = l.states[state];
    const float from = time;
    // Seconds become normalised time: 0.1 seconds at speed 2 in a clip of 0.5 seconds adds 0.4.
    // The time is not wrapped at 1, so its whole part counts the loops and ExitTimePassed can use
    // it. The division needs a length other than zero.
    time += dt * StateSpeed(s) / StateLength(s);
    std::vector<const AnimationEvent*> passed;
    s.source->motion.CollectEventsPassed(from, time, !started, passed);
    started = true;
    for (const AnimationEvent* e : passed)
        fired.push_back({e, layerIndex, s.nameHash});
}

void AnimatorRuntime::UpdateLayer(Layer& l, int layerIndex, float dt,
                                  std::vector<FiredAnimationEvent>& fired) {
    if (l.current < 0) return;
    // Both values are saved because Advance overwrites them, and the exit time test needs to know
    // where the step began and whether it was the first.
    const float from = l.time;
    const bool wasStarted = l.started;
    Advance(l, layerIndex, l.current, l.time, l.started, dt, fired);

    if (l.next >= 0) {
        // Both sides of a blend move, and both can add events in the same step.
        Advance(l, layerIndex, l.next, l.nextTime, l.nextStarted, dt, fired);
        // The size of the step counts, not its sign, so a blend still comes to its end when the
        // animator runs backwards.
        l.blendElapsed += std::fabs(dt);
        if (l.blendElapsed >= l.blendDuration) {
            // The new state takes its time and started flag along and plays on without a restart.
            // Its own transitions are first looked at in the next update, because this one returns
            // below.
            l.current = l.next;
            l.time = l.nextTime;
            l.started = l.nextStarted;
            l.next = -1;
            l.blendElapsed = l.blendDuration = 0;
        }
        return;  // a running blend is not interrupted by the graph
    }

    // Triggers are used up only after all tests have passed, so a transition that is refused
    // leaves them set for another.
    auto consider = [&](const Transition& t, bool isAny) {
        if (isAny && !t.canTransitionToSelf && t.destination == l.current) return false;
        if (!ConditionsMet(t)) return false;
        if (!ExitTimePassed(t, from, l.time, !wasStarted)) return false;
        ConsumeTriggers(t);
        StartTransition(l, t);
        return true;
    };
    // Any-state transitions come before the state's own, and in each list the first that passes
    // wins, so the authored order is the priority. At most one transition starts per layer and
    // update.
    for (const Transition& t : l.anyState)
        if (consider(t, true)) return;
    const State& s = l.states[l.current];
    for (const Transition& t : s.transitions)
        if (consider(t, false)) return;
}

// A dt that is not finite is ignored, as it would spoil the stored times for good. speed_ scales
// both state times and blends. At speed 0 the times stand still, but transitions that need only
// conditions can still be taken.
void AnimatorRuntime::Update(float dt, std::vector<FiredAnimationEvent>& fired) {
    if (!controller_ || !IsFinite(dt)) return;
    const float step = dt * speed_;
    for (std::size_t i = 0; i < layers_.size(); ++i)
        UpdateLayer(layers_[i], static_cast<int>(i), step, fired);
}

}  // namespace engine
