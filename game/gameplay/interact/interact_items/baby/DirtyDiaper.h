// The dirty diaper taken off the baby: carried to the trash bin and thrown away there. Only the
// bin's removal counts as thrown away; putting it down anywhere else does not.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace engine {
class GameObject;
}

namespace game {

class QuestStepConfig;

class DirtyDiaper : public BasePickableItem, public IRemovable {
public:
    engine::AssetRef<QuestStepConfig> throwDirtyDiaper;
    engine::Ref<engine::GameObject> trail;

    bool IsCanThrow() override { return true; }
    void Interact(InteractData* interactData) override;
    void Throw(engine::Transform* forwardTrans) override;
    engine::GameObject* Context() override { return gameObject(); }

    // IRemovable
    void OnStartRemoved() override;
    // Thrown away: the step is done and the diaper is gone.
    void GetRemoved() override;

    void Reflect(engine::Fields& f) override;

private:
    void ShowTrail(bool show);
};

}  // namespace game
