// The hand-held water sprayer that its wall holder hands out. Switched on, it sprays along its
// ray and washes whatever sprayer-cleanable the ray reaches, at a rate per second of game time.
// A target that stays on the ray once it is clean ends the spraying after a while and the sprayer
// goes back to its holder. It never lies around: put down in any way, it returns to the holder
// and is gone at the end of the frame.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class WaterSprayerDynamic : public BasePickableItem, public IToggleable {
public:
    static constexpr float kRayLength = 99;
    // Dirt washed off in a second of spraying: a fresh stain is clean after one second.
    static constexpr float kSprayRate = 60;
    // Seconds of spraying on a target that is clean before the sprayer gives up.
    static constexpr float kCleanUseTime = 2.5f;

    // The spray beam.
    engine::Ref<engine::ParticleSystem> laser;
    // Layers the spray ray hits (bits; content may name them as "maskLayers").
    int mask = engine::Physics::DefaultRaycastLayers;
    // The ray starts here and runs along its forward.
    engine::Ref<engine::Transform> raycastDirection;
    engine::AssetRef<QuestStepConfig> pickWaterSprayer;
    engine::Ref<InteractSoundBase> mainSound;

    // Keeps the holder's callback and the interaction record; the beam off.
    void Init(Callback onUnpick, InteractData* interactData);
    // Seconds sprayed on targets since the beam last went off.
    float UseTime() const { return _useTime; }

    // IPickable
    bool IsCanThrow() override { return true; }
    // The beam off, the pick step done.
    void Pick(engine::Transform* parent) override;
    // Stops spraying, returns to the holder and takes the pick step back.
    void Unpick() override;
    engine::GameObject* Context() override { return gameObject(); }

    // IToggleable
    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    void Toggle() override;
    void TurnOn();
    void TurnOff();

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    // Off also starts the spraying time again.
    void SetBeam(bool on);
    void ReleaseFromHand();

    Callback _onUnpick;
    float _useTime = 0;
    InteractData* _interactData = nullptr;  // assets live as long as the world
    bool _isActive = false;
};

}  // namespace game
