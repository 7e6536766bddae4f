// The coffee machine: fills an empty carried cup, and is the placing target of a delivered
// coffee machine.
//
// A fill: the machine's conditional collider goes off and the place step is done; the player
// glides to the stand point and starts the hand's get-liquid pose, standing still until the
// pose's ready moment; then the cup leaves the hand for the cup place and the filling runs:
// 0.15 s, then the stream and its sound (and the optional progress bar from 0 to 1) for 1.5 s,
// then the player's done-getting-liquid event fills the cup and the wait step is done.
#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace engine {
class Slider;
}

namespace game {

class ConditionalCollider;
class IndicatorTarget;
class InteractSoundBase;
class PopFadeAnimHelper;

class CoffeeMachine : public engine::Behaviour,
                      public IInteractableLoadable,
                      public ICoffeeContainer {
public:
    static constexpr float kGetToStandTime = 0.35f;
    static constexpr float kPlaceCupTime = 0.15f;
    static constexpr float kPourDelay = 0.15f;
    static constexpr float kPourTime = 1.5f;

    engine::Ref<engine::Outline> highlight;
    // Where the player stands to fill.
    engine::Ref<engine::Transform> standPoint;
    // The pouring stream.
    engine::Ref<engine::GameObject> coffeeFlow;
    // Where the cup sits while it fills.
    engine::Ref<engine::Transform> cupPlace;
    engine::Ref<ConditionalCollider> conditionCol;
    engine::Ref<IndicatorTarget> shopIndicator;
    engine::Ref<PopFadeAnimHelper> loadAnim;
    engine::AssetRef<QuestStepConfig> placeCoffeeCupStep;
    engine::AssetRef<QuestStepConfig> waitForFillingCoffee;
    engine::Ref<InteractSoundBase> fillCoffeeSound;
    // The item a delivery places here.
    engine::AssetRef<InteractableItemConfig> coffeeItemConfig;
    // Optional: shown while the coffee pours, from 0 to 1 over the pour.
    engine::Ref<engine::Slider> fillProgress;

    // From the moment a fill starts until the cup is full.
    bool IsBusy() const { return _busy; }

    // IInteractable
    // An empty carried cup (while no other fills), or a delivery package holding the coffee machine
    // while a placing is waiting for it.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // ICoffeeContainer: the machine never runs dry.
    bool HasCoffee() override { return true; }
    void SetHasCoffee(bool) override {}
    bool CanGetCoffee() override { return _canGetCoffee; }
    void SetCanGetCoffee(bool value) override { _canGetCoffee = value; }
    void GiveCoffee(ICoffeeContainer* target) override;
    void GetCoffee(ICoffeeContainer*, InteractData*) override {}
    bool IsGettingCoffee() override { return _isGettingCoffee; }
    void SetIsGettingCoffee(bool value) override { _isGettingCoffee = value; }

    // IInteractableLoadable
    InteractableItemConfig* TargetItemConfig() override { return coffeeItemConfig.get(); }
    void GetUnload(std::function<void(IInteractableLoadable*)> onGetLoad) override;
    void GetLoad() override;
    void GetFocus(QuestStepConfig* questStepConfig) override;
    void GetUnfocus() override;

    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    bool CanPlace(InteractData* interactData) const;
    void OnStandPoint();
    void OnReadyGetLiquid();
    void StartFilling();
    void ShowPour(bool show);
    void SetProgress(float value);

    InteractData* _interactData = nullptr;  // assets live as long as the world
    std::function<void(IInteractableLoadable*)> _onGetLoad;
    bool _canGetCoffee = true;
    bool _isGettingCoffee = false;
    // From the start of a fill to its end: a second cup waits.
    bool _busy = false;
    // The cup on its way to the cup place and filling.
    engine::Ref<ICoffeeContainer> _target;
    engine::Sequence _filling;
};

}  // namespace game
