// The toilet's lid: the player lifts and lowers it, and the bowl can be used only while it is up.
// It starts lifted.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class ToiletSeatLit : public engine::Behaviour, public IInteractable, public IToggleable {
public:
    static constexpr float kRotateTime = 0.35f;

    engine::Ref<engine::Outline> highlight;
    // The lid's local Euler angles, degrees.
    engine::Vector3 openAngle{0, 0, 0};
    engine::Vector3 closeAngle{0, 0, 0};

    // IToggleable: active is the lid up.
    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    // Lowers a lifted lid, lifts a lowered one.
    void Toggle() override;

    // Up at once when `instant`, else turned up over kRotateTime.
    void LiftUp(bool instant);
    void PlaceDown();
    bool IsTurning() const { return _rotateTween.alive(); }

    // IInteractable: always usable; a use toggles.
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData*) override { return true; }
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    void TurnTo(const engine::Vector3& angle);

    bool _isActive = false;
    engine::Tween _rotateTween;
};

}  // namespace game
