// Hands the picked and put-down events of a kind of item (every item sharing the configuration)
// to slots while enabled.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"

namespace game {

class PickableItemConfig;

class PickItemListener : public engine::Behaviour {
public:
    engine::AssetRef<PickableItemConfig> pickableItemConfig;
    engine::Slot<> onPicked;
    engine::Slot<> unUnpicked;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void HandlePicked();
    void HandleUnpicked();

    // The configuration listened to, in case the field changes while enabled.
    engine::AssetRef<PickableItemConfig> _listened;
};

}  // namespace game
