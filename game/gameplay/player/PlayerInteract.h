// The player's hands and gaze: finds the object in the middle of the view, focuses and
// highlights it, uses it on a tap or a button, and owns the hand containers of carried items.
//
// Each frame, while interaction is on: a sphere cast from `raycastOrigin` along its forward
// views whatever interactable it hits and focuses it only when it can be used now; then a tap
// (pointer down and up at the same spot, off the UI) uses the object under it, turning the view
// to it first when it is not the focus. The four buttons are input actions (interact, throw,
// use secondary, focus action); each raises `onControlAction` after it acted, a tap never does.
#pragma once

#include <functional>
#include <map>

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/physics/RaycastHit.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Camera;
class Collider;
class InputActionReference;
class Transform;
}  // namespace engine

namespace game {

class InteractData;
class Player;
class QuestStepConfig;

class PlayerInteract : public LMBehaviour, public IWashable {
public:
    static constexpr float kTapMoveTolerance = 0.01f;  // screen pixels

    engine::Ref<game::Player> player;
    // Origin and forward of the gaze.
    engine::Ref<engine::Transform> raycastOrigin;
    // Layers that can be focused or tapped (bits; content may name them as "interactLayers").
    int interactLayer = 0;
    float interactRange = 2;
    std::map<game::CarryType, engine::Ref<engine::Transform>> carryItemContainerMap;
    // Its forward and up axes give the throw direction.
    engine::Ref<engine::Transform> throwDirection;
    // The camera taps are cast through.
    engine::Ref<engine::Camera> cam;
    float castRadius = 0.15f;
    engine::AssetRef<engine::InputActionReference> interactInput;
    engine::AssetRef<engine::InputActionReference> throwInput;
    engine::AssetRef<engine::InputActionReference> useSecondaryInput;
    engine::AssetRef<engine::InputActionReference> focusItemActionInput;
    // Marked done when the hands are washed.
    engine::AssetRef<QuestStepConfig> washHandStep;

    // Raised after every button that acted.
    engine::Event<> onControlAction;
    engine::Event<> onCompleteDrink;
    engine::Event<> onReadyGetLiquid;
    engine::Event<> onDoneGetLiquid;
    engine::Event<> onOpenObject;
    engine::Event<> onCloseObject;

    game::InteractData* InteractData() const { return _interactData.get(); }
    void SetInteractData(engine::AssetRef<game::InteractData> data) { _interactData = data; }
    // Where the milk bottle parks its lid.
    engine::Transform* LeftHandHold() const { return _leftHandHold.get(); }
    float InteractRange() const { return interactRange * _interactRangeMultiplier; }
    bool CanInteractNow() const { return _canInteract; }

    // The interact button: uses the focused object when it can be used now.
    void TryInteract();
    // The throw button: throws a throwable carried item along `throwDirection`. The throw
    // sound plays on every press.
    void TryThrowItem();
    // The use-secondary button: a carried phone opens the shop; otherwise switches a carried
    // toggleable, or eats a carried eatable.
    void TryUseSecondary();
    // Opens the online shop without a close action.
    void TryUsePhone();
    // The focus-action button: changes the focused character's clothes.
    void TryFocusItemAction();
    // Drops a throwable carried item where it is (and, with `release`, empties the hands in the
    // record); false, doing nothing, when nothing throwable is carried.
    bool TryDropItem(bool release);
    // The grab moment of the pick animation: the carried item into its hand container, then the
    // hand IK of its carry type.
    void TryPickCurrentCarryingItem();
    // Puts the item into the hand at once; `instant` skips the pick animation too.
    void ForceHoldItem(IPickable* pickable, bool instant);
    // Empties the hands: the item is destroyed, or dropped where it is (out of the hand
    // container, physics back on). Callers that move it on afterwards freeze it themselves.
    void ForceReleaseOnHandItem(bool destroyItem);
    // Null when no container is authored for the carry type.
    engine::Transform* GetCarryItemContainer(game::CarryType carryType) const;
    // Plays the harvest pull; `onHatch` runs at its pull moment (HandleHarvest).
    void Hatch(HarvestProductCarryType carryType, Callback onHatch);
    void HandleHarvest();
    // Gaze and taps run only while on; off also forgets what is viewed and focused.
    void SetCanInteract(bool canInteract);
    void SetInteractRangeMultiplier(float multiplier);
    void ResetInteractRangeMultiplier();
    // The carried item's object tree into the first-person layer.
    void ForceUpdateLayerCarryingItem();
    // A plain ray (not the gaze's sphere) from `raycastOrigin` over the interact range.
    bool TryGetCrosshairInteractableHit(engine::RaycastHit& hit) const;
    bool TryGetCrosshairHit(int layerMask, engine::RaycastHit& hit) const;

    // The interactable a collider stands for: its own, or the parent of an InteractableCollider.
    static IInteractable* ResolveInteractable(engine::Collider* collider);

    // The player's own hands as a washable thing.
    bool IsClean() override { return _isClean; }
    void SetIsClean(bool value) override { _isClean = value; }
    // Plays the hand wash; when it ends, `onWashComplete`, then the wash step is done.
    void GetWashed(Callback onWashComplete) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

protected:
    engine::AssetRef<game::InteractData> _interactData;
    engine::Ref<engine::Transform> _leftHandHold;
    bool _isClean = false;

private:
    using ActionContext = engine::InputAction::CallbackContext;

    void UpdateGaze();
    void UpdateTap();
    void UpdateViewingItem(IGameObject* item);
    void UpdateFocusItem(IInteractable* item);
    void ResetFocus();
    IInteractable* CastFromScreen(engine::Vector2 screenPoint) const;
    bool TapsAllowed();
    void UseTapped(IInteractable* item);

    void SubscribeInputs(bool subscribe);
    void SubscribeLevelComplete();
    void HandleLevelComplete();
    void OnInteractInput(const ActionContext&) { TryInteract(); }
    void OnThrowInput(const ActionContext&) { TryThrowItem(); }
    void OnUseSecondaryInput(const ActionContext&) { TryUseSecondary(); }
    void OnFocusItemActionInput(const ActionContext&) { TryFocusItemAction(); }

    bool _canInteract = true;
    engine::Ref<IInteractable> _currentPointerDownObj;
    float _interactRangeMultiplier = 1;
    engine::Vector2 _lastTouch{0, 0};
    Callback _onHatch;
    bool _started = false;
    // The level-complete event counts once in this component's life.
    bool _levelCompleteHeard = false;
};

}  // namespace game
