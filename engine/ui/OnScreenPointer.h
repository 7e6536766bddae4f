// Relays a UI element's pointer presses, drags and releases to the on-screen controls on its
// object (a joystick, a look pad, a button), in the element's own canvas units, and announces
// each press (the play screen listens to the first touch on its controls).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class OnScreenPointer : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IInitializePotentialDragHandler,
                        public IDragHandler {
public:
    // Raised on every press, after the controls heard it.
    Event<>& onPointerDown() { return onPointerDown_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    bool ToLocal(const PointerEventData& e, Vector2& local) const;
    Event<> onPointerDown_;
};

}  // namespace engine
