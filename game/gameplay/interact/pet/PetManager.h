// The scene's owned pets: which kinds the household keeps (the authored starting set plus the
// saved purchases), their corners, the pet-quest channel and the controllers of the pet quests
// and of buying pets. It serves the corners to the pets' graphs.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"
#include "game/config/pet/PetQuestType.h"
#include "game/config/pet/PetType.h"

namespace game {

class CleanPetBedController;
class FeedPetController;
class PetEnvironmentSetup;
class PetShoppingController;
class StartPetQuestEvent;

class PetManager : public engine::Behaviour, public IPetCorners {
public:
    engine::Ref<PetEnvironmentSetup> envSetup;
    engine::Ref<game::FeedPetController> feedPetController;
    engine::Ref<game::CleanPetBedController> cleanPetBedController;
    engine::Ref<game::PetShoppingController> petShoppingController;
    engine::AssetRef<StartPetQuestEvent> startPetQuestEvent;
    // The kinds owned at the start of every run; saved purchases are added to them.
    std::vector<PetType> testOwnedPetTypes;

    // The scene's manager, else null.
    static PetManager* Instance();

    PetEnvironmentSetup* EnvSetup() const { return envSetup.get(); }
    game::FeedPetController* FeedPetController() const { return feedPetController.get(); }
    game::CleanPetBedController* CleanPetBedController() const {
        return cleanPetBedController.get();
    }
    game::PetShoppingController* PetShoppingController() const {
        return petShoppingController.get();
    }
    const std::vector<PetType>& OwnedPetTypes() const { return _ownedPetTypes; }

    // Each owned kind's corner shown with its pet on the bed.
    void EnableOwnedPets();
    bool CheckPetTypeOwned(PetType petType) const;
    // Owned from now on, and recorded in the saved inventory (stored at the next save point).
    void ClaimPet(PetType petType);
    void StartPetQuest(PetType petType, PetQuestType questType);

    // IPetCorners
    const PetCornerRecord* FindCorner(PetType petType) const override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void ReadOwnedPets();
    void BuildCorners();

    std::vector<PetType> _ownedPetTypes;
    std::vector<std::pair<PetType, PetCornerRecord>> _corners;
};

}  // namespace game
