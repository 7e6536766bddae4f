// A bare player for the helper tests: the facade and its interaction with a record of its own,
// and a carryable item that can be eaten and switched.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game::testing {

struct TestInteract : PlayerInteract {
    void UseRecord(game::InteractData* record) { _interactData = record; }
};

struct TestPlayer {
    std::unique_ptr<game::InteractData> record = std::make_unique<game::InteractData>();
    engine::GameObject* go = engine::GameObject::Create("Player");
    Player* player = go->AddComponent<Player>();
    TestInteract* interact = go->AddComponent<TestInteract>();

    TestPlayer() {
        interact->UseRecord(record.get());
        player->SetInteract(interact);
    }
    // Into the hands without the pick animation.
    void Carry(IPickable* item) { record->SetCarryingItem(item, true); }
    void Act() { interact->onControlAction.Invoke(); }
};

// A carryable item that is neither eaten nor switched.
struct PlainItem : engine::Behaviour, IPickable {
    engine::Event<> picked;
    engine::Event<> unpicked;

    engine::GameObject* Context() override { return gameObject(); }
    void Interact(game::InteractData*) override {}
    bool CanInteract(game::InteractData*) override { return true; }
    void Highlight(bool) override {}
    game::CarryType CarryType() override { return game::CarryType::RightHandLoose; }
    std::string ItemId() override { return name(); }
    bool IsInHand() override { return false; }
    void SetIsInHand(bool) override {}
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform*) override {}
    void Unpick() override {}
    void Throw(engine::Transform*) override {}
    void Drop() override {}
    engine::Event<>* PickedEvent() override { return &picked; }
    engine::Event<>* UnpickedEvent() override { return &unpicked; }
};

// A carryable item that is also eaten and switched.
struct FakeItem : PlainItem, IEatable, IToggleable {
    bool canEat = false;
    bool isActive = false;

    bool CanEat() override { return canEat; }
    void Eat(game::InteractData*, Callback) override {}
    game::EatType EatType() override { return game::EatType::Eat; }
    bool IsItemForEating() override { return true; }

    bool IsActive() override { return isActive; }
    void SetIsActive(bool value) override { isActive = value; }
    void Toggle() override { isActive = !isActive; }
};

}  // namespace game::testing
