// The slide: the carried baby (or any slidable) is released at its top and slides along the
// path's points, turning toward each as it goes, and is left at the end.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class SlipperySlide : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Transform> placePoint;
    // Units a second.
    float speed = 1;
    // Degrees a second.
    float rotateSpeed = 90;
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::Outline> highlight;
    // Raised when a slidable has reached the end of the path (a quest step's hook).
    engine::Slot<> onSlideEnd;

    int Sliding() const { return static_cast<int>(_slidableSliderMap.size()); }

    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    void Slide(IPickable* item);
    engine::Routine Sliding(ISlipperySlidable* slidable, engine::Ref<engine::GameObject> slider,
                            engine::Ref<engine::GameObject> item);

    std::map<ISlipperySlidable*, engine::Ref<engine::GameObject>> _slidableSliderMap;
};

}  // namespace game
