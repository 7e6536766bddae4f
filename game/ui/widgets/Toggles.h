// On/off switches: one that swaps two objects, and one that slides a slider between its ends.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class ToggleButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> off;

    bool isEnabled() const { return _isEnabled; }
    void SetEnable(bool isEnabled);
    void Toggle();

    void Reflect(engine::Fields& f) override;

private:
    void Redraw();
    bool _isEnabled = false;
};

class UISlideToggler : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    float slideTime = 0.2f;
    engine::Slot<> onToggle;

    // At once.
    void Set(bool isOn);
    // Over slideTime.
    void Toggle(bool isOn);
    // Bound to the click.
    void HandleClicked() { onToggle.Invoke(); }
    static float GetValue(bool isOn) { return isOn ? 1.0f : 0.0f; }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
