/*
 * Ties the settings panel's switches and slider to the setting data held by GameManager. OnAppear
 * copies the saved values into the widgets. Each handler changes the data in place, and the switch
 * handlers then refresh their own widget from it. Every handler ends by raising OnUpdateSetting,
 * so listeners read values that are already stored.
 */
#include "game/ui/popups/PopupSetting.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/widgets/Toggles.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

// Points into the live game data, so a handler's write needs no copying back. It is null without a
// GameManager, and the callers then leave data and widgets alone.
SettingData* Settings() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.setting : nullptr;
}

// The slider's range of look speeds, from the configuration or its defaults.
struct CamRange {
    float minCamSensitive = 0.15f;
    float camSensitiveRange = 0.3f;
};

// Without a configuration the struct's defaults apply, which puts the look speed between 0.15 and
// 0.45.
CamRange Tuning() {
    ConfigManager* cfg = ConfigManager::HasInstance() ? ConfigManager::Instance() : nullptr;
    const ExtraFeatureConfig* extra = cfg ? cfg->ExtraFeatures() : nullptr;
    if (!extra) return {};
    return {extra->minCamSensitive, extra->camSensitiveRange};
}

// Shared by the three switches. The slider handler raises the event itself and so plays no button
// sound.
void Announce() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnUpdateSetting.Invoke();
    AudioAssistant::Shot(TypeSound::Button);
}

}  // namespace

PopupSetting* PopupSetting::Instance() {
    return PanelInstance<PopupSetting>::Get();
}

void PopupSetting::Show() {
    if (auto* panel = PanelInstance<PopupSetting>::New(UiPanelType::PopupSetting))
        panel->OnAppear();
}

void PopupSetting::OnAppear() {
    UIPanel::OnAppear();
    const SettingData* s = Settings();
    if (!s) return;
    if (vibraToggler) vibraToggler->SetEnable(s->haptic);
    if (soundToggler) soundToggler->SetEnable(s->soundVolume > 0);
    if (musicToggler) musicToggler->SetEnable(s->musicVolume > 0);
    SetCamSensitiveSliderValue();
}

void PopupSetting::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupSetting>::Clear(this);
}

void PopupSetting::HandleToggleVibra() {
    SettingData* s = Settings();
    if (!s) return;
    s->haptic = !s->haptic;
    if (vibraToggler) vibraToggler->SetEnable(s->haptic);
    Announce();
}

void PopupSetting::HandleToggleSound() {
    SettingData* s = Settings();
    if (!s) return;
    // The volume doubles as the on/off state, so a level in between is not remembered: 0.4 goes to
    // 0, and the next toggle gives 1.
    s->soundVolume = s->soundVolume > 0 ? 0.0f : 1.0f;
    if (soundToggler) soundToggler->SetEnable(s->soundVolume > 0);
    Announce();
}

void PopupSetting::HandleToggleMusic() {
    SettingData* s = Settings();
    if (!s) return;
    s->musicVolume = s->musicVolume > 0 ? 0.0f : 1.0f;
    if (musicToggler) musicToggler->SetEnable(s->musicVolume > 0);
    Announce();
}

void PopupSetting::HandleSetCamSensitive(float value) {
    SettingData* s = Settings();
    if (!s) return;
    const CamRange tuning = Tuning();
    // With the default range, a slider value of 0.5 gives 0.15 + 0.3 * 0.5 = 0.3.
    s->cameraSpeed = tuning.minCamSensitive + tuning.camSensitiveRange * value;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnUpdateSetting.Invoke();
}

void PopupSetting::SetCamSensitiveSliderValue() {
    const SettingData* s = Settings();
    if (!s || !camSensitiveSlider) return;
    const CamRange tuning = Tuning();
    // A zero range would divide by zero below, so 1 stands in for it.
    const float range = tuning.camSensitiveRange != 0 ? tuning.camSensitiveRange : 1.0f;
    // The inverse of HandleSetCamSensitive: by default a saved 0.3 gives (0.3 - 0.15) / 0.3 = 0.5.
    // Setting it without notifying keeps the opening of the popup from counting as a change by the
    // player.
    camSensitiveSlider->SetValueWithoutNotify((s->cameraSpeed - tuning.minCamSensitive) / range);
}

void PopupSetting::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("vibraToggler", vibraToggler)("soundToggler", soundToggler)("musicToggler", musicToggler);
    f("camSensitiveSlider", camSensitiveSlider);
}

LUMORA_REGISTER_COMPONENT(game::PopupSetting);
LUMORA_REGISTER_OPERATION(game::PopupSetting, HandleToggleVibra);
LUMORA_REGISTER_OPERATION(game::PopupSetting, HandleToggleSound);
LUMORA_REGISTER_OPERATION(game::PopupSetting, HandleToggleMusic);
LUMORA_REGISTER_OPERATION(game::PopupSetting, HandleSetCamSensitive);
LUMORA_REGISTER_OPERATION(game::PopupSetting, Close);

}  // namespace game
