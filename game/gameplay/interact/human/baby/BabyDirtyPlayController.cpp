/*
 * Holds a dirt amount that starts at maxDirt and is worn down by RemoveDirt, and mirrors what is
 * left into the alpha of the dirt layer's material. StartQuest brings the baby to its spot and
 * calls StartDirt to fill the amount. Spray then arrives through GetSprayCleaned until the amount
 * reaches zero, where GetCleaned hides the layer and reports the quest step done.
 */
#include "game/gameplay/interact/human/baby/BabyDirtyPlayController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/rendering/Material.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/utils/LMNavMeshAgent.h"

namespace game {

Baby* BabyDirtyPlayController::TheBaby() {
    if (!baby) baby = engine::Object::FindObjectOfType<Baby>();
    return baby.get();
}

void BabyDirtyPlayController::StartQuest() {
    Baby* b = TheBaby();
    // The house's hook hands the start to the baby's own controller, the one its dirt is on.
    if (b && b->DirtyPlay && b->DirtyPlay.get() != this) {
        b->DirtyPlay->StartQuest();
        return;
    }
    if (b) b->GetOut();
    // A crawling agent would pull the baby back to where it sat.
    if (b && b->NavMeshAgent && b->NavMeshAgent->Agent()) b->NavMeshAgent->SetAgentEnable(false);
    StartDirt();
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    NpcActionPoint* spot = house ? house->BabyDirtyPlayPoint.get() : nullptr;
    engine::Transform* point = spot ? spot->MainPoint() : nullptr;
    if (b && point) {
        b->transform()->SetPosition(point->position());
        b->transform()->SetRotation(point->rotation());
    }
}

void BabyDirtyPlayController::StartDirt() {
    _dirtValue = maxDirt;
    if (dirtyMesh) dirtyMesh->gameObject()->SetActive(true);
    SetAlpha(1);
}

// An amount already at zero returns at once, so spray that goes on after the cleaning does not
// call GetCleaned again. With maxDirt 100, a spray of 30 leaves 70 and alpha 0.7; a further 80
// would give -10, which is set to 0 and counts as cleaned.
void BabyDirtyPlayController::RemoveDirt(float value) {
    if (_dirtValue <= 0) return;
    if (indicator) indicator->SetIndicator(false);
    _dirtValue -= value;
    if (_dirtValue <= 0) {
        _dirtValue = 0;
        GetCleaned();
        SetAlpha(0);
    } else {
        SetAlpha(maxDirt > 0 ? _dirtValue / maxDirt : 0.0f);
    }
}

void BabyDirtyPlayController::GetCleaned() {
    if (dirtyMesh) dirtyMesh->gameObject()->SetActive(false);
    if (cleanBabyStep) cleanBabyStep->Done();
}

// The alpha is written to the shared material and stays there after the mesh object is hidden,
// which is why StartDirt has to set it back to 1.
void BabyDirtyPlayController::SetAlpha(float alpha) {
    std::shared_ptr<engine::Material> material = dirtyMesh ? dirtyMesh->sharedMaterial() : nullptr;
    if (!material) return;
    engine::Color color = material->color();
    color.a = alpha;
    material->SetColor(color);
}

void BabyDirtyPlayController::Reflect(engine::Fields& f) {
    f("baby", baby)("dirtyMesh", dirtyMesh)("maxDirt", maxDirt)("cleanBabyStep", cleanBabyStep)(
        "indicator", indicator);
}

LUMORA_REGISTER_COMPONENT(BabyDirtyPlayController);
LUMORA_REGISTER_OPERATION(BabyDirtyPlayController, StartQuest);

}  // namespace game
