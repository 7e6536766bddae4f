// A spot of dirt: the mop wipes it at once, a water sprayer washes it down bit by bit and a vacuum
// cleaner sucks it up. Each way ends in GetCleaned, which leaves it clean (no dirt left) and runs
// only once: a stain cleaned twice raises its event once.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class Stain : public engine::Behaviour,
              public IInteractable,
              public ISprayerCleanable,
              public IContactable {
public:
    static constexpr float kStartDirt = 60;

    engine::Ref<engine::Outline> highlight;
    // Gone once cleaned; off, it stays clean in place and refuses the mop.
    bool autoDestroy = true;
    // Whether the mop may clean it (spraying and vacuuming always may).
    bool canCleanByBroom = false;
    engine::Slot<Stain*> onGetCleaned;
    engine::Slot<engine::GameObject*> onGetContact;

    float DirtValue() const { return _dirtValue; }
    bool IsBeingCleaned() const { return _isBeingCleaned; }

    // IInteractable: the carried mop wipes it.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // ICleanable
    bool IsClean() override { return _dirtValue <= 0; }
    // No dirt left, the event, then the object goes when `autoDestroy`; nothing the second time.
    void GetCleaned() override;
    // Dirty again, to be cleaned once more (a stain that stays, like a pet bed's).
    void Soil();
    // ISprayerCleanable: nothing once clean; cleaned when the dirt runs out.
    void GetSprayCleaned(float value) override;
    // IContactable
    void GetContact(engine::GameObject* source) override;

    void Reflect(engine::Fields& f) override;

private:
    // Dirty from creation, so a clean that comes before the first frame is not undone.
    float _dirtValue = kStartDirt;
    bool _isBeingCleaned = false;
    bool _cleaned = false;
};

}  // namespace game
