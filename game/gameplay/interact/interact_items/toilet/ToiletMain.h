// The toilet's bowl: with the lid up the player walks to the seat and sits (camera at the seat);
// after a short wait her quest step is done and the camera comes back. Her first move after she
// sat gets her up and flushes, also before the wait is over, which then leaves the step undone.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/SeatVisit.h"

namespace game {

class PlayerMovement;
class Sfx3D;
class ToiletSeatLit;

class ToiletMain : public engine::Behaviour, public IInteractable {
public:
    static constexpr float kPeeTime = 1.5f;

    engine::Ref<engine::Outline> highlight;
    // Where the player sits.
    engine::Ref<engine::Transform> processPoint;
    engine::Ref<ToiletSeatLit> seatLit;
    engine::Ref<Sfx3D> sfx;
    engine::AssetRef<QuestStepConfig> getInToilet;
    engine::AssetRef<QuestStepConfig> peeStep;

    // On her way to the seat or sitting, until her next move.
    bool InUse() const { return _visit.InUse(); }
    bool IsSeated() const { return _visit.IsSeated(); }
    bool IsLidUp() const;

    // Gets her up: the seat step is reset, it flushes, and a wait still running stops.
    void GetOut();

    // IInteractable: with the lid up, while nobody is on the way or seated.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    void OnSeated();
    engine::Routine Peeing();

    SeatVisit _visit;
    engine::RoutineHandle _peeCrt;
};

}  // namespace game
