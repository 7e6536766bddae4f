// A panel of the framework demo that the demo scene's drop-down can open.
#pragma once

#include <string_view>

namespace game {

class IDemoPanel {
public:
    virtual ~IDemoPanel() = default;
    // Opens the panel through its own static Show.
    virtual void DemoShow() = 0;
    // The class name the drop-down lists.
    virtual std::string_view DemoName() const = 0;
};

}  // namespace game
