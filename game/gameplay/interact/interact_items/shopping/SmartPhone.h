// The phone the shop is ordered from: picking it up opens the online shop, and closing the shop
// puts the phone back at its home point. Held in the hand, the phone button opens the shop again
// (and closing that leaves the phone in the hand).
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class AutoComeBackRoot;
class QuestStepConfig;

class SmartPhone : public BasePickableItem {
public:
    engine::Ref<AutoComeBackRoot> autoComeBackRoot;
    engine::AssetRef<QuestStepConfig> pickUpPhoneStep;

    bool IsCanThrow() override { return true; }
    // The base pick, the phone step, then the shop with HandleCloseShop as its close action.
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    // At the end of the frame the hands are emptied and the phone goes home.
    void HandleCloseShop();

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine PutDown();
};

}  // namespace game
