/*
 * Holds one food object and takes it through filling and clearing, either of which may finish
 * later through a callback. GetFilled copies the supply and records the copy in _activeObject, and
 * OnFillComplete then sets _isFilled; both ways of clearing lead to ForgetFood, which destroys the
 * copy and resets the two fields. Callbacks carry the food they were started for, so one that
 * comes late cannot act on a newer food. A carried product takes another path, FeedProduct, which
 * throws it at the bowl and pays for it without touching that state.
 */
#include "game/gameplay/interact/interact_items/pet/PetBowl.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/GameManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/pet/PetSupply.h"
#include "game/gameplay/interact/interact_items/pet/PetSupplyContainer.h"
#include "game/gameplay/interact/pet/FeedPetController.h"
#include "game/gameplay/interact/pet/PetManager.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

bool IsActiveFeedPet(PetType petType) {
    PetManager* manager = PetManager::Instance();
    FeedPetController* feed = manager ? manager->FeedPetController() : nullptr;
    return feed && feed->CheckIsTarget(petType);
}

IContainable* FoodOf(engine::GameObject* object) {
    return object ? object->GetComponent<IContainable>() : nullptr;
}

}  // namespace

IContainable* PetBowl::ActiveContainable() const {
    // Looked up from the object each time, not cached, so no interface pointer outlives the food
    // it belongs to.
    return FoodOf(_activeObject.get());
}

PetSupplyContainer* PetBowl::CarriedBag(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    return dynamic_cast<PetSupplyContainer*>(carried);
}

bool PetBowl::CanInteract(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    if (!carried) return false;
    // Settled here for a feedable product: neither the pet type nor food already in the bowl is
    // considered, only whether this bowl takes products.
    if (dynamic_cast<IPetFeedable*>(carried)) return canReceivePlantProduct;
    PetSupplyContainer* bag = CarriedBag(interactData);
    // The supply is tested here as well, so that Interact can pass it straight on to GetFilled.
    return bag && bag->CheckMatchPetType(targetPetType) && bag->SupplyPrefab() && CheckEmpty();
}

void PetBowl::Interact(InteractData* interactData) {
    if (!CanInteract(interactData)) return;
    if (dynamic_cast<IPetFeedable*>(interactData->CarryingItem())) {
        FeedProduct(interactData);
        return;
    }
    // Only the supply is copied; the bag is not taken from the hand here.
    GetFilled(CarriedBag(interactData)->SupplyPrefab(), nullptr);
}

void PetBowl::FeedProduct(InteractData* interactData) {
    IPickable* carried = interactData->CarryingItem();
    // Taken before the hand lets go, as the object is still needed for the throw.
    engine::GameObject* object = carried->Context();
    Player* player = interactData->Player();
    if (!player && Player::HasInstance()) player = Player::Instance();
    if (player && player->Interact()) {
        // False here, where PetBed passes true for its box: the product still has to fly to the
        // bowl and be fed.
        player->Interact()->ForceReleaseOnHandItem(false);
    } else {
        interactData->SetCarryingItem(nullptr, false);
    }
    AudioAssistant::Shot(TypeSound::ThrowItem);
    if (!object) return;
    engine::Ref<engine::GameObject> product(object);
    engine::TransformTweens::Jump(object->transform(), transform()->position(),
                                  vegetableInsertPower, 1, kInsertTime)
        .OnCompleted([product] {
            // The hop lasts kInsertTime, and the product may be destroyed during it.
            if (!product) return;
            auto* feedable = product->GetComponentInParent<IPetFeedable>(true);
            if (!feedable) return;
            // The payment captures neither the bowl nor the product, so it works even if both are
            // gone when the price arrives. Without a game manager no money is added, but the sound
            // still plays.
            feedable->Feed([](int price) {
                if (GameManager::HasInstance())
                    GameManager::Instance()->AddMoney(price, kFeedPlacement, true);
                AudioAssistant::Shot(TypeSound::EarnMoney);
            });
        });
}

void PetBowl::GetFilled(IContainable* content, Callback onComplete) {
    engine::GameObject* source = content ? content->Context() : nullptr;
    // Here and when the bowl is not empty, the call ends without onComplete, so a caller must not
    // wait for it to learn that a fill was refused.
    if (!source) return;
    // One food at a time: a second one would orphan the first.
    if (!CheckEmpty()) return;
    engine::GameObject* food = engine::Instantiate(source, contentContainer.get());
    engine::Transform* t = food->transform();
    // Sets the copy squarely on the container, whatever local pose and scale the source had.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::QuaternionMath::identity());
    t->SetLocalScale({1, 1, 1});
    // A copy of an inactive source would start inactive too.
    food->SetActive(true);
    // Has to be set before the fill starts: OnFillComplete compares against it, and food that is
    // not containable completes at once, within this call.
    _activeObject = food;
    IContainable* containable = FoodOf(food);
    engine::Ref<PetBowl> self(this);
    engine::Ref<engine::GameObject> filled(food);
    auto done = [self, filled, onComplete] {
        if (self) self->OnFillComplete(filled.get(), onComplete);
    };
    if (containable) {
        containable->GetPutIn(done);
    } else {
        done();
    }
}

void PetBowl::OnFillComplete(const engine::GameObject* food, const Callback& callback) {
    // A fill that ends after its food was taken away leaves the bowl as it is.
    if (!food || food != _activeObject.get()) return;
    // Set before the callback, the step and the event, so that all three find the bowl filled.
    _isFilled = true;
    if (callback) callback();
    if (fillFoodStep && IsActiveFeedPet(targetPetType)) fillFoodStep->Done();
    onFilled.Invoke();
}

void PetBowl::GetCleared(Callback onComplete) {
    IContainable* food = ActiveContainable();
    // An empty bowl counts as already cleared, so the callback still comes, at once.
    if (!_activeObject) {
        _isFilled = false;
        if (onComplete) onComplete();
        return;
    }
    engine::Ref<PetBowl> self(this);
    engine::Ref<engine::GameObject> cleared(_activeObject.get());
    auto done = [self, cleared, onComplete] {
        if (self) self->OnClearComplete(cleared.get(), onComplete);
    };
    if (food) {
        // The end may come later through done; until then the food remains the current one and the
        // bowl is not empty of it.
        food->GetCleared(false, done);
    } else {
        done();
    }
}

void PetBowl::OnClearComplete(const engine::GameObject* food, const Callback& callback) {
    // Only the destroying depends on the food being current. The callback is called regardless, so
    // whoever asked for the clearing is not left waiting.
    if (food && food == _activeObject.get()) ForgetFood();
    if (callback) callback();
}

void PetBowl::GetClearedInstant() {
    if (!_activeObject) return;
    if (IContainable* food = ActiveContainable()) food->GetCleared(true, nullptr);
    // Does not wait for the food's own clearing. If an earlier GetCleared is still under way, its
    // end no longer matches the current food and just calls its callback.
    ForgetFood();
}

void PetBowl::ForgetFood() {
    _isFilled = false;
    if (_activeObject) engine::Object::Destroy(_activeObject.get());
    // Dropped at once, so that ActiveContainable returns null from here on and the bowl can take a
    // new food.
    _activeObject = nullptr;
}

// The feed quest is not consulted here, unlike the clean and purchase indicators of PetBed, so the
// caller decides when this is due.
void PetBowl::TryShowIndicatorForFillStep() {
    ShowIndicator(fillFoodStep.get());
}

void PetBowl::ShowIndicator(QuestStepConfig* step) {
    if (!indicator) return;
    indicator->SetStepConfig(step);
    indicator->SetIndicator(true);
}

void PetBowl::HideIndicator() {
    if (indicator) indicator->SetIndicator(false);
}

void PetBowl::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void PetBowl::Reflect(engine::Fields& f) {
    f("targetPetType", targetPetType)("contentContainer", contentContainer)(
        "standPoint", standPoint)("highlight", highlight)("canReceivePlantProduct",
                                                          canReceivePlantProduct)(
        "vegetableInsertPower", vegetableInsertPower)("fillFoodStep", fillFoodStep)(
        "indicator", indicator)("onFilled", onFilled);
}

LUMORA_REGISTER_COMPONENT(game::PetBowl);
LUMORA_REGISTER_OPERATION(game::PetBowl, GetClearedInstant);
LUMORA_REGISTER_OPERATION(game::PetBowl, TryShowIndicatorForFillStep);
LUMORA_REGISTER_OPERATION(game::PetBowl, ShowIndicator);
LUMORA_REGISTER_OPERATION(game::PetBowl, HideIndicator);

}  // namespace game
