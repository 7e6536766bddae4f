// The mouse, when one is present (Mouse::current() is null otherwise). Positions are screen
// pixels from the bottom-left corner; delta and scroll add up what happened since the last frame.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/input/ButtonControl.h"

namespace engine {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
LUMORA_ENUM(MouseButton, Left, Right, Middle)

class Mouse {
public:
    // The current world's mouse, or null.
    static Mouse* current();

    const ButtonControl& leftButton() const { return buttons_[0]; }
    const ButtonControl& rightButton() const { return buttons_[1]; }
    const ButtonControl& middleButton() const { return buttons_[2]; }
    const ButtonControl& button(MouseButton b) const;
    Vector2 position() const { return position_; }
    Vector2 delta() const { return delta_; }
    Vector2 scroll() const { return scroll_; }

    // Input system side.
    ButtonControl* mutableButton(MouseButton b);
    void MoveTo(Vector2 position);
    void MoveBy(Vector2 delta);
    void AddScroll(Vector2 scroll) { scroll_ += scroll; }
    void BeginFrame();

private:
    ButtonControl buttons_[3];
    Vector2 position_{0, 0};
    Vector2 delta_{0, 0};
    Vector2 scroll_{0, 0};
};

}  // namespace engine
