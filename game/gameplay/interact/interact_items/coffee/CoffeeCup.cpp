/*
 * Keeps two states for a cup: whether it holds coffee and whether a drink is running. GetCoffee
 * only starts the pose and queues FillCoffee on a player event, so the coffee arrives later. Eat
 * takes the coffee flag away at once, then waits for CompleteDrink or InterruptDrink; both finish
 * through EndDrink, which clears _drinking, so only the first to come has an effect. Unpick,
 * Update and OnDisable are further ways into InterruptDrink.
 */
#include "game/gameplay/interact/interact_items/coffee/CoffeeCup.h"

#include "engine/animation/ClipPlayerLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnalyticManager.h"
#include "game/TutFunnelParam.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

void SetHudShown(bool shown) {
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SetActiveAlpha(shown);
}

}  // namespace

void CoffeeCup::Start() {
    // SetHasCoffee changes only the flag, so the visible surface is brought in line with it here.
    ShowSurface(_hasCoffee);
}

// ---- Carry ----

void CoffeeCup::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickCoffeeCupStep) pickCoffeeCupStep->Done();
    if (_hasCoffee && getCoffeeFromMachineStep) getCoffeeFromMachineStep->Done();
    AnalyticManager::TrackTutFunnel(TutFunnelParam::TakeCoffeeCup);
}

void CoffeeCup::Unpick() {
    BasePickableItem::Unpick();
    if (pickCoffeeCupStep) pickCoffeeCupStep->ResetStep();
    if (_drinking) InterruptDrink();
}

bool CoffeeCup::CanInteract(InteractData* interactData) {
    return BasePickableItem::CanInteract(interactData) && !_isGettingCoffee;
}

// ---- Coffee ----

void CoffeeCup::GetCoffee(ICoffeeContainer*, InteractData* interactData) {
    game::Player* player = interactData ? interactData->Player() : nullptr;
    if (PlayerAnimation* animation = player ? player->Animation() : nullptr)
        animation->GetWaterRightHandTight();
    // Added for one call only, so the next fill on the same player does not reach this cup again.
    if (PlayerInteract* interact = player ? player->Interact() : nullptr)
        interact->onDoneGetLiquid.AddOnce(this, &CoffeeCup::FillCoffee);
}

void CoffeeCup::FillCoffee() {
    // Keeps the funnel step from being tracked again for a cup that is already full.
    if (_hasCoffee) return;
    _hasCoffee = true;
    ShowSurface(true);
    AnalyticManager::TrackTutFunnel(TutFunnelParam::FillCoffee);
}

void CoffeeCup::RemoveCoffeeInside() {
    _hasCoffee = false;
    ShowSurface(false);
}

void CoffeeCup::ShowSurface(bool show) {
    if (coffeeSurface) coffeeSurface->SetActive(show);
}

// ---- Drinking ----

void CoffeeCup::Eat(InteractData* interactData, Callback onComplete) {
    // A second call during a drink is dropped together with its onComplete, which is then never
    // called.
    if (_drinking) return;
    game::Player* player = interactData ? interactData->Player() : nullptr;
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    PlayerAnimation* animation = player ? player->Animation() : nullptr;
    if (!interact || !animation) {
        engine::Log::Warning("CoffeeCup: no player to drink");
        return;
    }
    SetHudShown(false);
    // CanEat turns false from here, while the surface stays visible until CompleteDrink hides it.
    _hasCoffee = false;
    // Held fast until the drink is over.
    _isCanThrow = false;
    _drinking = true;
    _onDrinkComplete = std::move(onComplete);
    _drinkInteract = interact;
    _drinkAnimation = animation;
    interact->onCompleteDrink.AddOnce(this, &CoffeeCup::CompleteDrink);
    // The clip's completion comes before its end; an end without it is an interruption (and
    // a drink without a clip ends at once).
    animation->onEndAction.Add(this, &CoffeeCup::InterruptDrink);
    // Comes after the state and both listeners are set: a drink that ends at once calls
    // InterruptDrink, which does nothing unless _drinking is already true.
    animation->Drink();
}

void CoffeeCup::CompleteDrink() {
    if (!_drinking) return;
    // Taken out first because EndDrink clears _onDrinkComplete.
    Callback onComplete = std::move(_onDrinkComplete);
    EndDrink();
    if (drinkCoffeeStep) drinkCoffeeStep->Done();
    ShowSurface(false);
    AudioAssistant::Shot(drinkSound);
    AnalyticManager::TrackTutFunnel(TutFunnelParam::DrinkCoffee);
    // Called last, when the cup is idle again, so the callback sees a finished drink.
    if (onComplete) onComplete();
}

void CoffeeCup::InterruptDrink() {
    if (!_drinking) return;
    // EndDrink also drops the completion callback, so whoever started the drink gets no call for
    // an interrupted one.
    EndDrink();
    // Not drunk: the coffee is still there.
    _hasCoffee = true;
    ShowSurface(true);
}

void CoffeeCup::EndDrink() {
    _drinking = false;
    _onDrinkComplete = nullptr;
    // The player may be gone by now, so each reference is checked before its listener is removed.
    // A listener left behind could let the end of this clip interrupt a later drink.
    if (PlayerInteract* interact = _drinkInteract.get())
        interact->onCompleteDrink.Remove(this, &CoffeeCup::CompleteDrink);
    if (PlayerAnimation* animation = _drinkAnimation.get())
        animation->onEndAction.Remove(this, &CoffeeCup::InterruptDrink);
    _drinkInteract = nullptr;
    _drinkAnimation = nullptr;
    _isCanThrow = true;
    SetHudShown(true);
}

bool CoffeeCup::DrinkClipPlays() const {
    PlayerAnimation* animation = _drinkAnimation.get();
    // A missing player animation, clip or layer counts as not playing, so Update then ends the
    // drink.
    if (!animation) return false;
    const engine::AnimationClip* clip = animation->drinkAnim.get();
    engine::ClipPlayerLayer* layer = animation->ActionLayer();
    return clip && layer && layer->IsPlaying(*clip);
}

void CoffeeCup::Update() {
    // Another action that takes the action layer over ends no action: the drink clip is gone.
    if (_drinking && !DrinkClipPlays()) InterruptDrink();
}

void CoffeeCup::OnDisable() {
    // Update can't be relied on once the cup is disabled, so the display and the throw flag are
    // restored here.
    if (_drinking) InterruptDrink();
}

void CoffeeCup::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickCoffeeCupStep", pickCoffeeCupStep)("getCoffeeFromMachineStep", getCoffeeFromMachineStep)(
        "drinkCoffeeStep", drinkCoffeeStep)("coffeeSurface", coffeeSurface)(
        "AutoComeBackRoot", _autoComeBackRoot)("drinkSound", drinkSound)("_isCanThrow",
                                                                         _isCanThrow);
}

LUMORA_REGISTER_COMPONENT(CoffeeCup);
LUMORA_REGISTER_OPERATION(CoffeeCup, FillCoffee);
LUMORA_REGISTER_OPERATION(CoffeeCup, RemoveCoffeeInside);

}  // namespace game
