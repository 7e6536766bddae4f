// The trash bin: carried rubbish (anything removable) leaves the hand, hops into the bin and is
// removed when it lands, while the lid flips open and shut.
//
// The item is taken out of the hand before it flies and removed only when the hop ends, so it
// never goes away inside its own unpicking.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class TrashBin : public engine::Behaviour, public IInteractable {
public:
    static constexpr float kJumpHeight = 0.55f;
    static constexpr float kJumpTime = 0.3f;
    static constexpr float kLidOpenAngle = 75;
    static constexpr float kLidOpenTime = 0.1f;
    static constexpr float kLidHoldTime = 0.15f;
    static constexpr float kLidCloseTime = 0.2f;

    engine::Ref<engine::Outline> highlight;
    // Where rubbish lands.
    engine::Ref<engine::Transform> throwInPoint;
    // The lid's pivot.
    engine::Ref<engine::Transform> rotate;
    // Raised when thrown rubbish has landed and is gone (a tidy-up quest's step).
    engine::Slot<> onThrownIn;

    // IInteractable: the carried item is removable.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    void FlipLid();
};

}  // namespace game
