/*
 * Keeps a toggle's value, its mark's alpha and its group's rule in step. Clicks and setters go
 * through Set, which lets an enabled group correct the value before the mark fades and listeners
 * hear of it. A toggle is in its group's list while enabled, and the group walks that list to
 * switch the others off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A disabled toggle just stores the group; OnEnable registers it later. A toggle that is on when
// it joins wins: the others go off and their listeners are told.
void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

// The new value is stored before the group is asked, so AnyTogglesOn sees this toggle as it would
// become. Switching off the last one on gives false, then true again, and returns at `isOn_ ==
// was` with no fade or event. When B comes on while A is on, A's listeners hear false before B's
// hear true.
void Toggle::Set(bool on, bool notify) {
    bool was = isOn_;
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // In a group that must keep one on, the last one on stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    if (isOn_ == was) return;
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.get())
        g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0 : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f("isOn", isOn_)("toggleTransition", toggleTransition_)("graphic", graphic_)("group", group_)(
        "onValueChanged", onValueChanged_);
}

// Returns a copy in registration order, so a listener that changes toggles_ does not upset a
// caller's loop.
std::vector<Toggle*> ToggleGroup::LiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* p = t.get(); p && p->isActiveAndEnabled()) out.push_back(p);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (const auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : LiveToggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : LiveToggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : LiveToggles()) {
        if (t == toggle || !t->isOn()) continue;
        t->isOn_ = false;
        t->PlayEffect(t->toggleTransition() == Toggle::ToggleTransition::None);
        if (sendCallback) t->onValueChanged().Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // Without this, Set would turn the last toggle on again.
    allowSwitchOff_ = true;
    for (Toggle* t : LiveToggles())
        t->Set(false, sendCallback);
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    auto live = LiveToggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !live.empty()) live.front()->SetIsOn(true);
    // More than one on (authored so): the first stays on.
    auto on = ActiveToggles();
    // With A off and B and C on, `on` is {B, C} and C goes off.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

void ToggleGroup::Start() {
    EnsureValidState();
}
void ToggleGroup::OnEnable() {
    EnsureValidState();
}

// toggles_ is left out: each toggle names its group and registers itself when enabled.
void ToggleGroup::Reflect(Fields& f) {
    f("allowSwitchOff", allowSwitchOff_);
}

LUMORA_REGISTER_COMPONENT(engine::Toggle);
LUMORA_REGISTER_COMPONENT(engine::ToggleGroup);
LUMORA_REGISTER_OPERATION(engine::Toggle, SetIsOn);

}  // namespace engine
