// Shopping for the house in the shipped game: the phone, the delivery mat by the front door and
// the living room's placeholders stand wired in the house, and level 5 is played by hand from
// the phone's shop to the last thing unpacked.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/config/interactable_items/InteractableItemConfig.h"
#include "game/gameplay/interact/interact_items/shopping/InteractableItemPackage.h"
#include "game/gameplay/interact/interact_items/shopping/ItemPreview.h"
#include "game/gameplay/interact/interact_items/shopping/PurchaseInteractableQuestController.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingEnvironmentSetup.h"
#include "game/gameplay/interact/interact_items/shopping/SmartPhone.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

using lumora::testing::ExpectClean;
using lumora::testing::ExpectInOrder;
using lumora::testing::GameRun;
using lumora::testing::Lumora;
using ShopPlayTest = lumora::testing::ScriptedPlayTest;

class ShippedShopTest : public lumora::testing::ShippedWorldTest {
protected:
    ShippedShopTest() : ShippedWorldTest("shop") {}

    void SetUp() override {
        ShippedWorldTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine::SceneManager::LoadScene("Gameplay"));
        world->Step(kFrame);
        shop = game::ShoppingController::Instance();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(shop->EnvSetup(), nullptr);
    }

    game::ShoppingController* shop = nullptr;
};

TEST_F(ShippedShopTest, TheDeliveryMatListsAPlaceholderInTheLivingRoomForEveryHouseholdItem) {
    game::ShoppingEnvironmentSetup* env = shop->EnvSetup();
    engine::GameObject* livingRoom = engine::GameObject::Find("LivingRoom");
    ASSERT_NE(livingRoom, nullptr);
    std::set<std::string> expected;
    for (const auto& loadable : env->loadables) {
        ASSERT_TRUE(loadable);
        ASSERT_NE(loadable->TargetItemConfig(), nullptr);
        EXPECT_TRUE(loadable->Context()->transform()->IsChildOf(livingRoom->transform()));
        EXPECT_EQ(env->GetInteractableLoadable(loadable->TargetItemConfig()), loadable.get());
        // Waiting for nothing, each shows its own thing, not its preview.
        auto* preview = loadable->Context()->GetComponentInChildren<game::ItemPreview>(true);
        ASSERT_NE(preview, nullptr);
        EXPECT_FALSE(preview->gameObject()->activeSelf());
        expected.insert(loadable->TargetItemConfig()->itemId);
    }
    EXPECT_EQ(expected, (std::set<std::string>{"FloorLamp", "PottedPlant", "SofaCushions"}));

    // The box waits out of sight until something is ordered; the mat is by the front door.
    ASSERT_NE(env->interactableItemPackage.get(), nullptr);
    EXPECT_FALSE(env->interactableItemPackage->gameObject()->activeInHierarchy());
    ASSERT_NE(env->deliveryPoint.get(), nullptr);
    engine::GameObject* spawn = engine::GameObject::Find("PlayerSpawn");
    ASSERT_NE(spawn, nullptr);
    EXPECT_LT(glm::distance(env->deliveryPoint->position(), spawn->transform()->position()), 1.5f);

    // The purchase quest marks the level's three steps.
    game::PurchaseInteractableQuestController* quest = shop->PurchaseInteractableQuestController();
    ASSERT_NE(quest, nullptr);
    for (const auto* step : {&quest->addToCartStep, &quest->purchaseStep, &quest->placeStep})
        EXPECT_TRUE(step->get() != nullptr);
    EXPECT_FALSE(quest->IsActive());
}

TEST_F(ShippedShopTest, ThePhoneAndTheNewThingsRestWhereTheyWerePut) {
    const char* paths[] = {
        "Hall/PhoneSpot/Home/SmartPhone",
        "LivingRoom/FloorLampPlaceholder/FloorLamp",
        "LivingRoom/PottedPlantPlaceholder/Spot/PottedPlant",
        "LivingRoom/SofaCushionsPlaceholder/Point0/Cushion0",
        "LivingRoom/SofaCushionsPlaceholder/Point1/Cushion1",
        "LivingRoom/SofaCushionsPlaceholder/Point2/Cushion2",
    };
    std::vector<engine::Vector3> placed;
    for (const char* path : paths) {
        engine::GameObject* item = engine::GameObject::Find(path);
        ASSERT_NE(item, nullptr) << path;
        placed.push_back(item->transform()->position());
    }
    EXPECT_NE(engine::GameObject::Find(paths[0])->GetComponent<game::SmartPhone>(), nullptr);
    // Two seconds of physics: the phone on its table, the lamp and plant on the floor and the
    // cushions on the sofa's seat stay put.
    Seconds(2);
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        const engine::Vector3 now = engine::GameObject::Find(paths[i])->transform()->position();
        EXPECT_LT(glm::distance(now, placed[i]), 0.05f) << now.x << ", " << now.y << ", " << now.z;
    }
}

// The script orders the lamp and the plant; its seed makes the quest's draw ask for those two.
TEST_F(ShopPlayTest, TwoThingsAreOrderedDeliveredAndUnpackedInLevelFive) {
    const std::string kCartStepDone =
        "step done: Put the things the house needs in the phone's cart [Shopping for the house]";
    const GameRun run = Lumora(Args("play-shop.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run.output, {
                                  "level loaded: level 5",
                                  "quest added: Shopping for the house",
                                  "popup PopupOnlineShopping(20) shown",
                                  kCartStepDone,
                                  "step done: Order them [Shopping for the house]",
                                  "popup PopupOnlineShopping(20) closed",
                                  // "Goods are being delivered!", then the box at the door.
                                  "popup PopupNotification(6) shown",
                                  "popup PopupNotification(6) closed",
                                  "step done: Wait for the package at the front door",
                                  "carrying: Player/VCams/CameraPivot/Hands/TwoHand/ItemPackage",
                                  "step done: Unpack each new thing in its place",
                                  "quest complete: Shopping for the house (reward 60)",
                                  "carrying: nothing",
                              });
    ExpectClean(run.output);
}

}  // namespace
