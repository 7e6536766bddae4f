// Action maps authored as a content asset:
//
//   {"type": "InputActionAsset", "maps": [
//     {"name": "Player", "actions": [
//       {"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [
//         {"path": "<Gamepad>/leftStick"},
//         {"composite": "2DVector", "up": "<Keyboard>/w", "down": "<Keyboard>/s",
//          "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]},
//       {"name": "Jump", "bindings": [{"path": "<Keyboard>/space"}]}]}]}
//
// Bad control paths, unknown composites and repeated names are load errors at their place.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/input/InputActionMap.h"

namespace engine {

class InputActionAsset : public Asset {
public:
    std::vector<InputActionMap> maps;

    // By name, in any case; null when there is none.
    InputActionMap* FindActionMap(std::string_view name);
    // "Map/Action", or an action name alone (the first map that has it).
    InputAction* FindAction(std::string_view path);

    void Enable();
    void Disable();

    void Reflect(Fields& f) override;
};

}  // namespace engine
