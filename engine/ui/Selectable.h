// Base of the controls a pointer presses: interactable or not (its own flag and the canvas
// groups above), and a colour tint of its target graphic for each state.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

struct ColorBlock {
    void Reflect(Fields& f);

    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    Color ColorFor(SelectionState s) const;
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

    // Its own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    // Makes this the event system's selected object.
    void Select();

    // Re-evaluates the state and tints the target graphic when it changed (the UI system calls
    // this every frame, so a canvas group turning interaction off shows at once).
    void UpdateSelectionState(bool instant);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    bool stateShown_ = false;
};

}  // namespace engine
