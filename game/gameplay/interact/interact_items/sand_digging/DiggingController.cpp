/*
 * Runs the sand pit from the saved digging data. Start prepares the terrain through a dig that
 * removes nothing, lays out a new set of finds if the saved map is empty, and spawns what the map
 * holds. Each dig input then passes checks for the carried item, energy and sand under the ray
 * before the digger gets a hole to carve. The digger's completion callback puts the terrain on the
 * sand layer, which the ray check relies on.
 */
#include "game/gameplay/interact/interact_items/sand_digging/DiggingController.h"

#include <algorithm>
#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rendering/Camera.h"
#include "game/AnalyticManager.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/Layer.h"
#include "game/config/sand_digging/SandDiggingConfig.h"
#include "game/events/listeners/VoidEventListener.h"
#include "game/events/so/VoidEvent.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/sand_digging/DiggableObject.h"
#include "game/gameplay/interact/interact_items/sand_digging/LMDigger.h"
#include "game/gameplay/interact/interact_items/sand_digging/SandDigger.h"
#include "game/gameplay/interact/interact_items/sand_digging/SandTerrain.h"
#include "game/gameplay/player/LayerManager.h"
#include "game/gameplay/player/Player.h"
#include "game/ui/popups/PopupNotification.h"
#include "game/ui/popups/energy/PopupEnergyCooldown.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

SandDiggingData* Digging() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.sandDiggingData : nullptr;
}

// A random free point, taken off the list; -1 when none is left.
int TakeFreePoint(std::vector<int>& free) {
    // Points are removed as they are drawn, so one layout does not use the same point twice. The
    // caller must handle -1 when there are more finds than points.
    if (free.empty()) return -1;
    const int at = engine::Random::Range(0, static_cast<int>(free.size()));
    const int point = free[static_cast<std::size_t>(at)];
    free.erase(free.begin() + at);
    return point;
}

}  // namespace

void SandDigger::Pick(engine::Transform* parent) {
    // Energy is brought up to date before the base class handles the pick.
    if (SandDiggingData* digging = Digging()) digging->UpdateEnergy();
    BasePickableItem::Pick(parent);
}

LUMORA_REGISTER_COMPONENT(SandDigger);

SandDiggingConfig* DiggingController::DigConfig() const {
    const GameConfig* config =
        ConfigManager::HasInstance() ? ConfigManager::Instance()->gameCfg.get() : nullptr;
    return config ? config->sandDiggingConfig.get() : nullptr;
}

void DiggingController::Start() {
    Init();
}

void DiggingController::Init() {
    if (terrain) {
        terrain->drawTreesAndFoliage = false;
        // One pass of nothing over the whole pit: the kit builds its meshes, then the layer.
        const engine::Vector3 size = terrain->size;
        // The terrain's position is a corner, not its middle, so half the extent is added on x and
        // z.
        const engine::Vector3 center =
            terrain->transform()->position() + engine::Vector3(size.x / 2, 0, size.z / 2);
        // Half the diagonal reaches the corners, and 1 is added as a margin. A 4 by 4 pit gives
        // about 2.83 + 1 = 3.83.
        const float radius = std::sqrt(size.x * size.x + size.z * size.z) / 2 + 1;
        engine::Ref<DiggingController> self(this);
        // With opacity 0, Carve returns at once and Persist stores nothing, but the completion
        // still runs after the single pass. That is how the terrain gets its sand layer before the
        // first real dig.
        if (digger)
            digger->Dig(
                center, radius,
                [self] {
                    if (self) self->OnDigComplete();
                },
                0, 1);
    }
    SandDiggingData* digging = Digging();
    // A new set is made only when the map is empty. A partly collected pit keeps its remaining
    // finds at their saved points.
    if (digging && digging->indexDiggableObjectMap.empty()) CreateNewDiggableData();
    SpawnDiggableObjects();
}

void DiggingController::OnEnable() {
    engine::InputAction* action = digInput ? digInput->action() : nullptr;
    if (!action) return;
    action->performed.Add(this, &DiggingController::OnDigInput);
    if (!action->enabled()) action->Enable();
}

void DiggingController::OnDisable() {
    // Removes the handler added in OnEnable, so a disabled pit no longer reacts to the input.
    if (engine::InputAction* action = digInput ? digInput->action() : nullptr)
        action->performed.Remove(this, &DiggingController::OnDigInput);
    SandDiggingData* digging = Digging();
    // An empty map here means that nothing is left to find, so the holes are wiped now. The new
    // set is not made here but by the next Init.
    if (digging && digging->indexDiggableObjectMap.empty() && digger) digger->ResetDig();
}

void DiggingController::OnDigInput(const engine::InputAction::CallbackContext&) {
    Dig();
}

void DiggingController::Dig() {
    InteractData* data = interactData.get();
    // Without the sand shovel in hand the input is ignored silently, while missing energy or
    // missing sand is answered with a popup.
    if (!data || !dynamic_cast<SandDigger*>(data->CarryingItem())) return;
    SandDiggingData* digging = Digging();
    if (!digging) return;
    // The energy is updated before it is tested, so the check does not use a stale value.
    digging->UpdateEnergy();
    if (digging->energy <= 0) {
        PopupEnergyCooldown::Show();
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    const engine::Vector3 centre(static_cast<float>(engine::Screen::width()) / 2,
                                 static_cast<float>(engine::Screen::height()) / 2, 0);
    // The order of the tests matters: hit is read only after a camera was found and the ray struck
    // something. The layer test then rejects other colliders that layerMask lets through.
    const bool hitSand =
        camera &&
        engine::Physics::Raycast(camera->ScreenPointToRay(centre), hit, kRayLength, layerMask) &&
        hit.collider() && hit.collider()->gameObject()->layer() == Layer::Sand();
    if (!hitSand) {
        PopupNotification::Show("There is no sand to dig here!", 2);
        return;
    }
    const engine::Vector3 point = hit.point;
    engine::Ref<DiggingController> self(this);
    // The hole is wrapped in a callback so that the animation can trigger it. The hit point is
    // copied into it, because the locals of this call may be gone by then, and self is tested for
    // the same reason.
    auto dig = [self, point] {
        if (!self) return;
        const SandDiggingConfig* config = self->DigConfig();
        // Full opacity is carved in 3 passes, one a frame. The passes do not deepen the hole,
        // since Carve keeps the larger depth instead of adding. Without a config the radius falls
        // back to 0.3.
        if (self->digger)
            self->digger->Dig(
                point, config ? config->digRadius : 0.3f,
                [self] {
                    if (self) self->OnDigComplete();
                },
                1, 3);
        if (self->digEvent) self->digEvent->RaiseEvent();
        AudioAssistant::Shot(TypeSound::DigSoil);
    };
    Player* player = data->Player();
    if (!player && Player::HasInstance()) player = Player::Instance();
    // Without a player or an animation the hole is dug right away, so digging does not depend on
    // either.
    if (PlayerAnimation* animation = player ? player->Animation() : nullptr)
        animation->Dig(dig, {});
    else
        dig();
    // The dig is charged here and not in the callback. The early returns above come first, so a
    // miss costs nothing.
    digging->OnDig();
    AnalyticManager::TrackObjectInteract("DigSand");
}

void DiggingController::OnDigComplete() {
    if (!terrain) return;
    // LayerManager gets the change when it exists; otherwise the layer is set directly on the
    // object. Dig accepts a hit only on this layer.
    if (LayerManager::HasInstance())
        LayerManager::Instance()->SetLayer(terrain->gameObject(), Layer::Sand());
    else
        terrain->gameObject()->SetLayer(Layer::Sand());
}

void DiggingController::ResetDig() {
    if (digger) digger->ResetDig();
}

// Fills the saved map with ids only; SpawnDiggableObjects turns them into objects. Toys are placed
// first, then coins, then energy, so when the points run out, energy is the first to be left out.
void DiggingController::CreateNewDiggableData() {
    SandDiggingData* digging = Digging();
    const SandDiggingConfig* config = DigConfig();
    if (!digging || !config) return;
    std::vector<engine::GameObject*> toys;
    for (const auto& prefab : config->diggableObjectPrefabs) {
        const auto* toy = prefab ? prefab->GetComponent<DiggableObject>() : nullptr;
        // Toys already collected are left out, so a refilled pit offers only those still to be
        // found.
        if (toy && !digging->IsCollected(toy->Id())) toys.push_back(prefab.get());
    }
    // Shuffles in place from the back, each slot swapping with a random one at or before it. With
    // three toys the draws are from 0..2, then 0..1. The cut below then keeps a random selection.
    for (std::size_t i = toys.size(); i > 1; --i)
        std::swap(toys[i - 1],
                  toys[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    // The count is compared as a signed number and clamped at 0, so a negative setting gives no
    // toys instead of a huge size.
    if (static_cast<int>(toys.size()) > config->toySpawnCount)
        toys.resize(static_cast<std::size_t>(std::max(0, config->toySpawnCount)));
    std::vector<int> free;
    free.reserve(diggingPoints.size());
    for (int i = 0; i < static_cast<int>(diggingPoints.size()); ++i)
        free.push_back(i);
    auto place = [&](const std::string& id) {
        const int point = TakeFreePoint(free);
        if (point >= 0 && !digging->indexDiggableObjectMap.ContainsKey(point))
            digging->indexDiggableObjectMap[point] = id;
    };
    for (engine::GameObject* toy : toys)
        place(toy->GetComponent<DiggableObject>()->Id());
    // Toys no longer to be found are replaced by coins.
    const int coins =
        config->toySpawnCount + config->moneySpawnCount - static_cast<int>(toys.size());
    for (int i = 0; i < coins; ++i)
        place(std::string(SandDiggingConfig::MoneyId));
    for (int i = 0; i < config->energySpawnCount; ++i)
        place(std::string(SandDiggingConfig::EnergyId));
}

void DiggingController::SpawnDiggableObjects() {
    SandDiggingData* digging = Digging();
    const SandDiggingConfig* config = DigConfig();
    if (!digging || !config) return;
    for (const auto& [index, id] : digging->indexDiggableObjectMap) {
        engine::GameObject* prefab = config->GetPrefab<DiggableObject>(id);
        // Saved indexes are checked against the current list of points, which may be shorter than
        // when the map was written.
        if (index < 0 || !prefab || index >= static_cast<int>(diggingPoints.size())) continue;
        engine::Transform* point = diggingPoints[static_cast<std::size_t>(index)].get();
        if (!point) continue;
        const engine::Quaternion turn = engine::QuaternionMath::Euler(
            engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
            engine::Random::Range(0.0f, 360.0f));
        engine::GameObject* copy = engine::Instantiate(prefab, point->position(), turn, point);
        if (!copy) continue;
        copy->SetActive(true);
        // The copy needs its point index, because Collect uses it to remove the right entry from
        // the saved map.
        if (auto* diggable = copy->GetComponent<DiggableObject>()) diggable->Init(index);
    }
}

void DiggingController::Reflect(engine::Fields& f) {
    f("layerMask", layerMask)("digger", digger)("terrain", terrain);
    f("interactData", interactData)("diggingPoints", diggingPoints)("digInput", digInput);
    f("digEvent", digEvent);
}

LUMORA_REGISTER_COMPONENT(DiggingController);

}  // namespace game
