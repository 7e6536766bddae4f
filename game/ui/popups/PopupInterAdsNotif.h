// The notice before an interstitial: "Ads in 2s", 1, 0 over a draining ring, then the ad
// (onClose) and the notice closes. A delay of 2 lasts 3 s.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PopupInterAdsNotif : public UIPanel {
public:
    // A radial image, full at the start and empty after `delay` seconds.
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> timer;

    static PopupInterAdsNotif* Instance();
    static void Show(std::function<void()> onClose, int delay);

    // "Ads in 2s".
    static std::string Label(int remaining);

    UiPanelType GetId() const override { return UiPanelType::PopupInterAdsNotif; }
    void OnDisappear() override;
    void Reflect(engine::Fields& f) override;

private:
    void Init(std::function<void()> onClose, int delay);
    engine::Routine Timer(int delay);

    engine::RoutineHandle _timerCoroutine;
    std::function<void()> _onClose;
};

}  // namespace game
