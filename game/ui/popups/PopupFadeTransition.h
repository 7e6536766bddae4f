// A fade of the whole screen to black and back; what must change unseen runs at full black.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/UIPanel.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class PopupFadeTransition : public UIPanel {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static PopupFadeTransition* Instance();
    // After `delay` seconds: 1 s to black, `onFadeComplete`, 0.5 s, 1 s back, closed.
    static void Show(std::function<void()> onFadeComplete, float delay);

    UiPanelType GetId() const override { return UiPanelType::PopupFadeTransition; }
    void OnDisappear() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Fade(float delay);
    std::function<void()> _onFadeComplete;
    engine::RoutineHandle _routine;
};

}  // namespace game
