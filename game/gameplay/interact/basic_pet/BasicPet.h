// The pet-house pet: a character under its behaviour graph that gets hungry and eats at its
// bowl (PetEatingController), relieves itself after meals (PetToiletController) and can be
// petted by the player while it is fed, not already petted and her hands are empty. Only a dog
// has a place in the house (the house manager's dog wandering points and bowl).
#pragma once

#include "engine/animation/ClipCue.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"
#include "game/config/pet/PetType.h"
#include "game/gameplay/animation/PetAnimation.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/human/BaseNPC.h"
#include "game/gameplay/player/movement/VCamLocation.h"

namespace game {

class Player;
class PetEatingController;
class PetToiletController;

class BasicPet : public BaseNPC, public IInteractable, public IGraphHousePet {
public:
    static constexpr float kCameraMoveTime = 0.35f;
    static constexpr float kTurnTime = 0.2f;
    static constexpr float kPettingSeconds = 2.0f;

    PetType petType = PetType::Dog;
    engine::Ref<PetAnimation> petAnimation;
    engine::Ref<engine::Outline> highlight;
    // The player's camera anchor while petting.
    VCamLocation vCamLocation = VCamLocation::PettingDog;
    // Where the pet stands while petted, in the player's local space.
    engine::Vector3 standOffset{0, 0, 0.8f};
    engine::ClipCue playerPettingAnim;
    engine::ClipCue beingPetAnim;
    engine::Slot<> onPet;

    PetEatingController* EatingController() const { return _eatingController.get(); }
    PetToiletController* ToiletController() const { return _toiletController.get(); }
    bool IsPetting() const { return _isPetting; }

    CharacterAnimationBase* NpcAnimation() override { return petAnimation.get(); }
    // Its place in the house: a dog gets the dog's wandering points and bowl; any other kind
    // gets none, with an error, and never gets hungry.
    void Init() override;

    // IInteractable: petting, while not petted, not hungry and with empty hands.
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // IGraphHousePet
    bool IsHungry() const override;
    bool NeedToilet() const override;
    bool IsAnsweringNatureCall() const override;
    void AnswerNatureCall() override;
    void GoToEat() override;
    LMNavMeshAgent* PetAgent() const override { return LMAgent(); }

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Petting(engine::Ref<Player> player);

    engine::Ref<PetEatingController> _eatingController;
    engine::Ref<PetToiletController> _toiletController;
    bool _isPetting = false;
};

}  // namespace game
