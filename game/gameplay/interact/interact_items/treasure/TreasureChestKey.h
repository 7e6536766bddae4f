// A chest key lying in the house or garden. It shows until it is found: picking it up adds a
// key of its kind to the saved key count, records it as found (so it never comes back) and
// says so in a notice. Each key found also counts toward the chest room's three keys.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/data/ChestType.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class TreasureChestKey : public LMBehaviour, public IInteractable {
public:
    static constexpr const char* kFoundMessage = "You found a key! Use it to open treasure chest.";

    std::string keyId;
    ChestType chestType = ChestType::Gold;
    engine::Ref<engine::Outline> highlight;
    // Raised when it is found, before it goes.
    engine::Slot<> onFound;

    bool IsFound() const;
    // Shown exactly while it is not found yet.
    void UpdateVisual();

    bool CanInteract(InteractData*) override { return true; }
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void OnEnable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
