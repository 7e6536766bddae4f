// A new diaper: in hand while the change waits for it, looking at the baby previews it on the
// baby; used on the baby, it is put on and the diaper goes home.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class Baby;
class QuestStepConfig;

class NewDiaper : public BasePickableItem {
public:
    engine::Ref<AutoComeBackRoot> autoComeBackRoot;
    engine::AssetRef<QuestStepConfig> pickNewDiaperQuestStep;
    engine::AssetRef<QuestStepConfig> wearNewDiaperQuestStep;

    bool Previewing() const { return _previewFlag; }

    bool IsCanThrow() override { return true; }
    void Interact(InteractData* interactData) override;
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    engine::GameObject* Context() override { return gameObject(); }

    void OnHandInteract(ICanChangeDiaper* changeDiaperContext, InteractData* interactData);

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    Baby* FocusedBabyWaiting();

    InteractData* _interactData = nullptr;  // assets live as long as the world
    engine::Ref<Baby> _cachedBaby;
    bool _previewFlag = false;
};

}  // namespace game
