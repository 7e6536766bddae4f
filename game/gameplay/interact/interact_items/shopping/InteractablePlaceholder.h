// Where one bought item belongs. While it waits for its item it shows a preview instead; using
// it with a box that holds the item puts the item back in place (flying out of the box when the
// item can be loaded) and tells whoever waits for it.
#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class IndicatorTarget;
class ItemPreview;

class InteractablePlaceholder : public engine::Behaviour, public IInteractableLoadable {
public:
    engine::AssetRef<InteractableItemConfig> itemConfig;
    // The real item standing in the house.
    engine::Ref<IInteractable> target;
    engine::Ref<ItemPreview> preview;
    engine::Ref<engine::Outline> highlight;
    engine::Ref<IndicatorTarget> indicator;

    // IInteractableLoadable
    InteractableItemConfig* TargetItemConfig() override { return itemConfig.get(); }
    // Shows the preview and keeps the callback for when the item is placed.
    void GetUnload(std::function<void(IInteractableLoadable*)> onGetLoad) override;
    void GetLoad() override { _onGetLoad = nullptr; }
    void GetFocus(QuestStepConfig* questStepConfig) override;
    void GetUnfocus() override;

    // IInteractable: usable only with a carried box that holds the item.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void EnableItem();
    void ShowPreview();
    bool CheckHasConfig() const { return static_cast<bool>(itemConfig); }
    bool CheckHasTarget() const { return static_cast<bool>(target); }
    bool Waiting() const { return static_cast<bool>(_onGetLoad); }

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    std::function<void(IInteractableLoadable*)> _onGetLoad;
};

}  // namespace game
