// Clicks a UI button by its object's path ("PlayScreen/Buttons/Throw", read as
// GameObject::Find reads it): what a window key bound to a button and the headless `click`
// command do. The click takes the way a tap's click takes: the object's pointer-click handlers
// hear a left click at the button's centre. So it clicks only what a tap could click, and says
// why not otherwise.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class ClickRefusal {
    None,             // clicked
    NoWorld,          // there is no current world
    NotFound,         // no object has that path
    Inactive,         // the object, or one above it, is inactive
    NotAButton,       // the object has no Button
    Disabled,         // its Button is disabled
    Hidden,           // a disabled canvas above hides it
    NotInteractable,  // its Button, or a canvas group above, takes no interaction
};

struct ClickResult {
    ClickRefusal refusal = ClickRefusal::None;
    std::string error;  // why it was not clicked, naming the path; empty when it was

    bool clicked() const { return refusal == ClickRefusal::None; }
    explicit operator bool() const { return clicked(); }
};

ClickResult ClickButton(std::string_view path);

}  // namespace engine
