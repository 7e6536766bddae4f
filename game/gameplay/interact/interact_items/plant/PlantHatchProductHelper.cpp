/*
 * Swaps a product pulled off a plant for an item in the player's hands. CollectPlantHatchProduct
 * takes the pulled object, spawns a pooled copy of productPrefab, gives it the same size and makes
 * the player hold it. It does nothing unless there is a player with empty hands.
 */
#include "game/gameplay/interact/interact_items/plant/PlantHatchProductHelper.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/plant/PlantHatchProduct.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

void PlantHatchProductHelper::CollectPlantHatchProduct(engine::GameObject* pulled) {
    Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    InteractData* data = interact ? interact->InteractData() : nullptr;
    // Checked before spawning, so a refused pull leaves no stray copy in the world.
    if (!data || !data->IsNotCarryingItem() || !productPrefab) return;
    auto* hatchable = pulled ? pulled->GetComponent<IHatchable>() : nullptr;
    engine::GameObject* copy = engine::ObjectPool::Get().Spawn(productPrefab.get(), {0, 100, 0},
                                                               engine::QuaternionMath::identity());
    auto* product = copy ? copy->GetComponent<PlantHatchProduct>() : nullptr;
    if (!product) return;
    // Captures nothing, so the product can return to its pool even after this helper is gone.
    product->Init([](PlantHatchProduct* p) { engine::ObjectPool::Get().Despawn(p->gameObject()); });
    // The size carries over because it sets the price; a pulled object that is not hatchable
    // counts as size 1.
    product->SetSize(hatchable ? hatchable->SizeModifier() : 1);
    interact->ForceHoldItem(product, true);
}

void PlantHatchProductHelper::Reflect(engine::Fields& f) {
    f("productPrefab", productPrefab);
}

LUMORA_REGISTER_COMPONENT(PlantHatchProductHelper);
LUMORA_REGISTER_OPERATION(PlantHatchProductHelper, CollectPlantHatchProduct);

}  // namespace game
