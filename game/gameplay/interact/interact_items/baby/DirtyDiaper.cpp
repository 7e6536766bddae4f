/*
 * Adds a trail and a final removal to the shared pickable item. The trail goes off when the diaper
 * is interacted with and on when it is thrown or its removal starts; GetRemoved then completes the
 * quest step and destroys the object.
 */
#include "game/gameplay/interact/interact_items/baby/DirtyDiaper.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void DirtyDiaper::ShowTrail(bool show) {
    if (trail) trail->SetActive(show);
}

void DirtyDiaper::Interact(InteractData* interactData) {
    BasePickableItem::Interact(interactData);
    ShowTrail(false);
}

void DirtyDiaper::Throw(engine::Transform* forwardTrans) {
    BasePickableItem::Throw(forwardTrans);
    ShowTrail(true);
}

void DirtyDiaper::OnStartRemoved() {
    ShowTrail(true);
}

void DirtyDiaper::GetRemoved() {
    // Completed before Destroy, while the diaper still holds its reference to the step.
    if (throwDirtyDiaper) throwDirtyDiaper->Done();
    engine::Object::Destroy(gameObject());
}

void DirtyDiaper::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("throwDirtyDiaper", throwDirtyDiaper)("trail", trail);
}

LUMORA_REGISTER_COMPONENT(DirtyDiaper);

}  // namespace game
