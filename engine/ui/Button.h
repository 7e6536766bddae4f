// A control that raises onClick when pressed and released over it while interactable.
#pragma once

#include "engine/core/Slot.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Slot<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it as a pointer would (bots, the headless runner, keyboard submit).
    void Press();

    void Reflect(Fields& f) override;

private:
    Slot<> onClick_;
};

}  // namespace engine
