// A place for the baby (cradle, changing table, bathtub, high chair, swing, cabinet, seesaw
// seats): it takes the carried baby out of the player's arms, gives it the place's posture,
// marks its quest step and remembers itself as the baby's saved place. At the start of a game
// the place matching the saved place creates the baby in it.
//
// A saved place outside the known ones, and the cabinet (whose get-in needs a tap to open the
// wardrobe), start the baby in the cradle.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/human/baby/BabyPosture.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class Baby;
class QuestStepConfig;

class BabyPlace : public LMBehaviour, public IBabyPlacing {
public:
    static constexpr float kPlaceTime = 0.2f;

    BabyPlaceType placeType = BabyPlaceType::Cradle;
    engine::Ref<engine::Transform> placeTrans;
    engine::Ref<engine::Outline> highlight;
    engine::Ref<engine::Collider> interactCollider;
    engine::AssetRef<QuestStepConfig> placeBabyQuestStep;
    BabyPosture posture = BabyPosture::Lying;
    bool storeBabyPlace = true;
    bool supportChangeClothes = true;
    engine::Ref<engine::Transform> OutPos;
    engine::Ref<Baby> babyPrefab;
    engine::Slot<> onBabyIn;
    engine::Slot<> onBabyOut;

    // The place a saved value starts the baby in.
    static BabyPlaceType StartPlace(int saved);

    bool SupportChangeClothes() const { return supportChangeClothes; }
    Baby* BabyInside() const { return _currentBaby.get(); }

    // IBabyPlacing
    bool IsBabyInside() override { return _isBabyInside; }
    void SetIsBabyInside(bool value) override { _isBabyInside = value; }

    // IInteractable
    // Puts the carried baby in.
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override {
        return CheckInteractable(interactData);
    }
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    virtual void OnBabyGetIn();
    virtual void OnBabyGetOut();
    // A baby in hand and none inside.
    virtual bool CheckInteractable(InteractData* interactData);
    // Empties the place when a baby is inside.
    void ClearBabyInside();

    void Start() override;
    void Reflect(engine::Fields& f) override;

protected:
    engine::Ref<Baby> _currentBaby;

private:
    bool _isBabyInside = false;
};

}  // namespace game
