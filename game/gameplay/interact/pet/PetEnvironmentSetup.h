// Where the owned pets live: per kind its corner (the group with its bed, bowl and wandering
// points) and its pet, and the point where bought pets are delivered.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/config/pet/PetType.h"
#include "game/data/SerializedDictionary.h"

namespace game {

class Pet;
class PetBed;
class PetBowl;
class WanderingPoints;

class PetEnvironmentSetup : public engine::Behaviour {
public:
    struct EnvData {
        engine::Ref<engine::GameObject> group;
        engine::Ref<PetBowl> bowl;
        engine::Ref<PetBed> bed;
        engine::Ref<game::WanderingPoints> wanderingPoints;

        void Reflect(engine::Fields& f);
    };

    engine::Ref<engine::Transform> petPackagePoint;
    SerializedDictionary<PetType, EnvData> petEnvMap;
    SerializedDictionary<PetType, engine::Ref<Pet>> petMap;

    engine::Transform* PetPackagePoint() const { return petPackagePoint.get(); }

    // Every pet onto its bed and hidden; every corner hidden. A corner's bed, bowl or wandering
    // points left unset are taken from its group (a corner placed from its template).
    void Init();
    // The kind's corner shown with its pet on the bed; a new pet stays hidden (it waits in its
    // box).
    void EnablePetGroup(PetType petType, bool isNew);
    // The pet shown, lying on its bed.
    void EnablePet(PetType petType);
    bool TryGetPet(PetType petType, Pet*& pet) const;
    bool TryGetPetEnvData(PetType petType, EnvData& envData) const;
    void SetPetOnPoint(Pet* pet, engine::Transform* point);
    void TogglePetEnabled(Pet* pet, bool enabled);
    void DisablePetGroup(const EnvData& envData);

    void Reflect(engine::Fields& f) override;

private:
    static void FindCornerParts(EnvData& env);
    engine::Transform* LiePointOf(PetType petType) const;
};

}  // namespace game
