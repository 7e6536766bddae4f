/*
 * Turns sampled controls into an action's value, phase and callbacks. Resolve parses the
 * definition's bindings, Enable registers the action with the input system, and Evaluate reads the
 * bindings, updates the pressed state and moves the phase by the action's type, firing events on
 * the way. A non-null system_ is what makes an action enabled. Callbacks run in the middle of
 * Evaluate and may disable the action, so system_ must be tested again after a Fire before any
 * more state is changed.
 */
#include "engine/input/InputAction.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// An absent part counts as zero, so a composite works with fewer than four directions.
float PartStrength(const InputSystem& input, const std::optional<ControlPath>& part) {
    return part ? glm::length(input.Sample(*part).value) : 0.0f;
}
}  // namespace

InputAction::InputAction(std::string name, InputActionType type, InputValueType valueType) {
    definition_.name = std::move(name);
    definition_.type = type;
    definition_.valueType = valueType;
}

InputAction::InputAction(InputActionDefinition definition) {
    SetDefinition(std::move(definition));
}

// Only the registration is taken back; an action destroyed in progress sends no canceled.
InputAction::~InputAction() {
    if (system_) system_->Unregister(this);
}

void InputAction::SetDefinition(InputActionDefinition definition) {
    const bool wasEnabled = enabled();
    // Disabling comes first, so an action in progress sends canceled while it still has its old
    // definition.
    if (wasEnabled) Disable();
    definition_ = std::move(definition);
    Resolve();
    if (wasEnabled) Enable();
}

bool InputAction::AddBinding(std::string path) {
    return AddBinding(InputBinding::Control(std::move(path)));
}

bool InputAction::AddBinding(InputBinding binding) {
    const std::string why = binding.Problem();
    if (!why.empty()) {
        Log::Warning("Input: action '" + name() + "': " + why + "; the binding is not added");
        return false;
    }
    definition_.bindings.push_back(std::move(binding));
    // Unlike SetDefinition, this keeps an enabled action enabled and in its phase; the new binding
    // counts from the next Evaluate.
    Resolve();
    return true;
}

void InputAction::Resolve() {
    resolved_.clear();
    for (const InputBinding& b : definition_.bindings) {
        const std::string why = b.Problem();
        if (!why.empty()) {
            Log::Warning("Input: action '" + name() + "': " + why + "; the binding is left out");
            continue;
        }
        Resolved r;
        if (b.isComposite()) {
            r.composite = true;
            // The order must match the indices ReadBindings uses: 0 up, 1 down, 2 left, 3 right.
            const std::string* parts[4] = {&b.up, &b.down, &b.left, &b.right};
            for (int i = 0; i < 4; ++i) {
                if (!parts[i]->empty()) r.parts[i] = ParseControlPath(*parts[i]);
            }
        } else {
            // The result is not tested, so this relies on Problem having reported any path that
            // does not parse.
            r.control = *ParseControlPath(b.path);
        }
        resolved_.push_back(std::move(r));
    }
}

void InputAction::Reflect(Fields& f) {
    if (f.reading()) {
        // Reads into a copy and hands it to SetDefinition, so the bindings are resolved again and
        // an enabled action restarts.
        InputActionDefinition d = definition_;
        d.Reflect(f);
        SetDefinition(std::move(d));
    } else {
        definition_.Reflect(f);
    }
}

void InputAction::Enable() {
    if (system_) return;
    InputSystem* input = InputSystem::Get();
    if (!input) {
        Log::Warning("Input: action '" + name() + "' cannot be enabled outside a world");
        return;
    }
    system_ = input;
    input->Register(this);
    phase_ = InputActionPhase::Waiting;
    value_ = Vector2{0, 0};
    actuation_ = 0;
    pressed_ = false;
    blockedUntilRest_ = false;
    // Shows the input system that this action has not looked at its controls yet; Evaluate clears
    // it.
    needsInitialCheck_ = true;
}

void InputAction::Disable() {
    if (!system_) return;
    // Must be read before the phase is reset below.
    const bool inProgress = IsInProgress();
    system_->Unregister(this);
    system_ = nullptr;
    phase_ = InputActionPhase::Disabled;
    value_ = Vector2{0, 0};
    actuation_ = 0;
    pressed_ = false;
    needsInitialCheck_ = false;
    if (inProgress) {
        // The context is built here because system_ is already null. Handlers see a disabled
        // action whose value is zero.
        CallbackContext ctx;
        ctx.action = this;
        ctx.phase = InputActionPhase::Canceled;
        canceled.Invoke(ctx);
    }
}

void InputAction::DetachFromSystem() {
    system_ = nullptr;
    phase_ = InputActionPhase::Disabled;
    value_ = Vector2{0, 0};
    actuation_ = 0;
    pressed_ = false;
    needsInitialCheck_ = false;
}

bool InputAction::Uses(const std::string& controlId) const {
    for (const Resolved& r : resolved_) {
        if (!r.composite) {
            if (r.control.id == controlId) return true;
            continue;
        }
        for (const auto& part : r.parts) {
            if (part && part->id == controlId) return true;
        }
    }
    return false;
}

Vector2 InputAction::ReadBindings(float& actuation) const {
    // The binding actuated most wins, the first one among equals.
    Vector2 best{0, 0};
    // Lower than any length, so the first binding is taken even when it rests at zero.
    float bestLength = -1;
    for (const Resolved& r : resolved_) {
        Vector2 v{0, 0};
        if (r.composite) {
            // Opposite directions cancel out. Up and right held together give (1, 1), about 1.41
            // long, which is scaled to about (0.71, 0.71) so that a diagonal is no stronger than a
            // single direction.
            v.x = PartStrength(*system_, r.parts[3]) - PartStrength(*system_, r.parts[2]);
            v.y = PartStrength(*system_, r.parts[0]) - PartStrength(*system_, r.parts[1]);
            if (glm::length(v) > 1) v = glm::normalize(v);
        } else {
            v = system_->Sample(r.control).value;
        }
        float length = 0;
        switch (definition_.valueType) {
            case InputValueType::Button:
                // Direction is dropped: a stick at (0.6, 0.8) reads as strength 1.
                length = glm::length(v);
                v = Vector2{length, 0};
                break;
            case InputValueType::Axis:
                v = Vector2{v.x, 0};
                // The value keeps its sign but competes by size, so -0.8 wins over 0.5.
                length = std::abs(v.x);
                break;
            case InputValueType::Vector2:
                length = glm::length(v);
                break;
        }
        if (length > bestLength) {
            bestLength = length;
            best = v;
        }
    }
    // Still -1 only when no binding was resolved; the action then reads as at rest.
    actuation = bestLength < 0 ? 0 : bestLength;
    return best;
}

// Comparing update numbers makes the answers lapse at the next update with no reset. A disabled
// action answers false.
bool InputAction::ThisUpdate(int update) const {
    return system_ && update == system_->updateCount();
}

bool InputAction::WasPressedThisFrame() const {
    return ThisUpdate(pressedUpdate_);
}

bool InputAction::WasReleasedThisFrame() const {
    return ThisUpdate(releasedUpdate_);
}

bool InputAction::WasPerformedThisFrame() const {
    return ThisUpdate(performedUpdate_);
}

void InputAction::Fire(Event<const CallbackContext&>& event, InputActionPhase phase) {
    CallbackContext ctx;
    ctx.action = this;
    ctx.phase = phase;
    ctx.value = value_;
    ctx.time = system_ ? system_->updateTime() : 0;
    // Recorded before the handlers run, so WasPerformedThisFrame is already true inside them.
    if (phase == InputActionPhase::Performed && system_) performedUpdate_ = system_->updateCount();
    event.Invoke(ctx);
}

void InputAction::Evaluate(bool initial) {
    if (!system_) return;
    needsInitialCheck_ = false;
    float actuation = 0;
    const Vector2 value = ReadBindings(actuation);
    const bool changed = value != value_;
    value_ = value;
    actuation_ = actuation;

    const int update = system_->updateCount();
    // With a release point below the press point, values between the two leave the state alone, so
    // a wavering trigger does not flicker. With points of 0.5 and 0.4, say, 0.45 keeps a pressed
    // action pressed but does not press a free one.
    if (!pressed_ && actuation >= system_->pressPoint()) {
        pressed_ = true;
        // A control already held at the first check is pressed, but not pressed in this frame.
        if (!initial) pressedUpdate_ = update;
    } else if (pressed_ && actuation < system_->releasePoint()) {
        pressed_ = false;
        releasedUpdate_ = update;
    }

    // Each callback may disable the action; nothing more happens to it then.
    using P = InputActionPhase;
    switch (definition_.type) {
        case InputActionType::Button: {
            // Nothing fires until actuation is exactly 0. The update that sees the 0 returns as
            // well, so a new press counts from the one after.
            if (initial && pressed_) blockedUntilRest_ = true;
            if (blockedUntilRest_) {
                if (actuation == 0) blockedUntilRest_ = false;
                return;
            }
            // Any actuation starts the action, but only the press point performs it. A key going
            // from 0 to 1 can fire both events in one call.
            if (phase_ == P::Waiting && actuation > 0) {
                phase_ = P::Started;
                Fire(started, P::Started);
                if (!system_) return;
            }
            if (phase_ == P::Started && pressed_) {
                phase_ = P::Performed;
                Fire(performed, P::Performed);
                if (!system_) return;
            } else if (phase_ == P::Performed && !pressed_) {
                // Back to Started without an event; pressing past the press point again performs
                // once more without a new started.
                phase_ = P::Started;
            }
            // Not an else branch: a drop from full to 0 passes through the step above and is
            // canceled in the same call.
            if (IsInProgress() && actuation == 0) {
                phase_ = P::Waiting;
                Fire(canceled, P::Canceled);
            }
            return;
        }
        case InputActionType::Value: {
            // The press point plays no part here; any actuation starts and performs at once.
            if (phase_ == P::Waiting && actuation > 0) {
                phase_ = P::Started;
                Fire(started, P::Started);
                if (!system_) return;
                phase_ = P::Performed;
                Fire(performed, P::Performed);
            } else if (phase_ == P::Performed && actuation > 0 && changed) {
                // A stick held still fires nothing more, as its value has not changed.
                Fire(performed, P::Performed);
            } else if (IsInProgress() && actuation == 0) {
                phase_ = P::Waiting;
                Fire(canceled, P::Canceled);
            }
            return;
        }
        case InputActionType::PassThrough: {
            // A return to zero is a change too and fires performed with a zero value. The phase
            // then stays Performed, so a later Disable sends canceled.
            if (changed || (initial && actuation > 0)) {
                phase_ = P::Performed;
                Fire(performed, P::Performed);
            }
            return;
        }
    }
}

}  // namespace engine
