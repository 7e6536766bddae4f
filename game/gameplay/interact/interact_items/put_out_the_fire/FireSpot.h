// A spot that burns while the fire quest runs. Put out, its flames and their sound die down
// together and its collider goes off, so it can be neither focused nor sprayed again until a new
// fire quest switches it back on. Focused, it flickers instead of showing the outline.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class ConditionalCollider;
class IndicatorTarget;
class InteractSoundBase;
class MultiParticleController;

class FireSpot : public engine::Behaviour,
                 public IExtinguishable,
                 public IInteractable,
                 public IHighlightOverrider {
public:
    static constexpr float kExtinguishTime = 1.5f;

    // Copied under the spot when it is lit.
    engine::Ref<MultiParticleController> fireEffectPrefab;
    // The flames' emission while burning, in particles a second.
    int maxRateOverTime = 50;
    engine::Ref<IndicatorTarget> indicator;
    engine::Ref<ConditionalCollider> conditionalCol;
    engine::Ref<InteractSoundBase> flameSound;

    // IExtinguishable
    bool IsFlaring() override { return _isFlaring; }
    void SetIsFlaring(bool value) override { _isFlaring = value; }
    // Only a burning spot is put out; the spray hits it every frame, and the later hits (or any
    // hit after it went out) change nothing.
    void GetExtinguished() override;

    // IInteractable: a burning spot, with the extinguisher in hand, starts a burst of spray.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool) override {}
    engine::GameObject* Context() override { return gameObject(); }

    // IHighlightOverrider
    HighlightInteract HighlightType() override { return HighlightInteract::Flicker; }

    // Lights the spot; `onExtinguished` runs once its flames have died down.
    void Init(Callback onExtinguished);
    void ClearEffect();
    void OnQuestFireStart();

    // The spawned flames, while there are any.
    MultiParticleController* Particle() const { return _particle.get(); }

    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void SetFlameVolume(float volume);
    void StopFading();

    engine::Ref<MultiParticleController> _particle;
    Callback _onExtinguished;
    bool _isFlaring = false;
    engine::Tween _flameFade;
    engine::Tween _soundFade;
};

}  // namespace game
