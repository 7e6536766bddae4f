// Buying pets: the shop's checkout asks it to buy one. A purchase spends the money, makes the
// kind owned (saved at once, with the money), shows the kind's corner and sends the box with the
// pet to the delivery point. It also follows the pet-purchase quest's target.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/config/pet/PetType.h"
#include "game/gameplay/interact/interact_items/shopping/IPetShopping.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class PetPackage;
class PetTypeWrapper;
class QuestConfig;
class QuestStepConfig;

class PetShoppingController : public LMBehaviour, public IPetShopping {
public:
    static constexpr const char* kAlreadyOwned = "Alreay owned the pet!";
    static constexpr const char* kNotEnoughMoney = "Not enough money!";
    static constexpr const char* kMoneyPlacement = "Shop";
    static constexpr float kNoticeSeconds = 2;

    engine::Ref<PetPackage> packagePrefab;
    engine::AssetRef<QuestStepConfig> purchasePetStep;
    // The pet-purchase quest (what a start for an already owned kind skips).
    engine::AssetRef<QuestConfig> purchaseQuest;

    // IPetShopping
    bool TryPurchasePet(PetType petType, int price) override;
    bool CheckPetTypeOwned(PetType petType) override;
    bool CheckIsPurchaseQuestTarget(PetType petType) override;
    bool CheckPurchaseQuestTargetClaimed() override;

    // Bound to the pet-purchase quest's start and completion. A start for a kind already owned
    // (bought in an earlier run) sets no target and skips the quest on the next frame.
    void HandlePurchaseQuestStart(PetTypeWrapper* wrapper);
    void HandlePurchaseQuestCompleted();
    PetType PurchaseQuestTarget() const { return _purchaseQuestTargetPetType; }
    // The last box sent, else null.
    PetPackage* LastPackage() const { return _lastPackage.get(); }

    // Tells the scene's checkout where pets are bought, unless it was authored.
    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    void SendPackage(PetType petType);

    PetType _purchaseQuestTargetPetType = PetType::None;
    engine::Ref<PetPackage> _lastPackage;
};

}  // namespace game
