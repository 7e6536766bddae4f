// Hands the hub's start-waving notice (the player walked into a goodbye point) to a slot while
// enabled.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class WavingHelper : public LMBehaviour {
public:
    engine::Slot<> onStartWave;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void HandleStartWaving();

    engine::Ref<EventGlobalManager> _listened;
};

}  // namespace game
