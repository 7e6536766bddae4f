/*
 * Owns a group of actions and keeps their names unique, case aside, whether they come from code
 * through AddAction or from a file through Reflect. Each action sits behind its own unique_ptr, so
 * pointers from AddAction and FindAction survive growth of the vector. They do not survive reading
 * the map again, which destroys the old actions.
 */
#include "engine/input/InputActionMap.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/input/NameMatch.h"

namespace engine {

InputAction* InputActionMap::AddAction(InputActionDefinition definition) {
    if (FindAction(definition.name)) {
        Log::Warning("Input: map '" + name_ + "' already has an action '" + definition.name + "'");
        return nullptr;
    }
    actions_.push_back(std::make_unique<InputAction>(std::move(definition)));
    return actions_.back().get();
}

// The new action starts with no bindings; the name check is left to the other overload.
InputAction* InputActionMap::AddAction(std::string name, InputActionType type,
                                       InputValueType valueType) {
    InputActionDefinition d;
    d.name = std::move(name);
    d.type = type;
    d.valueType = valueType;
    return AddAction(std::move(d));
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : actions_) {
        if (EqualsIgnoreCase(a->name(), name)) return a.get();
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : actions_)
        a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : actions_)
        a->Disable();
}

bool InputActionMap::enabled() const {
    // Without this an empty map would count as enabled, since the loop would find nothing
    // disabled.
    if (actions_.empty()) return false;
    for (const auto& a : actions_) {
        if (!a->enabled()) return false;
    }
    return true;
}

void InputActionMap::Reflect(Fields& f) {
    f("name", name_);
    // A file holds definitions but the map holds live actions, so a getter and a setter convert
    // between them.
    f.Property(
        "actions",
        [this] {
            std::vector<InputActionDefinition> out;
            for (const auto& a : actions_)
                out.push_back(a->definition());
            return out;
        },
        [this, &f](std::vector<InputActionDefinition> definitions) {
            for (auto& a : actions_)
                a->Disable();
            actions_.clear();
            for (std::size_t i = 0; i < definitions.size(); ++i) {
                // Compares with the actions kept so far, so the first of two equal names stays.
                // The index i counts entries of the file, not kept actions, so the error names the
                // right place.
                if (FindAction(definitions[i].name)) {
                    f.Error(f.path().empty() ? "actions[" + std::to_string(i) + "]"
                                             : f.path() + ".actions[" + std::to_string(i) + "]",
                            "a second action named '" + definitions[i].name + "'");
                    continue;
                }
                actions_.push_back(std::make_unique<InputAction>(std::move(definitions[i])));
            }
        });
}

}  // namespace engine
