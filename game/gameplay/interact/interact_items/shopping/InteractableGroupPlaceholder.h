// Where a set of bought items belongs (a dining set, a row of cushions): like the single
// placeholder, but using it fills its points one after another, the loadable ones flying out of
// the box 0.2 s apart.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IndicatorTarget;
class ItemPreview;

class InteractableGroupPlaceholder : public engine::Behaviour, public IInteractableLoadable {
public:
    static constexpr float kUnloadInterval = 0.2f;

    struct ItemPointData {
        engine::Ref<engine::GameObject> target;
        // Authored beside the target; nothing reads it.
        engine::Ref<engine::Transform> root;

        void Reflect(engine::Fields& f);
    };

    engine::AssetRef<InteractableItemConfig> itemConfig;
    std::vector<ItemPointData> itemPointList;
    engine::Ref<ItemPreview> preview;
    engine::Ref<engine::Outline> highlight;
    engine::Ref<IndicatorTarget> indicator;

    // IInteractableLoadable
    InteractableItemConfig* TargetItemConfig() override { return itemConfig.get(); }
    void GetUnload(std::function<void(IInteractableLoadable*)> onGetLoad) override;
    void GetLoad() override { _onGetLoad = nullptr; }
    void GetFocus(QuestStepConfig* questStepConfig) override;
    void GetUnfocus() override;

    // IInteractable: usable only with a carried box that holds the item.
    bool CanInteract(InteractData* interactData) override;
    // Starts the unload of every point.
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void EnableItems();
    void ShowPreview();
    bool ValidateTargets() const;
    bool CheckHasConfig() const { return static_cast<bool>(itemConfig); }
    bool Waiting() const { return static_cast<bool>(_onGetLoad); }

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine UnloadItems(IInteractableContainer* box, engine::Ref<engine::Behaviour> boxRef);

    std::function<void(IInteractableLoadable*)> _onGetLoad;
};

}  // namespace game
