// The shop's house for the tests: the interaction rig, the panel manager with the shipped
// notice and shop popup, the shipped shop configuration, the shipped delivery side at the door
// and quest steps made in code, with a pet side that notes what it is asked.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/VectorMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/config/shop/ShopConfigGroup.h"
#include "game/config/shop/ShopInteractableItemConfig.h"
#include "game/gameplay/interact/interact_items/shopping/IPetShopping.h"
#include "game/gameplay/interact/interact_items/shopping/InteractableItemPackage.h"
#include "game/gameplay/interact/interact_items/shopping/PurchaseInteractableQuestController.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingEnvironmentSetup.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/PopupNotification.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"
#include "tests/game/ui/UiFixture.h"

namespace game::shopping_testing {

using engine::GameObject;
using engine::Vector3;

// The pet side: notes each purchase and answers as told.
class FakePetShopping : public engine::Behaviour, public IPetShopping {
public:
    // While this is null, purchases are answered but not noted. MakePetSide points it at the
    // fixture's log.
    std::vector<std::string>* log = nullptr;
    bool accept = true;
    // With the default of None, CheckPetTypeOwned answers yes only for None itself, so each real
    // pet counts as not owned until a test sets this. questTarget works the same way.
    PetType owned = PetType::None;
    PetType questTarget = PetType::None;
    bool claimed = true;

    // Writes one entry, "pet <name> <price>", before it answers, so a refused purchase is in the
    // log as well as an accepted one.
    bool TryPurchasePet(PetType petType, int price) override {
        if (log)
            log->push_back("pet " + std::string(engine::NameOf(petType)) + " " +
                           std::to_string(price));
        return accept;
    }
    bool CheckPetTypeOwned(PetType petType) override { return petType == owned; }
    bool CheckIsPurchaseQuestTarget(PetType petType) override { return petType == questTarget; }
    bool CheckPurchaseQuestTargetClaimed() override { return claimed; }
};

// A failed read marks the test as failed but does not stop it: the caller gets an empty string and
// goes on.
inline std::string ShippedText(engine::World& world, const std::string& path) {
    std::string error;
    const auto text = world.content().ReadText(path, &error);
    EXPECT_TRUE(text.has_value()) << error;
    return text.value_or("");
}

// SetUp builds the shop around one delivery door and takes its three controllers from that object.
// Tests then drive those controllers directly and read the outcome from the steps, the log and the
// notices.
class ShoppingFixture : public interact_testing::InteractFixture {
protected:
    static constexpr const char* kDelivery = "templates/shopping/ShopDelivery.json";
    static constexpr const char* kShopPopup = "ui/popup/OnlineShopping.json";
    static constexpr const char* kNotice = "ui/popup/Notification.json";

    void SetUp() override {
        InteractFixture::SetUp();
        world.SetLayerName(5, "UI");
        engine::Screen::SetResolution(1280, 720, false);
        testing::MakeGui(world, {{kShopPopup, ShippedText(world, kShopPopup)},
                                 {kNotice, ShippedText(world, kNotice)}});
        // The shop configuration is in the game configuration before the door is placed below, so
        // the door's components can find it from the start.
        shopConfig = Load<ShopConfigGroup>("config/shop/ShopConfigGroup.json");
        gameCfg->shopConfigGroup = shopConfig;
        MakePlayer();

        addToCart = Step("addToCart");
        purchased = Step("purchased");
        placed = Step("placed");
        pickBox = Step("pickBox");
        delivered = Step("delivered");

        GameObject* door = Place(kDelivery, {0, 0, 6});
        ASSERT_NE(door, nullptr);
        shop = door->GetComponent<ShoppingController>();
        env = door->GetComponent<ShoppingEnvironmentSetup>();
        quest = door->GetComponent<PurchaseInteractableQuestController>();
        // These checks are fatal because the wiring below dereferences the pointers. The box comes
        // from the environment setup's own reference, so env has to be checked before it is read.
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(env, nullptr);
        ASSERT_NE(quest, nullptr);
        box = env->interactableItemPackage.get();
        ASSERT_NE(box, nullptr);
        box->pickupStep = pickBox;
        box->deliveredStep = delivered;
        quest->addToCartStep = addToCart;
        quest->purchaseStep = purchased;
        quest->placeStep = placed;
        // The frame runs only after the steps are wired, so whatever the door's components do in
        // it already sees them.
        Frame();
    }

    // Makes a new step on each call and does not look the name up, so two calls with one name give
    // two separate steps. Keep the returned pointer. It stays valid while the vector grows,
    // because the vector moves the unique_ptrs and not the steps they own.
    QuestStepConfig* Step(const std::string& name) {
        auto& step = steps.emplace_back(std::make_unique<QuestStepConfig>());
        step->SetStepDescription(name);
        return step.get();
    }

    // The shop's household items in shelf order.
    std::vector<InteractableItemConfig*> ShopItems() const {
        // The pointers are borrowed from the shop configuration; the caller must not delete them.
        std::vector<InteractableItemConfig*> items;
        for (const auto& entry : shopConfig->InteractableGroupConfig().Items())
            items.push_back(entry->ItemConfig().get());
        return items;
    }
    InteractableItemConfig* Item(const std::string& id) {
        return Load<InteractableItemConfig>("config/interactable_items/Shopping.json#" + id);
    }

    // Starts the purchase quest on a draw that asks for every shop item.
    void StartQuestAskingForAll() {
        // The cap is raised to the shop's item count first, since a lower cap could keep a draw
        // from holding them all.
        quest->maxPurchaseItemCount = static_cast<int>(ShopItems().size());
        // Tries seeds 1, 2, 3 and so on. With four shop items, a draw of three is ended through
        // HandleQuestComplete and the next seed is tried; a draw of four returns with the quest
        // still running. The loop ends only on a full draw.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            quest->HandleQuestStart();
            if (quest->ItemsToPurchase().size() == ShopItems().size()) return;
            quest->HandleQuestComplete();
        }
    }

    // SetUp does not call this, so a test that needs the pet side calls it first and then sets the
    // answers on the returned object.
    FakePetShopping* MakePetSide() {
        auto* pets = GameObject::Create("Pets")->AddComponent<FakePetShopping>();
        pets->log = &log;
        shop->petShopping = pets;
        return pets;
    }

    // The texts of the notices up now (the notice shows on the popup layer).
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        // Popups of other kinds are skipped. A notice without a text element still adds an empty
        // string, so the size of the result is the number of notices showing.
        for (UIPanel* panel : GUIManager::Instance()->showingPopups())
            if (auto* notice = dynamic_cast<PopupNotification*>(panel))
                texts.push_back(notice->txtMessage ? notice->txtMessage->text() : "");
        return texts;
    }

    // The box in the hands at once.
    void HoldBox() {
        // A failed check here ends only this helper, not the test that called it.
        interact->ForceHoldItem(box, true);
        ASSERT_EQ(data->CarryingItem(), box);
    }

    // Owns the steps that the controllers and the fields below point to.
    std::vector<std::unique_ptr<QuestStepConfig>> steps;
    ShopConfigGroup* shopConfig = nullptr;
    ShoppingController* shop = nullptr;
    ShoppingEnvironmentSetup* env = nullptr;
    PurchaseInteractableQuestController* quest = nullptr;
    InteractableItemPackage* box = nullptr;
    QuestStepConfig* addToCart = nullptr;
    QuestStepConfig* purchased = nullptr;
    QuestStepConfig* placed = nullptr;
    QuestStepConfig* pickBox = nullptr;
    QuestStepConfig* delivered = nullptr;
};

}  // namespace game::shopping_testing
