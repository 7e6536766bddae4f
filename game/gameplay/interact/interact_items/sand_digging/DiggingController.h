// The sand pit. The dig input, while the sand shovel is carried, spends one energy point and
// carves a hole where the screen centre's ray meets the sand; without energy it opens the energy
// popup. Coins, energy refills and toys lie buried at fixed digging points; once all are
// collected the pit is refilled and a new set is laid out on the next visit.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionReference.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class InteractData;
class LMDigger;
class SandDiggingConfig;
class SandTerrain;
class VoidEvent;

class DiggingController : public LMBehaviour {
public:
    static constexpr float kRayLength = 100;

    int layerMask = -1;
    engine::Ref<LMDigger> digger;
    engine::Ref<SandTerrain> terrain;
    engine::AssetRef<InteractData> interactData;
    std::vector<engine::Ref<engine::Transform>> diggingPoints;
    engine::AssetRef<engine::InputActionReference> digInput;
    engine::AssetRef<VoidEvent> digEvent;

    SandDiggingConfig* DigConfig() const;

    void Init();
    void Dig();
    void OnDigComplete();
    void ResetDig();
    void CreateNewDiggableData();
    void SpawnDiggableObjects();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void OnDigInput(const engine::InputAction::CallbackContext&);
};

}  // namespace game
