// The loaf on the fridge's shelf: each use hands the player a fresh slice of raw bread, putting
// down a throwable item she held. A delivery can unload a loaf into its place.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/kitchen/RawBread.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

// IInteractableLoadableItem brings IInteractable.
class Loaf : public engine::Behaviour, public IInteractableLoadableItem {
public:
    // A slice is made this high above the origin, out of sight until the pick animation
    // takes it into the hand.
    static constexpr float kSpawnHeight = 100;

    engine::Ref<engine::Outline> highlightEffect;
    engine::Ref<RawBread> rawBreadPrefab;
    engine::Ref<engine::Transform> loadParent;
    engine::AssetRef<QuestStepConfig> getRawBread;

    bool IsLoading() const { return _isLoading; }

    // IInteractable: empty hands or a throwable item, and not while it is being unloaded.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // IInteractableLoadableItem
    void HandleStartLoad() override { _isLoading = true; }
    void HandleEndLoad() override { _isLoading = false; }
    engine::Transform* GetLoadParent() override { return loadParent.get(); }

    void Reflect(engine::Fields& f) override;

private:
    bool _isLoading = false;
};

}  // namespace game
