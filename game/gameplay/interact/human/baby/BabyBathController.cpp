/*
 * Keeps one soap value between 0 and maxValue and derives the foam from it after each change.
 * Soaping can start again after a rinse, and each complete fill or rinse reports its step.
 */
#include "game/gameplay/interact/human/baby/BabyBathController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void BabyBathController::GetSoap(float value) {
    // Stops a full baby from reporting soapStep again on every further touch.
    if (_soapValue >= maxValue) return;
    _soapValue = std::clamp(_soapValue + value, 0.0f, maxValue);
    UpdateFoam();
    if (_soapValue > 0) ShowFoam(true);
    if (_soapValue >= maxValue && soapStep) soapStep->Done();
}

void BabyBathController::GetShowered(float value) {
    if (_soapValue <= 0) return;
    _soapValue = std::clamp(_soapValue - value, 0.0f, maxValue);
    UpdateFoam();
    if (_soapValue > 0) return;
    ShowFoam(false);
    _isClean = true;
    if (showeringStep) showeringStep->Done();
}

void BabyBathController::UpdateFoam() {
    engine::ParticleSystem* foam = soapEffect.get();
    if (!foam) return;
    // Squared below, so foam starts slowly: 50 of 100 gives 0.25, thus a rate of 10 and 12
    // particles (12.5 cut off). A maxValue of zero gives no foam instead of a division by zero.
    const float r = maxValue > 0 ? _soapValue / maxValue : 0.0f;
    foam->rateOverTime = r * r * static_cast<float>(soapMaxRateOverTime);
    foam->maxParticles = static_cast<int>(r * r * static_cast<float>(maxParticles));
}

void BabyBathController::ShowFoam(bool show) {
    if (soapEffect) soapEffect->gameObject()->SetActive(show);
}

void BabyBathController::Reflect(engine::Fields& f) {
    f("soapEffect", soapEffect)("maxValue", maxValue)("soapMaxRateOverTime", soapMaxRateOverTime)(
        "maxParticles", maxParticles)("soapStep", soapStep)("showeringStep", showeringStep);
}

LUMORA_REGISTER_COMPONENT(BabyBathController);

}  // namespace game
