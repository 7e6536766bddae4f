// The fire extinguisher: carried by its handle, its nozzle raised while held. Switched on, it
// sprays along its ray every frame and puts out any fire the ray reaches; the use button switches
// it on and off, and using it on a burning spot sprays a short burst that ends by itself.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class FireExtinguisher : public BasePickableItem, public IToggleable {
public:
    // A burst from a spot lasts this long after the last use.
    static constexpr float kAutoTurnOffTime = 1;

    engine::AssetRef<QuestStepConfig> pickFireExtinguisherStepConfig;
    // The nozzle; Euler degrees in its parent.
    engine::Ref<engine::Transform> rot;
    engine::Vector3 activeAngle{0, 0, 0};
    engine::Vector3 inActiveAngle{0, 0, 0};
    engine::Ref<engine::GameObject> smokeEffect;
    // The spray ray starts here and runs along its forward.
    engine::Ref<engine::Transform> raycastDirection;
    int targetLayer = engine::Physics::DefaultRaycastLayers;
    float raycastRange = 2;
    // The spray's width: a cone of foam, not a thread, so aiming at the flames is enough.
    float sprayRadius = 0;
    engine::Slot<> onTurnOn;
    engine::Slot<> onTurnOff;

    // IPickable
    game::CarryType CarryType() override { return game::CarryType::FireExtinguish; }
    bool IsCanThrow() override { return true; }
    // The pick step done, the nozzle raised.
    void Pick(engine::Transform* parent) override;
    // The pick step taken back, the nozzle lowered.
    void Unpick() override;
    engine::GameObject* Context() override { return gameObject(); }

    // IToggleable
    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    void Toggle() override;
    void TurnOn();
    // Also ends a running burst.
    void TurnOff();

    // On for a burst; a burst already running starts over.
    void ExtinguishFire(IExtinguishable* target);
    bool IsBursting() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void SetNozzle(const engine::Vector3& angle);
    void ShowSpray(bool show);
    void StopAutoTurnOff();

    bool _isActive = false;
    engine::Tween _autoTurnOffCrt;
};

}  // namespace game
