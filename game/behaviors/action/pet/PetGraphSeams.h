// What the pet nodes of the behaviour graphs ask of the pets and their corners. The pets, their
// beds and bowls implement these; the pet manager serves the corner records through
// Provider<IPetCorners>.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/config/pet/PetType.h"
#include "game/gameplay/misc/WanderingPoints.h"
#include "game/utils/LMNavMeshAgent.h"

namespace game {

// A pet of a kind.
class IGraphPet {
public:
    virtual ~IGraphPet() = default;
    virtual PetType Type() const = 0;
};

// The pet-house pet's needs.
class IGraphHousePet {
public:
    virtual ~IGraphHousePet() = default;
    virtual bool IsHungry() const = 0;
    virtual bool NeedToilet() const = 0;
    virtual bool IsAnsweringNatureCall() const = 0;
    virtual void AnswerNatureCall() = 0;
    virtual void GoToEat() = 0;
    virtual LMNavMeshAgent* PetAgent() const = 0;
};

class IGraphPetBed {
public:
    virtual ~IGraphPetBed() = default;
    virtual bool IsClean() const = 0;
    virtual engine::Transform* LiePoint() const = 0;
    virtual engine::Transform* WaitPoint() const = 0;
};

class IGraphPetBowl {
public:
    virtual ~IGraphPetBowl() = default;
    virtual bool IsFilled() const = 0;
    virtual engine::Transform* StandPoint() const = 0;
};

// One pet's corner of the house: its bed, bowl and wandering points (each may be missing).
struct PetCornerRecord {
    engine::Ref<engine::Component> bed;
    engine::Ref<engine::Component> bowl;
    engine::Ref<WanderingPoints> wanderingPoints;
};

class IPetCorners {
public:
    virtual ~IPetCorners() = default;
    // Null when the house has no corner for the kind.
    virtual const PetCornerRecord* FindCorner(PetType type) const = 0;
};

}  // namespace game
