/*
 * Places pets on their beds and shows or hides pets and corners by kind. Two maps share the kind
 * as their key, one for corners and one for pets, and either may lack an entry, so each is looked
 * up separately. Init comes first: it fills in the unset references that later lookups read and
 * hides everything, after which EnablePetGroup and EnablePet bring back single kinds.
 */
#include "game/gameplay/interact/pet/PetEnvironmentSetup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/pet/PetBed.h"
#include "game/gameplay/interact/interact_items/pet/PetBowl.h"
#include "game/gameplay/interact/pet/Pet.h"
#include "game/gameplay/misc/WanderingPoints.h"

namespace game {

void PetEnvironmentSetup::EnvData::Reflect(engine::Fields& f) {
    f("group", group)("bowl", bowl)("bed", bed)("wanderingPoints", wanderingPoints);
}

// A reference that is already set wins; only missing ones are searched for under the group.
// Without a group the corner stays as authored.
void PetEnvironmentSetup::FindCornerParts(EnvData& env) {
    if (!env.group) return;
    if (!env.bed) env.bed = env.group->GetComponentInChildren<PetBed>(true);
    if (!env.bowl) env.bowl = env.group->GetComponentInChildren<PetBowl>(true);
    if (!env.wanderingPoints)
        env.wanderingPoints = env.group->GetComponentInChildren<WanderingPoints>(true);
}

void PetEnvironmentSetup::Init() {
    // Beds must be found before the next loop, where LiePointOf reads them.
    for (auto& [type, env] : petEnvMap)
        FindCornerParts(env);
    for (const auto& [type, env] : petEnvMap) {
        Pet* pet = nullptr;
        if (TryGetPet(type, pet)) {
            SetPetOnPoint(pet, LiePointOf(type));
            // A pet that stands outside its group would roam the house before it is owned.
            TogglePetEnabled(pet, false);
        }
        // Runs for a kind without a pet too, so its empty corner is hidden as well.
        DisablePetGroup(env);
    }
}

void PetEnvironmentSetup::EnablePetGroup(PetType petType, bool isNew) {
    // A missing corner does not end the call: the kind's pet is still shown or hidden below.
    if (const EnvData* env = petEnvMap.Find(petType); env && env->group)
        env->group->SetActive(true);
    Pet* pet = nullptr;
    if (!TryGetPet(petType, pet)) return;
    if (isNew) {
        TogglePetEnabled(pet, false);
    } else {
        EnablePet(petType);
    }
}

void PetEnvironmentSetup::EnablePet(PetType petType) {
    Pet* pet = nullptr;
    if (!TryGetPet(petType, pet)) return;
    TogglePetEnabled(pet, true);
    SetPetOnPoint(pet, LiePointOf(petType));
}

bool PetEnvironmentSetup::TryGetPet(PetType petType, Pet*& pet) const {
    const engine::Ref<Pet>* found = petMap.Find(petType);
    // An entry whose reference is empty counts as no pet, and the caller's pointer is written only
    // on success.
    if (!found || !*found) return false;
    pet = found->get();
    return true;
}

bool PetEnvironmentSetup::TryGetPetEnvData(PetType petType, EnvData& envData) const {
    return petEnvMap.TryGetValue(petType, envData);
}

engine::Transform* PetEnvironmentSetup::LiePointOf(PetType petType) const {
    const EnvData* env = petEnvMap.Find(petType);
    // Null means there is no bed to lie on; SetPetOnPoint then leaves the pet where it stands.
    return env && env->bed ? env->bed->LiePoint() : nullptr;
}

void PetEnvironmentSetup::SetPetOnPoint(Pet* pet, engine::Transform* point) {
    if (!pet || !point) return;
    pet->PlaceAt(point->position(), point->rotation());
}

void PetEnvironmentSetup::TogglePetEnabled(Pet* pet, bool enabled) {
    if (pet) pet->gameObject()->SetActive(enabled);
}

void PetEnvironmentSetup::DisablePetGroup(const EnvData& envData) {
    if (envData.group) envData.group->SetActive(false);
}

void PetEnvironmentSetup::Reflect(engine::Fields& f) {
    f("PetPackagePoint", petPackagePoint)("petEnvMap", petEnvMap)("petMap", petMap);
}

LUMORA_REGISTER_COMPONENT(game::PetEnvironmentSetup);

}  // namespace game
