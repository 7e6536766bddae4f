/*
 * Plays the goodbye at the door: the quest's start arms the trigger, the player's entry disarms
 * it, freezes her, turns her and starts the wave, and a fade or a deadline gives her back. SayBye
 * sets two independent chains going, the turn that leads into the wave and the fade that leads
 * into GiveBack. Their callbacks hold their own references and never the point itself, so both can
 * finish after the point is gone.
 */
#include "game/gameplay/interact/interact_items/misc/SayByeTriggerPoint.h"

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/PopupFadeTransition.h"

namespace game {

namespace {

void SetHudShown(bool shown) {
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SetActiveAlpha(shown);
}

// What the player gets back once the screen is dark: run once, by the fade or by the point's
// own deadline, whichever comes first.
struct GiveBack {
    engine::Ref<Player> player;
    engine::AssetRef<QuestStepConfig> wavingStep;
    bool done = false;

    // The step and the display do not depend on the player: if she is gone by now, both are still
    // handled and just her animation and movement are skipped.
    void Run() {
        if (done) return;
        done = true;
        if (wavingStep) wavingStep->Done();
        Player* who = player.get();
        if (PlayerAnimation* animation = who ? who->Animation() : nullptr) animation->EndAction();
        if (PlayerMovement* movement = who ? who->Movement() : nullptr)
            movement->SetAllMovementCapability(true);
        SetHudShown(true);
    }
};

}  // namespace

// Touches the aura alone. The collider keeps its authored state, so it has to be authored off for
// the point to wait for OnQuestStart.
void SayByeTriggerPoint::Awake() {
    ShowAura(false);
}

void SayByeTriggerPoint::OnQuestStart() {
    if (col) col->SetEnabled(true);
    ShowAura(true);
}

void SayByeTriggerPoint::OnTriggerEnter(engine::Collider& other) {
    // Off after the first entry: another collider in the same step finds it off too.
    if (col && !col->enabled()) return;
    Player* player = other.GetComponentInParent<Player>();
    if (!player) return;
    SayBye(player);
}

void SayByeTriggerPoint::SayBye(Player* player) {
    if (indicator) indicator->SetIndicator(false);
    if (col) col->SetEnabled(false);
    SetHudShown(false);
    if (PlayerMovement* movement = player->Movement()) movement->SetAllMovementCapability(false);
    TurnToLookPoint(player);

    // Shared by both callbacks below, so they see the same done flag; with a copy each, the step
    // would be done twice and the controls given back twice.
    auto giveBack = std::make_shared<GiveBack>();
    giveBack->player = player;
    giveBack->wavingStep = wavingStep;
    PopupFadeTransition::Show([giveBack] { giveBack->Run(); }, kFadeDelay);
    engine::Tweens::DelayedCall(kGiveBackLatest, [giveBack] { giveBack->Run(); });
    ShowAura(false);
}

void SayByeTriggerPoint::TurnToLookPoint(Player* player) {
    engine::Ref<Player> who(player);
    engine::Ref<EventGlobalManager> hub(Evm());
    // Copied out of the member, so the delayed step needs nothing from the point.
    engine::AssetRef<QuestStepConfig> step = startWavingStep;
    auto wave = [who, hub, step] {
        if (PlayerAnimation* animation = who ? who->Animation() : nullptr) animation->Waving();
        if (EventGlobalManager* events = hub.get()) events->OnStartWaving.Invoke();
        engine::Tweens::DelayedCall(kStartWavingStepDelay, [step] {
            if (step) step->Done();
        });
    };

    // The body turns along the line from her to the look point: from (1, 0, 3) to a point at (4,
    // 0, 3) that is (3, 0, 0). Without a look point or a camera transform there is no view turn to
    // wait for, so a plain delay of the same 0.3 s starts the wave and the quest still moves on.
    PlayerMovement* movement = player->Movement();
    engine::Transform* pivot = movement ? movement->CameraTrans() : nullptr;
    engine::Transform* target = lookPoint.get();
    // The body's turn is made first, so each frame the view's world rotation is set after it.
    if (target && movement)
        movement->RotateLookDirection(target->position() - movement->Transform()->position(),
                                      kTurnTime);
    if (target && pivot)
        engine::TransformTweens::Rotate(pivot, target->rotation(), kTurnTime).OnCompleted(wave);
    else
        engine::Tweens::DelayedCall(kTurnTime, wave);
}

void SayByeTriggerPoint::ShowAura(bool shown) {
    engine::ParticleSystem* aura = auraFx.get();
    if (!aura) return;
    // An aura on the point's own object is only stopped: hiding it would switch the point off.
    if (aura->gameObject() != gameObject()) aura->gameObject()->SetActive(shown);
    if (shown)
        aura->Play();
    else
        aura->Stop();
}

void SayByeTriggerPoint::Reflect(engine::Fields& f) {
    f("wavingStep", wavingStep)("startWavingStep", startWavingStep)("col", col)(
        "lookPoint", lookPoint)("indicator", indicator)("auraFx", auraFx);
}

LUMORA_REGISTER_COMPONENT(SayByeTriggerPoint);
LUMORA_REGISTER_OPERATION(SayByeTriggerPoint, OnQuestStart);

}  // namespace game
