// The bedtime book: carried to the reading chair, where it opens in the player's hands while she
// reads. Putting it down closes it and ends her hold pose. Whether it can be thrown is switched
// by the chair and by authored events.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class BedtimeBook : public BasePickableItem {
public:
    engine::AssetRef<QuestStepConfig> pickBookStep;
    engine::Ref<engine::GameObject> openVisual;
    engine::Ref<engine::GameObject> closeVisual;

    bool IsOpen() const { return _isOpen; }
    bool IsCanThrow() override { return _canThrow; }
    void SetCanThrow(bool value) { _canThrow = value; }

    // Only when closed: open, the player holds it up to read.
    void Open(InteractData* interactData);
    // Only when open: closed, the player's hold pose ends.
    void Close(InteractData* interactData);

    // Picks it up and remembers the interaction, for the close when it is put down.
    void Interact(InteractData* interactData) override;
    void Pick(engine::Transform* parent) override;
    void Unpick() override;

    void Reflect(engine::Fields& f) override;

private:
    void ShowOpen(bool open);

    InteractData* _interactData = nullptr;  // assets live as long as the world
    bool _isOpen = false;
    bool _canThrow = true;
};

}  // namespace game
