/*
 * Drives two kinds of switch. ToggleButton keeps its own state and redraws on each change.
 * UISlideToggler keeps none: a click only raises onToggle, and the slider moves when Set or Toggle
 * is called with the new state.
 */
#include "game/ui/widgets/Toggles.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"

namespace game {

void ToggleButton::SetEnable(bool isEnabled) {
    _isEnabled = isEnabled;
    Redraw();
}

void ToggleButton::Toggle() {
    SetEnable(!_isEnabled);
}

// Reached only through SetEnable, so both objects stay as they were until its first call.
void ToggleButton::Redraw() {
    if (on) on->SetActive(_isEnabled);
    if (off) off->SetActive(!_isEnabled);
}

void ToggleButton::Reflect(engine::Fields& f) {
    f("on", on)("off", off);
}

void UISlideToggler::Set(bool isOn) {
    if (!slider) return;
    // A slide still running would overwrite the value set here.
    engine::Tweens::KillTweensOf(slider.get());
    slider->SetValue(GetValue(isOn));
}

void UISlideToggler::Toggle(bool isOn) {
    if (!slider) return;
    engine::Tweens::KillTweensOf(slider.get());
    engine::UITweens::Value(slider.get(), GetValue(isOn), slideTime);
}

void UISlideToggler::Reflect(engine::Fields& f) {
    f("slider", slider)("slideTime", slideTime)("onToggle", onToggle);
}

LUMORA_REGISTER_COMPONENT(game::ToggleButton);
LUMORA_REGISTER_COMPONENT(game::UISlideToggler);
LUMORA_REGISTER_OPERATION(game::ToggleButton, Toggle);
LUMORA_REGISTER_OPERATION(game::UISlideToggler, HandleClicked);

}  // namespace game
