/*
 * Runs a fill as a chain of callbacks: GiveCoffee claims the machine, OnStandPoint starts the
 * pose, OnReadyGetLiquid seats the cup, and StartFilling plays a timed sequence that ends by
 * firing the player's event. _busy, _target and _interactData carry the fill from step to step,
 * and the steps look the cup up again because it may be gone by then. Placing a delivered machine
 * is a separate path: GetUnload stores a callback, Interact calls it for a matching package, and
 * GetLoad clears it.
 */
#include "game/gameplay/interact/interact_items/coffee/CoffeeMachine.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/config/interactable_items/InteractableItemConfig.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/gameplay/misc/ConditionalCollider.h"
#include "game/gameplay/misc/PopFadeAnimHelper.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

game::Player* PlayerOf(InteractData* data) {
    return data ? data->Player() : nullptr;
}

}  // namespace

void CoffeeMachine::Start() {
    ShowPour(false);
}

void CoffeeMachine::OnDestroy() {
    _filling.Kill();
}

// ---- Use ----

bool CoffeeMachine::CanInteract(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // An empty cup is decided by _busy alone; a full one falls through to the placing check.
    if (auto* cup = dynamic_cast<ICoffeeContainer*>(carried); cup && !cup->HasCoffee())
        return !_busy;
    return CanPlace(interactData);
}

bool CoffeeMachine::CanPlace(InteractData* interactData) const {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // The cast of a null item gives null, so empty hands are refused here. The stored callback
    // exists only between GetUnload and GetLoad, which limits placing to that time.
    auto* package = dynamic_cast<IInteractableContainer*>(carried);
    return package && coffeeItemConfig && package->CheckContains(coffeeItemConfig.get()) &&
           _onGetLoad;
}

void CoffeeMachine::Interact(InteractData* interactData) {
    _interactData = interactData;
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // _busy is not asked here, since GiveCoffee itself turns away a second cup.
    if (auto* cup = dynamic_cast<ICoffeeContainer*>(carried); cup && cup->CanGetCoffee()) {
        GiveCoffee(cup);
    } else if (CanPlace(interactData)) {
        // Called through a copy because the callback may lead to GetLoad, which clears _onGetLoad;
        // a std::function must not be destroyed while it runs.
        auto onGetLoad = _onGetLoad;
        onGetLoad(this);
    }
}

void CoffeeMachine::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

// ---- Filling ----

void CoffeeMachine::GiveCoffee(ICoffeeContainer* target) {
    if (!target || _busy) return;
    // Claimed before the glide, so a second use on the way to the stand point can't replace
    // _target.
    _busy = true;
    _target = target;
    if (conditionCol) conditionCol->SetColliderActive(false);
    if (placeCoffeeCupStep) placeCoffeeCupStep->Done();
    game::Player* player = PlayerOf(_interactData);
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    if (movement && standPoint) {
        // The glide can outlast the machine, so the callback holds a Ref and checks it rather than
        // using a bare this.
        engine::Ref<CoffeeMachine> self(this);
        movement->GetToLocation(
            standPoint.get(),
            [self] {
                if (self) self->OnStandPoint();
            },
            kGetToStandTime);
    } else {
        // With no movement or no stand point, the fill goes on at once from where the player is.
        OnStandPoint();
    }
}

void CoffeeMachine::OnStandPoint() {
    ICoffeeContainer* target = _target.get();
    game::Player* player = PlayerOf(_interactData);
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    if (!target || !interact) {
        // Giving up must free the machine, or it would refuse every later cup.
        _busy = false;
        return;
    }
    // For a CoffeeCup this starts the pose and queues its FillCoffee on the event that the end of
    // StartFilling fires.
    target->GetCoffee(this, _interactData);
    if (PlayerMovement* movement = player->Movement()) movement->SetAllMovementCapability(false);
    interact->onReadyGetLiquid.AddOnce(this, &CoffeeMachine::OnReadyGetLiquid);
}

void CoffeeMachine::OnReadyGetLiquid() {
    game::Player* player = PlayerOf(_interactData);
    // Movement is given back before the cup is checked, so a cup lost during the pose can't leave
    // the player stuck.
    if (PlayerMovement* movement = player ? player->Movement() : nullptr)
        movement->SetAllMovementCapability(true);
    ICoffeeContainer* target = _target.get();
    if (!target) {
        _busy = false;
        return;
    }
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    auto* pickable = dynamic_cast<IPickable*>(target);
    // Released only if this cup is still the carried item; otherwise something else in the hand
    // would be dropped.
    if (interact && pickable && _interactData && _interactData->CarryingItem() == pickable)
        interact->ForceReleaseOnHandItem(false);
    // The release drops it; it sits still at the cup place instead.
    if (auto* item = dynamic_cast<BasePickableItem*>(target); item && item->PhysicAgent())
        item->PhysicAgent()->SetKinematic(true);
    if (engine::GameObject* go = target->Context()) {
        engine::Transform* t = go->transform();
        // An older tween on the cup would pull against the move to the cup place.
        engine::Tweens::KillTweensOf(t);
        t->SetParent(cupPlace.get(), true);
        // Local zero means cupPlace itself, so the parent has to be set first. The move takes 0.15
        // s, the same as kPourDelay, so the cup arrives as the pour begins.
        engine::TransformTweens::LocalMove(t, {0, 0, 0}, kPlaceCupTime);
        engine::TransformTweens::LocalRotate(t, engine::Vector3{0, 0, 0}, kPlaceCupTime);
    }
    StartFilling();
}

void CoffeeMachine::StartFilling() {
    // While this is set, CoffeeCup::CanInteract refuses, so the cup can't be taken from under the
    // stream.
    if (ICoffeeContainer* target = _target.get()) target->SetIsGettingCoffee(true);
    engine::Ref<CoffeeMachine> self(this);
    _filling = engine::Tweens::NewSequence();
    _filling.Target(this).LinkTo(this);
    // The steps run one after another: 0.15 s of waiting and 1.5 s of pouring, so the cup is full
    // 1.65 s after it leaves the hand. Each callback checks self, as the machine may go in
    // between.
    _filling.Wait(kPourDelay)
        .Call([self] {
            if (!self) return;
            self->ShowPour(true);
            if (self->fillCoffeeSound) self->fillCoffeeSound->Play();
        })
        .Then(engine::Tweens::FromTo<float>(
            [self](const float& value) {
                if (self) self->SetProgress(value);
            },
            0.0f, 1.0f, kPourTime))
        .Call([self] {
            if (!self) return;
            self->ShowPour(false);
            if (self->fillCoffeeSound) self->fillCoffeeSound->Stop();
            // The machine and the cup are both freed before the event fires, so listeners find
            // them ready for use.
            self->_busy = false;
            if (ICoffeeContainer* target = self->_target.get()) target->SetIsGettingCoffee(false);
            self->_target = nullptr;
            InteractData* data = self->_interactData;
            if (PlayerInteract* interact = data ? data->PlayerInteraction() : nullptr)
                interact->onDoneGetLiquid.Invoke();
            if (self->waitForFillingCoffee) self->waitForFillingCoffee->Done();
        });
}

void CoffeeMachine::ShowPour(bool show) {
    if (coffeeFlow) coffeeFlow->SetActive(show);
    if (engine::Slider* bar = fillProgress.get()) {
        // Reset on showing and on hiding, so the bar never opens with the last fill's value.
        bar->SetValueWithoutNotify(0);
        bar->gameObject()->SetActive(show);
    }
}

void CoffeeMachine::SetProgress(float value) {
    if (engine::Slider* bar = fillProgress.get()) bar->SetValueWithoutNotify(value);
}

// ---- Placing a delivered machine ----

void CoffeeMachine::GetUnload(std::function<void(IInteractableLoadable*)> onGetLoad) {
    // A new request replaces one still waiting; only the latest callback is called.
    _onGetLoad = std::move(onGetLoad);
}

void CoffeeMachine::GetLoad() {
    // From here CanPlace refuses, so a second package can't be placed.
    _onGetLoad = nullptr;
    if (loadAnim) loadAnim->Play();
    AudioAssistant::Shot(TypeSound::PlaceItem);
}

void CoffeeMachine::GetFocus(QuestStepConfig* questStepConfig) {
    if (!shopIndicator) return;
    // The step is set before the indicator is switched on, so it doesn't appear with an earlier
    // step.
    shopIndicator->SetStepConfig(questStepConfig);
    shopIndicator->SetIndicator(true);
}

void CoffeeMachine::GetUnfocus() {
    if (shopIndicator) shopIndicator->SetIndicator(false);
}

void CoffeeMachine::Reflect(engine::Fields& f) {
    // The glide, placing and pour times are class constants and so are not among these fields.
    f("highlight", highlight)("standPoint", standPoint)("coffeeFlow", coffeeFlow)(
        "cupPlace", cupPlace)("conditionCol", conditionCol)("shopIndicator", shopIndicator)(
        "loadAnim", loadAnim)("placeCoffeeCupStep", placeCoffeeCupStep)(
        "waitForFillingCoffee", waitForFillingCoffee)("fillCoffeeSound", fillCoffeeSound)(
        "coffeeItemConfig", coffeeItemConfig)("fillProgress", fillProgress);
}

LUMORA_REGISTER_COMPONENT(CoffeeMachine);
LUMORA_REGISTER_OPERATION(CoffeeMachine, GetLoad);
LUMORA_REGISTER_OPERATION(CoffeeMachine, GetUnfocus);

}  // namespace game
