// Turns a product pulled off a plant into a loose one of the same size in the player's hand.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PlantHatchProduct;

class PlantHatchProductHelper : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> productPrefab;

    // The pulled product's object; nothing when the hand is no longer empty.
    void CollectPlantHatchProduct(engine::GameObject* pulled);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
