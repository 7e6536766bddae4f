// What an action is, as authored: its name, how it reacts, what it reads and its bindings.
#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/input/InputBinding.h"

namespace engine {

class Fields;

// Button: started at the first actuation, performed when pressed, canceled when let go.
// Value: started and performed at the first actuation, performed at every change, canceled
// when back at rest. PassThrough: performed at every change, rest included.
enum class InputActionType { Value, Button, PassThrough };
LUMORA_ENUM(InputActionType, Value, Button, PassThrough)

// What ReadValue gives: a button's strength (a stick bound to it gives its length), an axis's
// x, or the whole 2D vector.
enum class InputValueType { Button, Axis, Vector2 };
LUMORA_ENUM(InputValueType, Button, Axis, Vector2)

struct InputActionDefinition {
    std::string name;
    InputActionType type = InputActionType::Button;
    InputValueType valueType = InputValueType::Button;
    std::vector<InputBinding> bindings;

    void Reflect(Fields& f);
};

}  // namespace engine
