// A named group of actions (the player's, the UI's) that are enabled and disabled together.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class Fields;

class InputActionMap {
public:
    InputActionMap() = default;
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}
    InputActionMap(InputActionMap&&) = default;
    InputActionMap& operator=(InputActionMap&&) = default;

    const std::string& name() const { return name_; }
    // A second action of the same name is refused with a warning (null).
    InputAction* AddAction(InputActionDefinition definition);
    InputAction* AddAction(std::string name, InputActionType type = InputActionType::Button,
                           InputValueType valueType = InputValueType::Button);
    // By name, in any case; null when there is none.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    void Enable();
    void Disable();
    // Every action is enabled.
    bool enabled() const;

    // "name" and "actions" (each an action definition). Two actions of one name are an error.
    void Reflect(Fields& f);

private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine
