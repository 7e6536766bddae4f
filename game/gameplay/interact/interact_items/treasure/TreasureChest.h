// A treasure chest in the house or garden. Using it with a key of its kind in the saved key
// count spends that key and opens it; an opened chest is recorded in the saved treasure record
// and is gone for good. Without a key a notice says one is needed.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/data/ChestType.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class TreasureChest : public LMBehaviour, public IInteractable {
public:
    static constexpr const char* kNeedKeyMessage = "You need a key to open this treasure chest.";

    std::string chestId;
    ChestType chestType = ChestType::Gold;
    engine::Ref<engine::Outline> highlight;
    // Raised when it opens, before it goes (a quest step, a reward, an effect outside it).
    engine::Slot<> onOpened;

    bool IsOpened() const;

    bool CanInteract(InteractData*) override { return true; }
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // Hidden when it is recorded as opened.
    void OnEnable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
