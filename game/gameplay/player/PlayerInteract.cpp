/*
 * Turns gaze, taps and buttons into calls on interactable objects, with InteractData as the shared
 * record of what is viewed, focused and carried. Each Update refreshes that record from the gaze
 * before it looks at the tap, and the buttons later act on the focus or carried item they find
 * there. Work that must match an animation is split in two: a request such as Hatch starts the
 * clip, and the clip's event comes back to finish it. Input handlers live from Start to OnDestroy,
 * while the level-complete handler also follows enable and disable. Completing the level switches
 * gaze and taps off.
 */
#include "game/gameplay/player/PlayerInteract.h"

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/LayerNamesField.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputActionReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "game/AnalyticManager.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameplayConfig.h"
#include "game/Layer.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/interact_items/shopping/SmartPhone.h"
#include "game/gameplay/player/LayerManager.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"
#include "game/utilities/LMInput.h"
#include "game/utils/AudioAssistant.h"
#include "game/utils/Utils.h"

namespace game {

using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector2;
using engine::Vector3;

namespace {

// Null when the player or its animation is unset, so callers test one pointer instead of two.
PlayerAnimation* AnimationOf(const engine::Ref<Player>& player) {
    return player ? player->Animation() : nullptr;
}

}  // namespace

// ---- Lifecycle ----

void PlayerInteract::Start() {
    // Input handlers are bound here and released in OnDestroy. OnDisable does not touch them, so
    // disabling the component by itself does not unbind the buttons.
    SubscribeInputs(true);
    if (game::InteractData* data = InteractData()) data->SetPlayer(player.get());
    if (EventGlobalManager* hub = Evm()) {
        hub->OnSetInteractRangeMultiplier.Add(this, &PlayerInteract::SetInteractRangeMultiplier);
        hub->OnResetInteractRangeMultiplier.Add(this,
                                                &PlayerInteract::ResetInteractRangeMultiplier);
    }
    _started = true;
    SubscribeLevelComplete();
}

void PlayerInteract::OnEnable() {
    // The first subscription waits for Start; later enables take it up again.
    if (_started) SubscribeLevelComplete();
}

// Undone by OnEnable, unless the event was already heard.
void PlayerInteract::OnDisable() {
    if (EventGlobalManager* hub = Evm())
        hub->onLevelComplete.Remove(this, &PlayerInteract::HandleLevelComplete);
}

void PlayerInteract::OnDestroy() {
    SubscribeInputs(false);
    if (EventGlobalManager* hub = Evm()) {
        hub->onLevelComplete.Remove(this, &PlayerInteract::HandleLevelComplete);
        hub->OnSetInteractRangeMultiplier.Remove(this, &PlayerInteract::SetInteractRangeMultiplier);
        hub->OnResetInteractRangeMultiplier.Remove(this,
                                                   &PlayerInteract::ResetInteractRangeMultiplier);
    }
}

// One table serves both directions, so a handler added here is removed with the same action and
// method. A new button needs one new row.
void PlayerInteract::SubscribeInputs(bool subscribe) {
    using Handler = void (PlayerInteract::*)(const ActionContext&);
    const std::pair<engine::InputActionReference*, Handler> bindings[] = {
        {interactInput.get(), &PlayerInteract::OnInteractInput},
        {throwInput.get(), &PlayerInteract::OnThrowInput},
        {useSecondaryInput.get(), &PlayerInteract::OnUseSecondaryInput},
        {focusItemActionInput.get(), &PlayerInteract::OnFocusItemActionInput},
    };
    for (const auto& [reference, handler] : bindings) {
        engine::InputAction* action = reference ? reference->action() : nullptr;
        // An input with no reference or no action is skipped, and the other rows still bind.
        if (!action) continue;
        if (subscribe) {
            action->performed.Add(this, handler);
            // The action must be enabled to report presses. Unsubscribing removes the handler but
            // leaves the action enabled.
            if (!action->enabled()) action->Enable();
        } else {
            action->performed.Remove(this, handler);
        }
    }
}

void PlayerInteract::SubscribeLevelComplete() {
    // Once the event was heard, enabling the component again does not subscribe again, so an
    // interaction switched back on afterwards is not cut off by a later event.
    if (_levelCompleteHeard) return;
    if (EventGlobalManager* hub = Evm())
        hub->onLevelComplete.AddOnce(this, &PlayerInteract::HandleLevelComplete);
}

void PlayerInteract::HandleLevelComplete() {
    _levelCompleteHeard = true;
    SetCanInteract(false);
}

// ---- Gaze ----

void PlayerInteract::Update() {
    // The gaze goes first because UseTapped compares the tapped item with the focus, which should
    // be this frame's. Both stop when interaction is off, which is why SetCanInteract clears the
    // view and focus itself.
    if (!_canInteract) return;
    UpdateGaze();
    if (TapsAllowed()) UpdateTap();
}

// An interactable on the collider's own object wins over an InteractableCollider beside it. Null
// means the collider stands for nothing usable, and callers treat that like a miss.
IInteractable* PlayerInteract::ResolveInteractable(engine::Collider* collider) {
    if (!collider) return nullptr;
    GameObject* go = collider->gameObject();
    if (auto* own = go->GetComponent<IInteractable>()) return own;
    if (auto* stand = go->GetComponent<InteractableCollider>()) return stand->ParentInteractable();
    return nullptr;
}

// Without data or an origin the last view and focus stay as they are. Otherwise each frame ends
// with both set or cleared.
void PlayerInteract::UpdateGaze() {
    game::InteractData* data = InteractData();
    if (!data || !raycastOrigin) return;
    const engine::Transform* origin = raycastOrigin.get();
    RaycastHit hit;
    IInteractable* item = nullptr;
    // The radius gives some slack around the centre line: with the default 0.15, an object
    // slightly off centre is still hit. The first hit decides, so a collider on these layers that
    // resolves to nothing clears the focus even with an interactable behind it.
    if (Physics::SphereCast(origin->position(), castRadius, origin->forward(), hit, InteractRange(),
                            interactLayer)) {
        item = ResolveInteractable(hit.collider());
    }
    if (item) {
        UpdateViewingItem(item);
        // CanInteract is asked every frame, so an item that stops being usable loses its focus and
        // highlight while it is still being viewed.
        UpdateFocusItem(item->CanInteract(data) ? item : nullptr);
    } else {
        UpdateViewingItem(nullptr);
        UpdateFocusItem(nullptr);
    }
}

// View is called on changes only, not every frame. The old item is told before the record changes
// and the new one after it. Items that are not IViewable, and null on either side, fail the cast
// and are just recorded.
void PlayerInteract::UpdateViewingItem(IGameObject* item) {
    game::InteractData* data = InteractData();
    if (!data) return;
    IGameObject* old = data->ViewingItem();
    if (item == old) return;
    if (auto* viewable = dynamic_cast<IViewable*>(old)) viewable->View(false);
    data->SetViewingItem(item);
    if (auto* viewable = dynamic_cast<IViewable*>(item)) viewable->View(true);
}

void PlayerInteract::UpdateFocusItem(IInteractable* item) {
    game::InteractData* data = InteractData();
    if (!data) return;
    if (!item) {
        ResetFocus();
        return;
    }
    // Keeps the highlight from being switched off and on again each frame while the same item
    // stays in focus.
    if (item == data->FocusingItem()) return;
    ResetFocus();
    HighlightInteract style = HighlightInteract::Default;
    if (auto* overrider = dynamic_cast<IHighlightOverrider*>(item))
        style = overrider->HighlightType();
    // The record is written before Highlight, so whatever Highlight runs already finds the new
    // focus and its style there.
    data->SetFocusItem(item, style);
    item->Highlight(true);
}

// Writes only when there is a focus or a leftover style, so the gaze can call it on every empty
// frame without setting the record again.
void PlayerInteract::ResetFocus() {
    game::InteractData* data = InteractData();
    if (!data) return;
    if (IInteractable* focused = data->FocusingItem()) {
        focused->Highlight(false);
        data->SetFocusItem(nullptr, HighlightInteract::None);
    } else if (data->HighlightType() != HighlightInteract::None) {
        // The focused object was destroyed: its highlight style must not outlive it.
        data->SetFocusItem(nullptr, HighlightInteract::None);
    }
}

// ---- Taps ----

bool PlayerInteract::TapsAllowed() {
    // A missing link anywhere in the config chain counts as taps off. The chain is walked each
    // frame, so a changed setting applies at the next Update.
    ConfigManager* cfg = Cfg();
    GameConfig* game = cfg ? cfg->gameCfg.get() : nullptr;
    GameplayConfig* gameplay = game ? game->gameplayConfig.get() : nullptr;
    return gameplay && gameplay->canTapObjectToInteract;
}

// Uses the gaze's range and layers, but a thin ray that starts from the camera instead of
// raycastOrigin, so the two can find different items at the edge of the range.
IInteractable* PlayerInteract::CastFromScreen(Vector2 screenPoint) const {
    if (!cam) return nullptr;
    const engine::Ray ray = cam->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, InteractRange(), interactLayer)) return nullptr;
    return ResolveInteractable(hit.collider());
}

// A tap takes two steps, often frames apart: the press remembers a usable item and its screen
// point, and the release uses it only if point and item still match.
void PlayerInteract::UpdateTap() {
    game::InteractData* data = InteractData();
    if (!data) return;
    if (LMInput::IsMouseDown() && !Utils::HasElementAtMousePos()) {
        _lastTouch = LMInput::GetMousePosition();
        IInteractable* item = CastFromScreen(_lastTouch);
        if (item && item->CanInteract(data)) _currentPointerDownObj = item;
    }
    if (LMInput::IsMouseUp() && !Utils::HasElementAtMousePos()) {
        IInteractable* down = _currentPointerDownObj.get();
        if (!down) return;
        const Vector2 position = LMInput::GetMousePosition();
        // The tolerance is far below one pixel: a press at (100, 200) released at (100, 201) has
        // moved 1, which is at least 0.01, so it is dropped as a drag.
        if (glm::distance(position, _lastTouch) >= kTapMoveTolerance) {
            _currentPointerDownObj = nullptr;
            return;
        }
        IInteractable* item = CastFromScreen(position);
        // The item is cast for and asked again, because it may have moved or become unusable while
        // the pointer was held.
        if (item && item == down && item->CanInteract(data)) UseTapped(item);
        _currentPointerDownObj = nullptr;
    }
}

// Expects InteractData to be set, as UpdateTap has checked. The focused item is used at once;
// another one is used from the LookAt callback, and not at all when there is no movement or the
// item has no context object.
void PlayerInteract::UseTapped(IInteractable* item) {
    game::InteractData* data = InteractData();
    if (item == data->FocusingItem()) {
        AnalyticManager::TrackObjectInteract(*item);
        item->Interact(data);
        return;
    }
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    GameObject* context = item->Context();
    if (!movement || !context) return;
    // The callback can run after this call has returned, so it holds Refs instead of raw pointers
    // and tests both, and the data, before use.
    engine::Ref<IInteractable> target = item;
    engine::Ref<PlayerInteract> self = this;
    movement->LookAt(context->transform()->position(), [target, self] {
        if (!target || !self || !self->InteractData()) return;
        AnalyticManager::TrackObjectInteract(*target);
        target->Interact(self->InteractData());
    });
}

// ---- Buttons ----

void PlayerInteract::TryInteract() {
    game::InteractData* data = InteractData();
    IInteractable* focused = data ? data->FocusingItem() : nullptr;
    // The focus dates from the last gaze update, so usability is asked again at the press.
    if (!focused || !focused->CanInteract(data)) return;
    AnalyticManager::TrackObjectInteract(*focused);
    focused->Interact(data);
    onControlAction.Invoke();
}

void PlayerInteract::TryThrowItem() {
    AudioAssistant::Shot(TypeSound::ThrowItem);
    game::InteractData* data = InteractData();
    IPickable* carried = data ? data->CarryingItem() : nullptr;
    if (!carried || !carried->IsCanThrow()) return;
    // The order matters: a refused throw has returned above with record and IK untouched, and the
    // record is emptied only once the item has been thrown.
    carried->Throw(throwDirection.get());
    data->SetCarryingItem(nullptr, false);
    if (PlayerAnimation* animation = AnimationOf(player)) animation->DisableAllCarryIK();
    onControlAction.Invoke();
}

void PlayerInteract::TryUsePhone() {
    PopupOnlineShopping::Show();
}

// The first match wins: a phone opens the shop even if it could also be toggled, and a toggleable
// item is not eaten. Empty hands fail all three casts.
void PlayerInteract::TryUseSecondary() {
    game::InteractData* data = InteractData();
    IPickable* carried = data ? data->CarryingItem() : nullptr;
    if (dynamic_cast<SmartPhone*>(carried)) {
        // No close action: closing this shop leaves the phone in the hand.
        PopupOnlineShopping::Show();
    } else if (auto* toggleable = dynamic_cast<IToggleable*>(carried)) {
        toggleable->Toggle();
    } else if (auto* eatable = dynamic_cast<IEatable*>(carried); eatable && eatable->CanEat()) {
        eatable->Eat(data, {});
    }
    onControlAction.Invoke();
}

void PlayerInteract::TryFocusItemAction() {
    game::InteractData* data = InteractData();
    IInteractable* focused = data ? data->FocusingItem() : nullptr;
    if (auto* context = dynamic_cast<IChangeClothesContext*>(focused))
        context->TriggerChangeClothes();
    onControlAction.Invoke();
}

// ---- Hands ----

bool PlayerInteract::TryDropItem(bool release) {
    game::InteractData* data = InteractData();
    IPickable* carried = data ? data->CarryingItem() : nullptr;
    if (!carried || !carried->IsCanThrow()) return false;
    carried->Drop();
    // Without release the record still names the dropped item, and updating it is left to the
    // caller. The hand IK goes off either way.
    if (release) data->SetCarryingItem(nullptr, false);
    if (PlayerAnimation* animation = AnimationOf(player)) animation->DisableAllCarryIK();
    return true;
}

void PlayerInteract::TryPickCurrentCarryingItem() {
    game::InteractData* data = InteractData();
    IPickable* carried = data ? data->CarryingItem() : nullptr;
    if (!carried) return;
    // Read before Pick and used for both steps, so container and IK belong to the same carry type.
    // The container may be null when none is authored.
    const game::CarryType carryType = carried->CarryType();
    carried->Pick(GetCarryItemContainer(carryType));
    if (PlayerAnimation* animation = AnimationOf(player)) animation->TryEnableCarryIK(carryType);
}

void PlayerInteract::ForceHoldItem(IPickable* pickable, bool instant) {
    game::InteractData* data = InteractData();
    if (!pickable || !data) return;
    pickable->Pick(GetCarryItemContainer(pickable->CarryType()));
    data->SetCarryingItem(pickable, instant);
    // Does the grab step here instead of waiting for the clip's event. It reads the carried item
    // from the record, so it must follow SetCarryingItem; it picks into the same container again
    // and then turns the hand IK on.
    if (instant) TryPickCurrentCarryingItem();
}

// IsCanThrow is not asked, so this also empties the hands of items that TryDropItem refuses.
void PlayerInteract::ForceReleaseOnHandItem(bool destroyItem) {
    game::InteractData* data = InteractData();
    IPickable* carried = data ? data->CarryingItem() : nullptr;
    if (!carried) return;
    if (destroyItem) {
        if (GameObject* go = carried->Context()) engine::Object::Destroy(go);
    } else {
        // Out of the hand container with its physics back, as a drop leaves it: the record is
        // about to say the hands are empty.
        carried->Drop();
    }
    data->SetCarryingItem(nullptr, false);
}

engine::Transform* PlayerInteract::GetCarryItemContainer(game::CarryType carryType) const {
    // Uses find because operator[] would insert an empty entry for an unknown type, and is not
    // available in a const method.
    auto it = carryItemContainerMap.find(carryType);
    return it == carryItemContainerMap.end() ? nullptr : it->second.get();
}

// The callback is stored before the clip starts, so the pull event finds it. There is one slot: a
// second Hatch before the pull replaces the first callback, which then does not run.
void PlayerInteract::Hatch(HarvestProductCarryType carryType, Callback onHatch) {
    _onHatch = std::move(onHatch);
    if (PlayerAnimation* animation = AnimationOf(player)) animation->Harvest(carryType);
}

// The slot is emptied before the call, so a callback that calls Hatch again keeps its new entry;
// clearing afterwards would wipe it. The explicit null is needed because a moved-from callback
// need not be empty.
void PlayerInteract::HandleHarvest() {
    Callback onHatch = std::move(_onHatch);
    _onHatch = nullptr;
    if (onHatch) onHatch();
}

// Without an animation nothing happens, and onWashComplete does not run. The clean flag is not set
// here either.
void PlayerInteract::GetWashed(Callback onWashComplete) {
    PlayerAnimation* animation = AnimationOf(player);
    if (!animation) return;
    // Copied to a local so the lambda does not capture this, and finishing the wash does not
    // depend on the component still existing.
    engine::AssetRef<QuestStepConfig> step = washHandStep;
    animation->WashHand([onWashComplete = std::move(onWashComplete), step] {
        if (onWashComplete) onWashComplete();
        if (step) step->Done();
    });
}

// Switching on only sets the flag, and the next Update finds the view and focus again. Switching
// off must clear them here, since the gaze stops and a highlight would otherwise stay lit.
void PlayerInteract::SetCanInteract(bool canInteract) {
    _canInteract = canInteract;
    if (canInteract) return;
    UpdateViewingItem(nullptr);
    ResetFocus();
}

void PlayerInteract::SetInteractRangeMultiplier(float multiplier) {
    _interactRangeMultiplier = multiplier;
}

void PlayerInteract::ResetInteractRangeMultiplier() {
    _interactRangeMultiplier = 1;
}

void PlayerInteract::ForceUpdateLayerCarryingItem() {
    game::InteractData* data = InteractData();
    IPickable* carried = data ? data->CarryingItem() : nullptr;
    GameObject* go = carried ? carried->Context() : nullptr;
    const int fpv = Layer::FPV();
    // A negative layer number is not passed on to SetLayer.
    if (!go || fpv < 0) return;
    if (LayerManager* layers = LayerManager::Instance()) layers->SetLayer(go, fpv);
}

// True means something on interactLayer was hit, not that it is usable; pass the hit's collider to
// ResolveInteractable to find out.
bool PlayerInteract::TryGetCrosshairInteractableHit(RaycastHit& hit) const {
    return TryGetCrosshairHit(interactLayer, hit);
}

// Having no radius, this ray can miss an object that the gaze's sphere touches and focuses. Use
// hit only when the result is true.
bool PlayerInteract::TryGetCrosshairHit(int layerMask, RaycastHit& hit) const {
    if (!raycastOrigin) return false;
    return Physics::Raycast(raycastOrigin->position(), raycastOrigin->forward(), hit,
                            InteractRange(), layerMask);
}

// ---- Content ----

void PlayerInteract::Reflect(engine::Fields& f) {
    f("player", player)("raycastOrigin", raycastOrigin)("interactLayer", interactLayer);
    // Authoring may name the layers instead of giving bits.
    engine::LayerNamesField(f, "interactLayers", interactLayer);
    // Content is matched by these key strings, some of which differ from the member names, so a
    // member can be renamed freely but a key cannot.
    f("interactRange", interactRange)("carryItemContainerMap", carryItemContainerMap)(
        "throwDirection", throwDirection)("cam", cam)("castRadius", castRadius)(
        "LeftHandHold", _leftHandHold)("InteractData", _interactData)(
        "interactInput", interactInput)("throwInput", throwInput)(
        "useSecondaryInput", useSecondaryInput)("focusItemActionInput", focusItemActionInput)(
        "washHandStep", washHandStep);
}

LUMORA_REGISTER_COMPONENT(PlayerInteract);
LUMORA_REGISTER_OPERATION(PlayerInteract, TryInteract);
LUMORA_REGISTER_OPERATION(PlayerInteract, TryThrowItem);
LUMORA_REGISTER_OPERATION(PlayerInteract, TryUseSecondary);
LUMORA_REGISTER_OPERATION(PlayerInteract, TryUsePhone);
LUMORA_REGISTER_OPERATION(PlayerInteract, TryFocusItemAction);
LUMORA_REGISTER_OPERATION(PlayerInteract, SetCanInteract);

}  // namespace game
