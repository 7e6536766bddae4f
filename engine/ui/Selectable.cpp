/*
 * Turns pointer and selection events into one visual state and fades a target graphic to the
 * matching colour. The event handlers record what happened in a flag and then call
 * UpdateSelectionState, which derives the state from the flags and the interactable checks
 * together. A transition runs only when that state differs from the one last shown, or when an
 * instant one is asked for. Enabling and disabling reset this record, so each enabled period
 * starts from a freshly applied tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

Color ColorBlock::ColorFor(SelectionState s) const {
    switch (s) {
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Selected:
            return selectedColor;
        case SelectionState::Disabled:
            return disabledColor;
        case SelectionState::Normal:
            break;
    }
    return normalColor;
}

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    if (!v) {
        // The event system's selection is cleared only when it is this object, so turning one
        // control off leaves another's selection alone.
        if (auto* es = EventSystem::current();
            es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    UpdateSelectionState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority. A control that is hovered, selected and pressed at
    // once shows Pressed, and goes back to Selected on release; hover shows only while it is not
    // selected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::UpdateSelectionState(bool instant) {
    if (!isActiveAndEnabled()) return;
    SelectionState s = currentSelectionState();
    // shownState_ means something only while stateShown_ is true. Without that check, a control
    // enabled in the Normal state would match the default and never get its first tint.
    if (stateShown_ && s == shownState_ && !instant) return;
    shownState_ = s;
    stateShown_ = true;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    Color c = colors_.ColorFor(state) * colors_.colorMultiplier;
    g->CrossFadeColor(c, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // The press is recorded even when the control is not interactable. It still shows Disabled,
    // because that is tested first, but turns Pressed if interaction comes back while the button
    // is held.
    if (IsInteractable()) Select();
    isPointerDown_ = true;
    UpdateSelectionState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Filtered like the press, so releasing another button does not end a left press.
    if (e.button != PointerButton::Left) return;
    isPointerDown_ = false;
    UpdateSelectionState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    UpdateSelectionState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    UpdateSelectionState(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    UpdateSelectionState(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    UpdateSelectionState(false);
}

void Selectable::Awake() {
    // A target that was already assigned is kept; the graphic on the same object is only the
    // default.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    if (auto* ui = UISystem::Of(gameObject()->world())) ui->RegisterSelectable(this);
    stateShown_ = false;
    UpdateSelectionState(true);
}

void Selectable::OnDisable() {
    if (auto* ui = UISystem::Of(gameObject()->world())) ui->UnregisterSelectable(this);
    // The flags are dropped so that a control disabled while hovered or pressed does not come back
    // in that state.
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    // The tint goes to plain white at once and directly, since no SelectionState stands for a
    // disabled component.
    if (transition_ == Transition::ColorTint)
        if (Graphic* g = targetGraphic_.get()) g->CrossFadeColor(Color(1, 1, 1, 1), 0, true, true);
    stateShown_ = false;
}

void ColorBlock::Reflect(Fields& f) {
    f("normalColor", normalColor)("highlightedColor", highlightedColor)(
        "pressedColor", pressedColor)("selectedColor", selectedColor)(
        "disabledColor", disabledColor)("colorMultiplier", colorMultiplier)("fadeDuration",
                                                                            fadeDuration);
}

void Selectable::Reflect(Fields& f) {
    f("interactable", interactable_)("transition", transition_)("colors", colors_)("targetGraphic",
                                                                                   targetGraphic_);
}

}  // namespace engine
