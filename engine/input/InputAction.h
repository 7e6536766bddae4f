// An input action: bindings to controls, a phase, a value and started/performed/canceled
// callbacks. An action does nothing until enabled; enabling it in a world gives it to that
// world's input system, which updates it at every input update. A disabled action reads zero.
//
//   InputAction jump("Jump");
//   jump.AddBinding("<Keyboard>/space");
//   jump.AddBinding("<Gamepad>/buttonSouth");
//   jump.performed.Add(this, &Player::OnJump);
//   jump.Enable();
//
// A Button action that is already held when it is enabled waits for the next press; Value and
// PassThrough actions take up the state they find.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/core/Event.h"
#include "engine/input/ControlPath.h"
#include "engine/input/InputActionDefinition.h"

namespace engine {

class Fields;
class InputSystem;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };
LUMORA_ENUM(InputActionPhase, Disabled, Waiting, Started, Performed, Canceled)

class InputAction {
public:
    // What a callback hears: the action, the phase it entered and the value then.
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        Vector2 value{0, 0};
        double time = 0;  // unscaled time of the input update

        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
        template <class T>
        T ReadValue() const;
    };

    InputAction() = default;
    explicit InputAction(std::string name, InputActionType type = InputActionType::Button,
                         InputValueType valueType = InputValueType::Button);
    explicit InputAction(InputActionDefinition definition);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return definition_.name; }
    InputActionType type() const { return definition_.type; }
    InputValueType valueType() const { return definition_.valueType; }
    const std::vector<InputBinding>& bindings() const { return definition_.bindings; }
    const InputActionDefinition& definition() const { return definition_; }
    // Bindings that cannot be used are left out with a warning. An enabled action starts over.
    void SetDefinition(InputActionDefinition definition);
    // False, with a warning, when the binding cannot be used (it is not added).
    bool AddBinding(std::string path);
    bool AddBinding(InputBinding binding);

    void Enable();
    // An action in progress is canceled.
    void Disable();
    bool enabled() const { return system_ != nullptr; }
    InputActionPhase phase() const { return phase_; }
    bool IsInProgress() const {
        return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    }

    // float: the button's strength or the axis; Vector2: the vector; bool: IsPressed().
    template <class T>
    T ReadValue() const;
    // Actuated past the press point (and not yet back under the release point).
    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    // The definition's fields; reading replaces the definition.
    void Reflect(Fields& f);

    // Input system side.
    bool needsInitialCheck() const { return needsInitialCheck_; }
    bool Uses(const std::string& controlId) const;
    void Evaluate(bool initial);
    // The system is going away: the action is disabled without callbacks.
    void DetachFromSystem();

private:
    struct Resolved {
        bool composite = false;
        ControlPath control;
        std::optional<ControlPath> parts[4];  // up, down, left, right
    };

    void Resolve();
    Vector2 ReadBindings(float& actuation) const;
    void Fire(Event<const CallbackContext&>& event, InputActionPhase phase);
    bool ThisUpdate(int update) const;

    InputActionDefinition definition_;
    std::vector<Resolved> resolved_;
    InputSystem* system_ = nullptr;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vector2 value_{0, 0};
    float actuation_ = 0;
    bool pressed_ = false;
    bool blockedUntilRest_ = false;
    bool needsInitialCheck_ = false;
    int pressedUpdate_ = -1;
    int releasedUpdate_ = -1;
    int performedUpdate_ = -1;
};

namespace detail {
template <class T>
T InputValueAs(Vector2 value, bool pressed) {
    if constexpr (std::is_same_v<T, Vector2>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, bool>) {
        return pressed;
    } else {
        static_assert(std::is_same_v<T, Vector2>, "actions read as float, Vector2 or bool");
        return T{};
    }
}
}  // namespace detail

template <class T>
T InputAction::ReadValue() const {
    return detail::InputValueAs<T>(value_, pressed_);
}

template <class T>
T InputAction::CallbackContext::ReadValue() const {
    const bool pressed = action && phase == InputActionPhase::Performed && action->IsPressed();
    return detail::InputValueAs<T>(value, pressed);
}

}  // namespace engine
