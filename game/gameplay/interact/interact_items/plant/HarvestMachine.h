// The harvest machine: a product thrown in pays with the coin flight; carried and switched on,
// it sucks products in (off plants or off the ground) and pays each at once.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class HarvestMachine : public BasePickableItem, public IToggleable {
public:
    static constexpr const char* kPlacement = "PlantingHarvestMachine";
    static constexpr float kInsertTime = 0.3f;
    // Squared distance from the collect point at which a sucked product is in.
    static constexpr float kCollectedSqr = 0.1f;

    engine::Ref<InteractSoundBase> beginSound;
    engine::Ref<InteractSoundBase> loopSound;
    engine::Ref<engine::GameObject> idleTubeObj;
    engine::Ref<engine::GameObject> actionTubeObj;
    engine::Ref<engine::Transform> collectPoint;
    float suckSpeed = 5;
    float insertPower = 1;
    engine::Slot<> onTurnOn;
    engine::Slot<> onTurnOff;
    engine::Slot<> onSuck;
    // After every pay-out, thrown in or sucked in: a quest step can count the sale.
    engine::Slot<> onHarvested;

    game::CarryType CarryType() override { return game::CarryType::FireExtinguish; }
    bool IsCanThrow() override { return true; }
    // A carried product goes in; otherwise the machine is picked up.
    void Interact(InteractData* interactData) override;
    void Pick(engine::Transform* parent) override;
    void Unpick() override;

    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    void Toggle() override;
    void TurnOn();
    void TurnOff();

    // Sucks the object in while switched on (scene wiring: what the nozzle reaches).
    void Harvest(engine::GameObject* target);
    void ForwardCheckShowVegetable(const std::function<void(bool)>& answer);
    int SuckingCount() const { return static_cast<int>(_sucking.size()); }

    void Start() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

protected:
    // The machine keeps its own body as it is through every carry step.
    void UpdatePhysicDuringUnpick() override {}
    void UpdatePhysicDuringPick() override {}
    void UpdatePhysicDuringThrow(engine::Transform*) override {}
    void UpdatePhysicDuringDrop() override {}

private:
    struct Sucking {
        engine::Ref<engine::GameObject> object;
        float lastSqr = 1e30f;
    };
    void SetLook(bool action);
    void FinishSuck(engine::GameObject* object);
    InteractData* Data(InteractData* given) const;

    std::vector<Sucking> _sucking;
    float _loopIn = -1;  // seconds until the loop sound; negative when none waits
    bool _isActive = false;
};

}  // namespace game
