// A full-screen fade that reloads the gameplay scene and starts the level again: it covers the
// screen in 1 s, reloads behind the cover, uncovers in 1 s and only then closes itself and
// starts the level, so the play screen never closes it under its own fade.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/UIPanel.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ScreenLevelComplete : public UIPanel {
public:
    static constexpr float kFadeTime = 1;
    static constexpr float kSettleTime = 0.5f;

    engine::Ref<engine::CanvasGroup> canvasGroup;

    static ScreenLevelComplete* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::ScreenLevelComplete; }
    void OnAppear() override;
    void OnDisappear() override;

    // The cover fades in, the level-complete event and its funnel step; the reload follows.
    void Init();
    void LoadNextLevel();

    bool IsReloading() const { return _reloading; }

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Reload();

    bool _reloading = false;
    bool _uncovered = false;
};

}  // namespace game
