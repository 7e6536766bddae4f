/*
 * Ties the authored fields of an action to their keys in a file.
 */
#include "engine/input/InputActionDefinition.h"

#include "engine/core/Fields.h"

namespace engine {

void InputActionDefinition::Reflect(Fields& f) {
    f("name", name)("type", type)("valueType", valueType)("bindings", bindings);
}

}  // namespace engine
