/*
 * Adds water to the shared place behaviour: getting in starts the flow, the sound and the rise,
 * getting out stops them and lowers the water. Both directions tween the same waterLevel
 * transform, so each kills the running tweens and times its move from the present height. A fill
 * cut short therefore drains from where it stopped.
 */
#include "game/gameplay/interact/interact_items/baby/Bathtub.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/human/baby/BabyBubbleController.h"
#include "game/gameplay/interact/interact_items/baby/BathShower.h"

namespace game {

float Bathtub::WaterTime(float fromY, float toY) const {
    // A zero or negative speed gives 0 instead of a division by zero or a negative time.
    if (waterSpeed <= 0) return 0;
    // At speed 0.2, going from 0.1 to 0.5 takes 0.4 / 0.2 = 2 s, and going back takes the same. A
    // result that is not finite becomes 0.
    const float time = std::fabs(toY - fromY) / waterSpeed;
    return std::isfinite(time) ? time : 0.0f;
}

void Bathtub::KillWaterTweens() {
    if (waterLevel) engine::Tweens::KillTweensOf(waterLevel.get());
}

void Bathtub::ShowFlow(bool show) {
    if (waterFlow) waterFlow->SetActive(show);
}

void Bathtub::OnBabyGetIn() {
    BabyPlace::OnBabyGetIn();
    // A drain left running would switch the water object off on completion, in the middle of the
    // new fill.
    KillWaterTweens();
    ShowFlow(true);
    if (waterSound) waterSound->Play();
    if (engine::Transform* water = waterLevel.get()) {
        // A finished drain leaves the object inactive, so it is switched on before it rises.
        water->gameObject()->SetActive(true);
        const float time = WaterTime(water->localPosition().y, waterMaxPos.y);
        engine::Ref<engine::GameObject> flow = waterFlow;
        engine::TransformTweens::LocalMove(water, waterMaxPos, time).OnCompleted([flow] {
            if (engine::GameObject* f = flow.get()) f->SetActive(false);
        });
        // Shares the move's time, so the surface reaches full size and full height together.
        engine::TransformTweens::Scale(water, waterLevelMaxScale, time);
    }
    if (Baby* baby = _currentBaby.get()) {
        baby->SetIsInBathTub(true);
        if (baby->BubbleController) baby->BubbleController->HideBubbles();
    }
}

void Bathtub::OnBabyGetOut() {
    // Done before the base call, so onBabyOut listeners already see a baby that is out of the tub.
    if (Baby* baby = _currentBaby.get()) baby->SetIsInBathTub(false);
    BabyPlace::OnBabyGetOut();
    KillWaterTweens();
    ShowFlow(false);
    if (waterSound) waterSound->Stop();
    if (engine::Transform* water = waterLevel.get()) {
        const float time = WaterTime(water->localPosition().y, waterMinPos.y);
        engine::TransformTweens::LocalMove(water, waterMinPos, time);
        engine::Ref<engine::Transform> surface = waterLevel;
        // The water is hidden only when the scaling ends, which keeps the draining visible.
        engine::TransformTweens::Scale(water, waterLevelMinScale, time).OnCompleted([surface] {
            if (engine::Transform* s = surface.get()) s->gameObject()->SetActive(false);
        });
    }
    // Toggle would not do here: it would turn an idle shower on and move its quest step.
    if (bathShower) bathShower->TurnOff();
}

void Bathtub::Reflect(engine::Fields& f) {
    BabyPlace::Reflect(f);
    f("waterLevel", waterLevel)("waterMaxPos", waterMaxPos)("waterMinPos", waterMinPos)(
        "waterFlow", waterFlow)("waterSpeed", waterSpeed)("waterLevelMinScale", waterLevelMinScale)(
        "waterLevelMaxScale", waterLevelMaxScale)("bathShower", bathShower)("waterSound",
                                                                            waterSound);
}

LUMORA_REGISTER_COMPONENT(Bathtub);

}  // namespace game
