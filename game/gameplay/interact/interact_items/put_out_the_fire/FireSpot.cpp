/*
 * Burns, accepts spray and dies down. Init lights the spot, while OnQuestFireStart separately
 * enables its collider. Interact only starts the extinguisher's burst; the spray's own cast then
 * calls GetExtinguished, which clears the flaring flag and fades flames and sound side by side.
 * When the flame fade completes, the callback given to Init runs.
 */
#include "game/gameplay/interact/interact_items/put_out_the_fire/FireSpot.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/MultiParticleController.h"
#include "game/gameplay/interact/interact_items/put_out_the_fire/FireExtinguisher.h"
#include "game/gameplay/misc/ConditionalCollider.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"

namespace game {

void FireSpot::OnDestroy() {
    StopFading();
}

// ---- Lighting ----

void FireSpot::Init(Callback onExtinguished) {
    // A fade still running looks up the current flames at each step, so it would dim the new ones
    // too.
    StopFading();
    _isFlaring = true;
    _onExtinguished = std::move(onExtinguished);
    // A spot lit again while its old flames are still there keeps one set.
    ClearEffect();
    if (fireEffectPrefab) _particle = engine::Instantiate(fireEffectPrefab.get(), transform());
    if (_particle) _particle->UpdateEmission(maxRateOverTime);
    // The last fade left the volume at 0, so it is restored before the sound plays.
    SetFlameVolume(1);
    if (flameSound) flameSound->TryPlay();
}

// Putting the fire out only brings emission to 0; the flames object stays until this or the next
// Init destroys it.
void FireSpot::ClearEffect() {
    if (MultiParticleController* particle = _particle.get())
        engine::Object::Destroy(particle->gameObject());
    _particle = nullptr;
}

void FireSpot::OnQuestFireStart() {
    if (conditionalCol) conditionalCol->SetColliderActive(true);
}

// ---- Use ----

bool FireSpot::CanInteract(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // The carried item may be null or another kind; the cast gives null for both, and use is
    // refused.
    return _isFlaring && dynamic_cast<FireExtinguisher*>(carried);
}

void FireSpot::Interact(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    if (auto* extinguisher = dynamic_cast<FireExtinguisher*>(carried))
        extinguisher->ExtinguishFire(this);
}

// ---- Putting out ----

void FireSpot::GetExtinguished() {
    if (!_isFlaring) return;
    if (indicator) indicator->SetIndicator(false);
    // Cleared at the start of the fade, not its end, so the next frame of spray returns early
    // instead of starting the fades over.
    _isFlaring = false;
    // SetIsFlaring can mark the spot as burning in the middle of a fade, so an older pair may
    // still be running.
    StopFading();
    engine::Ref<FireSpot> self(this);
    _flameFade = engine::Tweens::FromTo<float>(
        [self](const float& value) {
            if (!self) return;
            if (MultiParticleController* particle = self->_particle.get())
                particle->UpdateEmission(static_cast<int>(value));
        },
        static_cast<float>(maxRateOverTime), 0.0f, kExtinguishTime);
    _flameFade.LinkTo(this).OnCompleted([self] {
        if (!self) return;
        // The callback may light the spot again; it must not see itself cleared afterwards.
        Callback done = self->_onExtinguished;
        // Runs from a local copy, because a callback that calls Init replaces _onExtinguished
        // while it is still executing.
        if (done) done();
    });
    _soundFade = engine::Tweens::FromTo<float>(
        [self](const float& value) {
            if (self) self->SetFlameVolume(value);
        },
        1.0f, 0.0f, kExtinguishTime);
    _soundFade.LinkTo(this);
    if (conditionalCol) conditionalCol->SetColliderActive(false);
}

// A spot without a flame sound, or whose sound has no source, burns and fades silently.
void FireSpot::SetFlameVolume(float volume) {
    if (engine::AudioSource* source = flameSound ? flameSound->Source() : nullptr)
        source->SetVolume(volume);
}

void FireSpot::StopFading() {
    _flameFade.Kill();
    _soundFade.Kill();
}

void FireSpot::Reflect(engine::Fields& f) {
    f("fireEffectPrefab", fireEffectPrefab)("maxRateOverTime", maxRateOverTime)(
        "indicator", indicator)("conditionalCol", conditionalCol)("flameSound", flameSound);
}

LUMORA_REGISTER_COMPONENT(FireSpot);
LUMORA_REGISTER_OPERATION(FireSpot, ClearEffect);
LUMORA_REGISTER_OPERATION(FireSpot, OnQuestFireStart);

}  // namespace game
