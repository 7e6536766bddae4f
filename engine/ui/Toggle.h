// An on/off control; in a toggle group at most one is on (exactly one unless the group allows
// switching all off).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    // The mark shown while on.
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
    Slot<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Slot<bool> onValueChanged_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off, even when the group does not allow it.
    void SetAllTogglesOff(bool sendCallback = true);
    // Without switching off allowed and none on, the first toggle comes on.
    void EnsureValidState();

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // `toggle` came on: every other toggle goes off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

    void Start() override;
    void OnEnable() override;
    void Reflect(Fields& f) override;

private:
    std::vector<Toggle*> LiveToggles() const;
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
