/*
 * Holds which pet kinds are owned and answers lookups about them and their corners. Awake
 * publishes the instance, lets the environment prepare itself and copies its corners into records;
 * Start then reads the owned kinds and shows their pets, which works only after Init has hidden
 * everything. Later purchases enter through ClaimPet, and quests reach the pets through
 * StartPetQuest.
 */
#include "game/gameplay/interact/pet/PetManager.h"

#include <algorithm>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/behaviors/event/StartPetQuestEvent.h"
#include "game/data/Provider.h"
#include "game/gameplay/interact/interact_items/pet/PetBed.h"
#include "game/gameplay/interact/interact_items/pet/PetBowl.h"
#include "game/gameplay/interact/pet/CleanPetBedController.h"
#include "game/gameplay/interact/pet/FeedPetController.h"
#include "game/gameplay/interact/pet/PetEnvironmentSetup.h"
#include "game/gameplay/interact/pet/PetShoppingController.h"
#include "game/gameplay/misc/WanderingPoints.h"
#include "game/utilities/SingletonState.h"

namespace game {

namespace {

IPetCorners* FindCorners() {
    return PetManager::Instance();
}

// Installed during static initialisation, before a manager exists, so it hands over a function
// that looks up the instance when called.
[[maybe_unused]] const bool cornersInstalled = Provider<IPetCorners>::Install(&FindCorners);

// Points into the game manager's own data, so what ClaimPet appends is part of the next save. Null
// when there is no game manager.
InventoryData* SavedInventory() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.user.inventoryData : nullptr;
}

}  // namespace

PetManager* PetManager::Instance() {
    auto* slot = detail::FindSlotOf<PetManager>();
    return slot ? slot->instance.get() : nullptr;
}

void PetManager::Awake() {
    if (auto* slot = detail::SlotOf<PetManager>()) slot->instance = this;
    // Init must precede BuildCorners, which copies the bed, bowl and wandering points that Init
    // may have just found.
    if (PetEnvironmentSetup* env = EnvSetup()) env->Init();
    BuildCorners();
}

void PetManager::Start() {
    ReadOwnedPets();
    EnableOwnedPets();
}

void PetManager::OnDestroy() {
    auto* slot = detail::FindSlotOf<PetManager>();
    // Clears the slot only if it still holds this object; a manager that awoke later and took the
    // slot keeps it.
    if (slot && slot->instance.get() == this) slot->instance = nullptr;
}

void PetManager::ReadOwnedPets() {
    _ownedPetTypes.clear();
    // Drops None and repeats, so a kind that is both in the starting set and in the save is listed
    // once.
    auto add = [this](PetType type) {
        if (type != PetType::None && !CheckPetTypeOwned(type)) _ownedPetTypes.push_back(type);
    };
    for (PetType type : testOwnedPetTypes)
        add(type);
    if (const InventoryData* saved = SavedInventory()) {
        for (const std::string& name : saved->ownedPets) {
            // Saved kinds are stored by name. An unknown name is passed over for this run but
            // stays in the save.
            if (auto type = engine::TryParse<PetType>(name)) {
                add(*type);
            } else {
                engine::Log::Warning("PetManager: the saved pet '" + name +
                                     "' is of no known kind; skipped");
            }
        }
    }
}

void PetManager::BuildCorners() {
    _corners.clear();
    PetEnvironmentSetup* env = EnvSetup();
    if (!env) return;
    for (const auto& [type, data] : env->petEnvMap) {
        PetCornerRecord record;
        record.bed = data.bed.get();
        record.bowl = data.bowl.get();
        record.wanderingPoints = data.wanderingPoints;
        _corners.emplace_back(type, record);
    }
}

// Answers for kinds that are not owned too. The pointer leads into _corners and holds until
// BuildCorners clears it.
const PetCornerRecord* PetManager::FindCorner(PetType petType) const {
    for (const auto& [type, record] : _corners)
        if (type == petType) return &record;
    return nullptr;
}

void PetManager::EnableOwnedPets() {
    PetEnvironmentSetup* env = EnvSetup();
    if (!env) return;
    // False marks the pet as not new, so it is shown itself and not just its corner.
    for (PetType type : _ownedPetTypes)
        env->EnablePetGroup(type, false);
}

bool PetManager::CheckPetTypeOwned(PetType petType) const {
    return std::find(_ownedPetTypes.begin(), _ownedPetTypes.end(), petType) != _ownedPetTypes.end();
}

void PetManager::ClaimPet(PetType petType) {
    if (petType == PetType::None) return;
    // The run's list and the save are checked for repeats separately: a kind from the starting set
    // may be missing from the save and is still recorded there. Without a save, the claim lives
    // only in this manager's list.
    if (!CheckPetTypeOwned(petType)) _ownedPetTypes.push_back(petType);
    InventoryData* saved = SavedInventory();
    if (!saved) return;
    const std::string name(engine::NameOf(petType));
    if (std::find(saved->ownedPets.begin(), saved->ownedPets.end(), name) == saved->ownedPets.end())
        saved->ownedPets.push_back(name);
}

void PetManager::StartPetQuest(PetType petType, PetQuestType questType) {
    if (startPetQuestEvent) startPetQuestEvent->SendEventMessage(petType, questType);
}

void PetManager::Reflect(engine::Fields& f) {
    f("EnvSetup", envSetup)("FeedPetController", feedPetController)(
        "CleanPetBedController", cleanPetBedController)("PetShoppingController",
                                                        petShoppingController);
    f("startPetQuestEvent", startPetQuestEvent)("testOwnedPetTypes", testOwnedPetTypes);
}

LUMORA_REGISTER_COMPONENT(game::PetManager);

}  // namespace game
