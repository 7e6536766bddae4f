// The game's button: the toolkit's button, shown and hidden through its tweens when it has them.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonAnim;

class LMButton : public engine::Button {
public:
    engine::Ref<ButtonAnim> buttonAnim;

    // Activates it; with tweens and not instant, they show it.
    void Show(bool instant);
    // Deactivates it: at once, or when its hide tween ends.
    void Hide(bool instant);
    // Takes the tweens of its own object.
    void Setup();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
