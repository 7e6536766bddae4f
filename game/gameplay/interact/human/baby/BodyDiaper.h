// The diaper on the baby's body: clean or dirty, in the small or big cut its shirt asks for,
// and the preview of a new one. Tapped during a change on the table, it comes off.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace engine {
class GameObject;
}

namespace game {

class BabyDiaperChangeController;
class SkinConfig;

class BodyDiaper : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::GameObject> CleanDiaperSkinMesh;
    engine::Ref<engine::GameObject> DirtyDiaperSkinMesh;
    engine::Ref<engine::GameObject> CleanDiaperSmallSkinMesh;
    engine::Ref<engine::GameObject> DirtyDiaperSmallSkinMesh;
    engine::Ref<engine::GameObject> CleanDiaperBigSkinMesh;
    engine::Ref<engine::GameObject> DirtyDiaperBigSkinMesh;
    engine::Ref<engine::GameObject> smallDiaperPreview;
    engine::Ref<engine::GameObject> bigDiaperPreview;
    engine::Ref<BabyDiaperChangeController> diaperChangeController;
    engine::Ref<engine::Outline> highlight;

    void HandleSkinChange(SkinConfig* skin);
    // The cut of the worn shirt's look; unchanged without one.
    void AdaptDiaperSize();
    void ToggleDiaperSkinMesh(bool isShow, bool isClean);
    void TogglePreview(bool showing);

    // IInteractable
    // Takes the diaper off only while a change waits for it on the table.
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
