// A spot by the door where the player waves goodbye. Armed by its quest's start, the first time
// the player walks in she stops, turns to the look point and waves while the screen fades to
// black; at full black she gets her controls and the heads-up display back. Its collider goes
// off at that first entry, so the wave happens once per arming.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class IndicatorTarget;
class Player;
class QuestStepConfig;

class SayByeTriggerPoint : public LMBehaviour {
public:
    static constexpr float kTurnTime = 0.3f;
    // From the start of the wave to its step.
    static constexpr float kStartWavingStepDelay = 1.5f;
    static constexpr float kFadeDelay = 2;
    // The fade is fully dark 1 s after its delay and stays so for 0.5 s. If by the end of that
    // the fade has not given the player back (no fade popup, or it was closed early), the point
    // does it itself: she is never left standing frozen.
    static constexpr float kGiveBackLatest = kFadeDelay + 1.5f;

    engine::AssetRef<QuestStepConfig> wavingStep;
    engine::AssetRef<QuestStepConfig> startWavingStep;
    // The trigger.
    engine::Ref<engine::Collider> col;
    // Where she looks: its position for the body, its rotation for the view.
    engine::Ref<engine::Transform> lookPoint;
    engine::Ref<IndicatorTarget> indicator;
    engine::Ref<engine::ParticleSystem> auraFx;

    // Bound to the quest's start event: the trigger on, the aura shown.
    void OnQuestStart();

    void Awake() override;
    // Only the player's own colliders count.
    void OnTriggerEnter(engine::Collider& other) override;
    void Reflect(engine::Fields& f) override;

private:
    void SayBye(Player* player);
    void TurnToLookPoint(Player* player);
    void ShowAura(bool shown);
};

}  // namespace game
