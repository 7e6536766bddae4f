// The jump button, dimmed while the player cannot jump.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class JumpButton : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void UpdateDisplayButton(bool canJump);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
