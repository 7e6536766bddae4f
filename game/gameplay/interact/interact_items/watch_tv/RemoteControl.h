// The television's remote control: carried to the set to choose a channel. Taking it up is a
// step of both watch-TV quests; putting it down takes both back.
#pragma once

#include "engine/core/Asset.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class RemoteControl : public BasePickableItem, public IMicrowaveCookable {
public:
    engine::AssetRef<QuestStepConfig> pickRemoteFatherStep;
    engine::AssetRef<QuestStepConfig> pickRemoteSisterStep;

    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    // Shared by IPickable and IMicrowaveCookable.
    engine::Event<>* PickedEvent() override { return BasePickableItem::PickedEvent(); }
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
