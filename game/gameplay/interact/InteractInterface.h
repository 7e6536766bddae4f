// The vocabulary between the player and everything she can look at, use or carry. Objects
// implement these beside their component base; the player's interaction asks them through it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/core/Event.h"

namespace engine {
// Declarations are enough here, because the interfaces use these types only through pointers.
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// InteractData.h includes this header, so the record can only be declared here; including it back
// would make a circle.
class InteractData;
class InteractableItemConfig;
class QuestStepConfig;
class DishConfig;
class DiaperChangeData;
class DailyClothesData;

// ---- Enumerations (values are fixed: content and saved records store them) ----

// The hand pose of a carried item: it picks the hand container, the pick clip and the hand IK.
enum class CarryType : int {
    RightHandLoose = 0,
    TwoHand = 1,
    RightHold = 2,
    RightHandTight = 3,
    FireExtinguish = 4,
    TwoHandHold = 5,
    HoldBasketball = 6,
    TwoHandRide = 7,
};
// Repeats the enumerators by hand, so a new carry type has to be added to this list as well.
LUMORA_ENUM(CarryType, RightHandLoose, TwoHand, RightHold, RightHandTight, FireExtinguish,
            TwoHandHold, HoldBasketball, TwoHandRide)

enum class HighlightInteract : int { None = 0, Default = 1, Warning = 2, Flicker = 3 };
LUMORA_ENUM(HighlightInteract, None, Default, Warning, Flicker)

// What the eat button shows for an eatable item.
enum class EatType : int { Eat = 0, Drink = 1 };
LUMORA_ENUM(EatType, Eat, Drink)

// The pose for pulling a product off a plant.
enum class HarvestProductCarryType : int { RightHand = 0, TwoHand = 1 };
LUMORA_ENUM(HarvestProductCarryType, RightHand, TwoHand)

// The hand the player's eat animation uses.
enum class EatStyle : int { Right = 0, Left = 1, Both = 2 };
LUMORA_ENUM(EatStyle, Right, Left, Both)

// Who a cooked dish is for.
enum class DishServeTarget : int { Table = 0, Sister = 1, Father = 2 };
LUMORA_ENUM(DishServeTarget, Table, Sister, Father)

using Callback = std::function<void()>;

// ---- Core protocol ----

class IGameObject {
public:
    // Virtual, so an object deleted through an interface pointer is destroyed as its real type.
    virtual ~IGameObject() = default;
    // The scene object that stands for the thing.
    virtual engine::GameObject* Context() = 0;
};

// The virtual base keeps a single IGameObject part in an object that implements several of these
// interfaces. Without it, Context() and the conversion to IGameObject would be ambiguous.
class IInteractable : public virtual IGameObject {
public:
    // Whether use is refused here is up to the object: BasicPet asks CanInteract again,
    // BasicToggleable flips without asking. Callers that need the check have to make it first.
    virtual void Interact(InteractData* interactData) = 0;
    // The answer may depend on the record. BasicPet refuses while something is carried and counts
    // a null record as empty hands.
    virtual bool CanInteract(InteractData* interactData) = 0;
    // One method serves both directions; InteractableTemplate runs its focus slot on true and its
    // lose-focus slot on false.
    virtual void Highlight(bool highlighted) = 0;
};

// What InteractData stores as the carried item. If the object is also an IToggleable and active,
// the record switches it off when another item, or none, takes its place.
class IPickable : public virtual IInteractable {
public:
    // The return type needs game:: because the method has the same name as the enum and hides it
    // inside the class. InteractData hands the value to the pick animation.
    virtual game::CarryType CarryType() = 0;
    virtual std::string ItemId() = 0;
    virtual bool IsInHand() = 0;
    virtual void SetIsInHand(bool value) = 0;
    virtual bool IsCanThrow() = 0;
    // `parent` is the hand container.
    virtual void Pick(engine::Transform* parent) = 0;
    virtual void Unpick() = 0;
    // `forwardTrans` gives the throw direction.
    virtual void Throw(engine::Transform* forwardTrans) = 0;
    virtual void Drop() = 0;
    // A pointer, so listeners attach to the object's own event and not to a copy.
    virtual engine::Event<>* PickedEvent() = 0;
    virtual engine::Event<>* UnpickedEvent() = 0;
};

// Told when the player's gaze enters and leaves, whether or not the object can be used.
class IViewable : public virtual IGameObject {
public:
    virtual void View(bool viewing) = 0;
};

// The style to use instead of Default when the object is focused.
class IHighlightOverrider {
public:
    // This interface has no IGameObject base to supply a virtual destructor, so it declares its
    // own, as the other independent interfaces below do.
    virtual ~IHighlightOverrider() = default;
    virtual HighlightInteract HighlightType() = 0;
};

// Unrelated to IInteractable and IPickable by inheritance, so code holding one of those reaches it
// with dynamic_cast, as InteractData does for the carried item.
class IToggleable {
public:
    virtual ~IToggleable() = default;
    virtual bool IsActive() = 0;
    // Not the same as toggling: in BasicToggleable this writes the flag alone, while Toggle also
    // runs the on or off slot.
    virtual void SetIsActive(bool value) = 0;
    // Flips whatever state there is, so a caller that wants a definite state reads IsActive first.
    virtual void Toggle() = 0;
};

class IEatable {
public:
    virtual ~IEatable() = default;
    virtual bool CanEat() = 0;
    // The default is an empty function, and calling an empty std::function throws, so an
    // implementation has to test onComplete first. Default arguments follow the static type: an
    // override that omits this one requires the argument from callers that use its own class.
    virtual void Eat(InteractData* interactData, Callback onComplete = {}) = 0;
    // Qualified for the same reason as IPickable's CarryType: the method hides the enum's name.
    virtual game::EatType EatType() = 0;
    virtual bool IsItemForEating() = 0;
};

class IChangeClothesContext {
public:
    virtual ~IChangeClothesContext() = default;
    virtual bool CanChangeClothes() = 0;
    virtual void TriggerChangeClothes() = 0;
};

// ---- Placing of ordered items ----

class IInteractableLoadableItem;

class IInteractableContainer {
public:
    virtual ~IInteractableContainer() = default;
    virtual void Unload(IInteractableLoadableItem* item) = 0;
    // Asks by config and not by instance, so the caller needs no item to put the question.
    virtual bool CheckContains(InteractableItemConfig* itemConfig) = 0;
};

class IInteractableLoadable : public virtual IInteractable {
public:
    virtual InteractableItemConfig* TargetItemConfig() = 0;
    // The callback is given a loadable, so one function can serve several of them and tell them
    // apart.
    virtual void GetUnload(std::function<void(IInteractableLoadable*)> onGetLoad) = 0;
    virtual void GetLoad() = 0;
    // GetUnfocus receives no step, so an implementation that needs this one until then has to
    // remember it.
    virtual void GetFocus(QuestStepConfig* questStepConfig) = 0;
    virtual void GetUnfocus() = 0;
};

class IInteractableLoadableItem : public virtual IInteractable {
public:
    virtual void HandleStartLoad() = 0;
    virtual void HandleEndLoad() = 0;
    // The point the item is parented to while it flies in.
    virtual engine::Transform* GetLoadParent() = 0;
};

// ---- Object interfaces: the household activities' vocabulary ----

class IBaby : public virtual IPickable {};

class IBabyPlacing : public virtual IInteractable {
public:
    // Tells whether a baby is inside, not which one.
    virtual bool IsBabyInside() = 0;
    virtual void SetIsBabyInside(bool value) = 0;
};

class ICanBath {
public:
    virtual ~ICanBath() = default;
    virtual bool IsInBathTub() = 0;
    virtual void SetIsInBathTub(bool value) = 0;
    // The unit of the amount is not fixed by the type, so the giver and the receiver have to agree
    // on it; the same goes for GetShowered.
    virtual void GetSoap(float value) = 0;
    virtual void GetShowered(float value) = 0;
};

class ICanChangeDiaper {
public:
    virtual ~ICanChangeDiaper() = default;
    // Needs game:: because the method has the same name as the class it returns.
    virtual game::DiaperChangeData* DiaperChangeData() = 0;
    virtual void ApplyPowder() = 0;
    virtual void WearNewDiaper() = 0;
};

class IMilkFeed {
public:
    virtual ~IMilkFeed() = default;
    virtual bool NeedMilk() = 0;
    virtual void SetNeedMilk(bool value) = 0;
    virtual void GetMilk() = 0;
};

class IMilkPowderContainer {
public:
    virtual ~IMilkPowderContainer() = default;
    virtual bool HasPowder() = 0;
    virtual void SetHasPowder(bool value) = 0;
    // Separate from HasPowder: being filled and being ready for a transfer are two states with
    // their own setters, and setting one through this interface promises nothing about the other.
    virtual bool CanGetMilkPowder() = 0;
    virtual void SetCanGetMilkPowder(bool value) = 0;
    // Both ends of a transfer share this interface. Giving names the target and getting names the
    // source, so one object can take part on either side.
    virtual void GiveMilkPowder(IMilkPowderContainer* target) = 0;
    virtual void GetMilkPowder(IMilkPowderContainer* source) = 0;
};

// Declared ahead because the water container below takes a pointer to it before the class is
// defined.
class IWashable;

class IWashWaterContainer {
public:
    virtual ~IWashWaterContainer() = default;
    virtual bool IsWashing() = 0;
    virtual void SetIsWashing(bool value) = 0;
    // The record comes along so that an implementation can reach the player and what she carries.
    virtual void Wash(IWashable* washableItem, InteractData* interactData) = 0;
};

class IDrinkWaterContainer {
public:
    virtual ~IDrinkWaterContainer() = default;
    virtual bool HasWater() = 0;
    virtual void SetHasWater(bool value) = 0;
    virtual bool CanGetDrinkWater() = 0;
    virtual void SetCanGetDrinkWater(bool value) = 0;
    virtual void GiveWater(IDrinkWaterContainer* target) = 0;
    // Unlike Eat, this has no default callback, so a caller with nothing to do afterwards passes
    // an empty one, and an implementation has to allow for that.
    virtual void GetWater(IDrinkWaterContainer* source, Callback onComplete) = 0;
};

class IWashable {
public:
    virtual ~IWashable() = default;
    virtual bool IsClean() = 0;
    virtual void SetIsClean(bool value) = 0;
    // Completion is reported by callback, so the washing may go on after this call returns.
    virtual void GetWashed(Callback onCompleteWash) = 0;
};

// Has IGameObject as a base, unlike IDrinkWaterContainer, so the scene object of a coffee
// container can be had without a cast.
class ICoffeeContainer : public virtual IGameObject {
public:
    virtual bool HasCoffee() = 0;
    virtual void SetHasCoffee(bool value) = 0;
    virtual bool CanGetCoffee() = 0;
    virtual void SetCanGetCoffee(bool value) = 0;
    virtual void GiveCoffee(ICoffeeContainer* target) = 0;
    // Takes the record where the drinking water's counterpart takes a callback; the end of a pour
    // can be followed through IsGettingCoffee instead.
    virtual void GetCoffee(ICoffeeContainer* source, InteractData* interactData) = 0;
    virtual bool IsGettingCoffee() = 0;
    virtual void SetIsGettingCoffee(bool value) = 0;
};

class IExtinguishable {
public:
    virtual ~IExtinguishable() = default;
    virtual bool IsFlaring() = 0;
    virtual void SetIsFlaring(bool value) = 0;
    virtual void GetExtinguished() = 0;
};

class IClothesContainer {
public:
    virtual ~IClothesContainer() = default;
    virtual DailyClothesData* InsideDailyClothesData() = 0;
    virtual void SetInsideDailyClothesData(DailyClothesData* value) = 0;
    virtual bool IsClothesInside() = 0;
    virtual void AssignClothes(DailyClothesData* dailyClothesData) = 0;
};

class IDishContainer {
public:
    virtual ~IDishContainer() = default;
    virtual bool CanServe() = 0;
    virtual DishConfig* ServedDish() = 0;
    virtual void SetServedDish(DishConfig* value) = 0;
    virtual void OnServed(InteractData* interactData) = 0;
    // Lets code choose a container by whom it serves without knowing its class.
    virtual DishServeTarget Target() = 0;
};

class ICanBeWater : public virtual IInteractable {
public:
    // Both overloads are pure, so a concrete class has to define the one with an amount and the
    // one without. A class that declares just one of them hides the other from calls through its
    // own type.
    virtual void GetWater() = 0;
    virtual void GetWater(float point) = 0;
};

class IIndicatable {
public:
    virtual ~IIndicatable() = default;
    virtual void ShowIndicator() = 0;
    virtual void HideIndicator() = 0;
};

class IFoodContainer {
public:
    virtual ~IFoodContainer() = default;
    virtual void StorageFood(InteractData* interactData) = 0;
};

class IContainable;

class IFillable : public virtual IInteractable {
public:
    virtual void GetFilled(IContainable* content, Callback onComplete) = 0;
    // Differs in its parameters from IContainable's GetCleared, so a class that is both a
    // container and a content has to define each of them.
    virtual void GetCleared(Callback onComplete) = 0;
};

class IContainable : public virtual IInteractable {
public:
    virtual void GetPutIn(Callback onComplete) = 0;
    virtual void GetCleared(bool instant, Callback onComplete) = 0;
};

class IKickable : public virtual IInteractable {
public:
    // The three kicks describe the push differently. For an object at the origin, source (-1, 0,
    // 0), target (1, 0, 0) and direction (1, 0, 0) all mean a push along +x.
    virtual void GetKickedFrom(const engine::Vector3& sourcePosition, float strength) = 0;
    virtual void GetKickedTo(const engine::Vector3& targetPosition, float strength) = 0;
    virtual void GetKickedAlong(const engine::Vector3& direction, float strength) = 0;
};

class IRemovable : public virtual IInteractable {
public:
    virtual void OnStartRemoved() = 0;
    virtual void GetRemoved() = 0;
};

class ICanToast {
public:
    virtual ~ICanToast() = default;
    virtual void GetToasted(InteractData* interactData) = 0;
};

class ICleanable {
public:
    virtual ~ICleanable() = default;
    // IWashable declares the same signature, so in a class that implements both, one override
    // answers for both.
    virtual bool IsClean() = 0;
    virtual void GetCleaned() = 0;
};

// A virtual base, so a class that also inherits ICleanable by another path still has a single
// cleanable part.
class ISprayerCleanable : public virtual ICleanable {
public:
    virtual void GetSprayCleaned(float value) = 0;
};

class IContactable {
public:
    virtual ~IContactable() = default;
    virtual void GetContact(engine::GameObject* source) = 0;
};

class IObjectTargeting {
public:
    virtual ~IObjectTargeting() = default;
    // Same signature as IPickable's Throw: a pickable that also has this interface serves both
    // with one override.
    virtual void Throw(engine::Transform* forwardTrans) = 0;
};

// A marker without operations. The virtual destructor makes it polymorphic, which lets
// dynamic_cast test an object for it.
class IEjectable {
public:
    virtual ~IEjectable() = default;
};

class IMicrowaveCookable : public virtual IGameObject {
public:
    // Matches IPickable's PickedEvent, so a pickable that can be cooked exposes one event through
    // both interfaces.
    virtual engine::Event<>* PickedEvent() = 0;
};

class ISlipperySlidable {
public:
    virtual ~ISlipperySlidable() = default;
    virtual void Slide() = 0;
};

class IHatchable : public virtual IInteractable {
public:
    virtual float SizeModifier() = 0;
    virtual void SetSizeModifier(float value) = 0;
    virtual bool IsGettingHatched() = 0;
    virtual void SetIsGettingHatched(bool value) = 0;
    // The callbacks are meant for later moments, so an implementation has to keep them beyond this
    // call.
    virtual void InitHatchable(Callback onPick, Callback onHatch) = 0;
    virtual void SetSize(float sizeModifier) = 0;
    virtual void GetHatched() = 0;
};

class ICanWater {
public:
    virtual ~ICanWater() = default;
    virtual bool IsWatering() = 0;
    virtual void SetIsWatering(bool value) = 0;
    virtual void Water(ICanBeWater* target) = 0;
};

class IStockable : public virtual IGameObject {
public:
    virtual bool IsStockLock() = 0;
    virtual void SetIsStockLock(bool value) = 0;
    // tryUnlock returns a bool and can therefore refuse; handleUnlock only reports and has no say.
    virtual void InitStock(std::function<bool()> tryUnlock, Callback handleUnlock) = 0;
    virtual void UnlockStock() = 0;
    virtual void GetStockCleared() = 0;
    virtual bool CheckHasStock() = 0;
};

class IPetFeedable {
public:
    virtual ~IPetFeedable() = default;
    // The number comes back through the callback, not as a return value, so it may arrive after
    // the call has ended.
    virtual void Feed(std::function<void(int)> onFeed) = 0;
};

class IHarvestable {
public:
    virtual ~IHarvestable() = default;
    virtual void GetHarvested(std::function<void(int)> onEarn) = 0;
};

class ISuckable : public virtual IGameObject {
public:
    virtual bool IsGettingSucked() = 0;
    virtual void SetIsGettingSucked(bool value) = 0;
    // Separate from CompleteGetSucked, which leaves the time between the two to the caller.
    virtual void GetSucked() = 0;
    virtual void CompleteGetSucked() = 0;
};

// A marker like IEjectable: an object either has it or not.
class ICanDig {
public:
    virtual ~ICanDig() = default;
};

}  // namespace game
