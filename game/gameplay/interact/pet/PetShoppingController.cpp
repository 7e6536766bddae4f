/*
 * Sells pets and has each bought one delivered in a box where possible. TryPurchasePet makes its
 * refusals first, then claims the kind, saves, sends the box, shows the corner and finally
 * completes the purchase step if the quest asked for this kind. The quest handlers set and clear
 * that target kind, while ownership itself stays with PetManager.
 */
#include "game/gameplay/interact/pet/PetShoppingController.h"

#include <string>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "game/Database.h"
#include "game/GameManager.h"
#include "game/gameplay/interact/interact_items/pet/PetPackage.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"
#include "game/gameplay/interact/pet/PetEnvironmentSetup.h"
#include "game/gameplay/interact/pet/PetManager.h"
#include "game/gameplay/interact/pet/PetTypeWrapper.h"
#include "game/gameplay/interact/pet/QuestSkip.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/popups/PopupNotification.h"

namespace game {

void PetShoppingController::Start() {
    ShoppingController* shop = ShoppingController::Instance();
    // A controller the shop already has is kept; this one only fills an empty place.
    if (shop && !shop->PetShopping()) shop->petShopping = this;
}

bool PetShoppingController::CheckPetTypeOwned(PetType petType) {
    PetManager* manager = PetManager::Instance();
    // Without a manager the answer is false, the same as for a kind not owned.
    return manager && manager->CheckPetTypeOwned(petType);
}

bool PetShoppingController::TryPurchasePet(PetType petType, int price) {
    PetManager* manager = PetManager::Instance();
    if (!manager || petType == PetType::None) {
        engine::Log::Warning(
            "PetShoppingController: no pet manager or no kind to buy; nothing "
            "is bought");
        return false;
    }
    if (manager->CheckPetTypeOwned(petType)) {
        PopupNotification::Show(kAlreadyOwned, kNoticeSeconds);
        return false;
    }
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // Spending is the last condition, so the refusals above leave the money untouched. A missing
    // game manager shows the same notice as too little money.
    if (!gm || !gm->SpendMoney(price, kMoneyPlacement)) {
        PopupNotification::Show(kNotEnoughMoney, kNoticeSeconds);
        return false;
    }
    // Claiming changes the inventory only in memory, so it has to come before the save.
    manager->ClaimPet(petType);
    // The pet and the money that paid for it reach storage together, so a restart keeps both.
    Database::SaveData();
    engine::Log::Info("PetShoppingController: bought the " + std::string(engine::NameOf(petType)) +
                      " for " + std::to_string(price));
    // Sets or clears _lastPackage, which decides below whether the pet stays hidden for its box or
    // is shown on its bed.
    SendPackage(petType);
    if (PetEnvironmentSetup* env = manager->EnvSetup()) {
        env->EnablePetGroup(petType, true);
        // Without a box to carry, the pet comes straight to its bed.
        if (!_lastPackage) env->EnablePet(petType);
    }
    // Buying is what completes the step: it is done even while the pet still waits in its box, but
    // not for a kind other than the quest's.
    if (purchasePetStep && CheckIsPurchaseQuestTarget(petType)) purchasePetStep->Done();
    return true;
}

void PetShoppingController::SendPackage(PetType petType) {
    // Cleared first, because a box left from an earlier purchase would make the caller believe
    // this pet has one and keep it hidden.
    _lastPackage = nullptr;
    PetManager* manager = PetManager::Instance();
    PetEnvironmentSetup* env = manager ? manager->EnvSetup() : nullptr;
    engine::Transform* point = env ? env->PetPackagePoint() : nullptr;
    if (!packagePrefab || !point) {
        engine::Log::Warning("PetShoppingController: no box template or delivery point; the " +
                             std::string(engine::NameOf(petType)) + " goes to its bed at once");
        return;
    }
    PetPackage* box = engine::Instantiate(packagePrefab.get(), point->position(),
                                          engine::QuaternionMath::identity());
    // Switched on explicitly, so that a template kept inactive still gives a visible box.
    box->gameObject()->SetActive(true);
    box->LoadPet(petType);
    _lastPackage = box;
}

void PetShoppingController::HandlePurchaseQuestStart(PetTypeWrapper* wrapper) {
    if (!wrapper) return;
    const PetType type = wrapper->PetType();
    // Only a kind still to be bought becomes the target. An owned one could not be purchased
    // again, since TryPurchasePet refuses it, and the step would stay open.
    if (!CheckPetTypeOwned(type)) {
        _purchaseQuestTargetPetType = type;
        return;
    }
    engine::Log::Warning("PetShoppingController: the " + std::string(engine::NameOf(type)) +
                         " to buy is owned already; the purchase quest is skipped");
    StartRoutine(SkipQuestNextFrame(purchaseQuest));
}

void PetShoppingController::HandlePurchaseQuestCompleted() {
    _purchaseQuestTargetPetType = PetType::None;
}

bool PetShoppingController::CheckIsPurchaseQuestTarget(PetType petType) {
    // With no quest running the target is None, and the first test keeps None from matching it.
    return petType != PetType::None && petType == _purchaseQuestTargetPetType;
}

bool PetShoppingController::CheckPurchaseQuestTargetClaimed() {
    // True from the purchase of the target until the quest's completion clears it; false again
    // afterwards, although the pet remains owned.
    return _purchaseQuestTargetPetType != PetType::None &&
           CheckPetTypeOwned(_purchaseQuestTargetPetType);
}

void PetShoppingController::Reflect(engine::Fields& f) {
    f("packagePrefab", packagePrefab)("purchasePetStep", purchasePetStep)("purchaseQuest",
                                                                          purchaseQuest);
}

LUMORA_REGISTER_COMPONENT(game::PetShoppingController);
LUMORA_REGISTER_OPERATION(game::PetShoppingController, HandlePurchaseQuestStart);
LUMORA_REGISTER_OPERATION(game::PetShoppingController, HandlePurchaseQuestCompleted);

}  // namespace game
