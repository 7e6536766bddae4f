// The settings: vibration, sound and music switches and the look-speed slider, over the saved
// settings. Changes are announced at once and reach storage at the next save point.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Slider;
}

namespace game {

class ToggleButton;

class PopupSetting : public UIPanel {
public:
    engine::Ref<ToggleButton> vibraToggler;
    engine::Ref<ToggleButton> soundToggler;
    engine::Ref<ToggleButton> musicToggler;
    engine::Ref<engine::Slider> camSensitiveSlider;

    static PopupSetting* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupSetting; }
    void OnAppear() override;
    void OnDisappear() override;

    void HandleToggleVibra();
    void HandleToggleSound();
    void HandleToggleMusic();
    // The slider's 0..1 to the saved look speed.
    void HandleSetCamSensitive(float value);
    void SetCamSensitiveSliderValue();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
