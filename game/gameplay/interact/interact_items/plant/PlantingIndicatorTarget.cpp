/*
 * Registers its object with the indicator manager while enabled and answers the manager's
 * visibility question through a wired event. The last answer is kept in _visible. Without a
 * manager, registering and removing do nothing.
 */
#include "game/gameplay/interact/interact_items/plant/PlantingIndicatorTarget.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/plant/PlantingIndicatorManager.h"

namespace game {

bool PlantingIndicatorTarget::CheckVisible() {
    engine::Ref<PlantingIndicatorTarget> self(this);
    // A listener that answers during Invoke decides this very result. One that keeps the callback
    // and answers later affects the next check, and the Ref covers a target gone by then.
    onCheckVisible.Invoke(Answer([self](bool visible) {
        if (self) self->SetVisible(visible);
    }));
    return _visible;
}

void PlantingIndicatorTarget::Register() {
    if (PlantingIndicatorManager* manager = PlantingIndicatorManager::IfAny())
        manager->AddIndicator(this, indicatorPrefab.get());
}

void PlantingIndicatorTarget::Start() {
    // From here on, OnEnable registers again after each disabling.
    _started = true;
    Register();
}

// The first enabling comes before Start; Start registers then.
void PlantingIndicatorTarget::OnEnable() {
    if (_started) Register();
}

void PlantingIndicatorTarget::OnDisable() {
    if (PlantingIndicatorManager* manager = PlantingIndicatorManager::IfAny())
        manager->RemoveIndicator(this);
}

void PlantingIndicatorTarget::Reflect(engine::Fields& f) {
    f("indicatorPrefab", indicatorPrefab)("onCheckVisible", onCheckVisible);
}

LUMORA_REGISTER_COMPONENT(PlantingIndicatorTarget);

}  // namespace game
