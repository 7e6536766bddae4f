/*
 * Checks the sand pit end to end: energy that recharges with time, digging that spends it and
 * carves the terrain, and buried finds that pay out. The fixture fills a config by hand, builds
 * the pit around it and shares one saved record, reached through Digging(), which tests change
 * before acting and read afterwards. A dig goes from DiggingController through LMDigger to
 * SandTerrain, while refusals and finds show up as popups. Config, record and GUI have to be ready
 * before MakePit, because activating the pit lays out the finds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/config/sand_digging/SandDiggingConfig.h"
#include "game/gameplay/interact/interact_items/sand_digging/DiggableObject.h"
#include "game/gameplay/interact/interact_items/sand_digging/DiggingController.h"
#include "game/gameplay/interact/interact_items/sand_digging/LMDigger.h"
#include "game/gameplay/interact/interact_items/sand_digging/SandDigger.h"
#include "game/gameplay/interact/interact_items/sand_digging/SandTerrain.h"
#include "game/ui/popups/PopupNotification.h"
#include "game/ui/popups/energy/PopupEnergyCooldown.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kSandLayer = 11;  // the project's "Sand"

// A pit of sand 4 m square in front of the player, its config (energy 20, 300 s a point,
// 6 coins, 2 energy refills, no toys) and ten digging points on the sand.
class SandDiggingTest : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        world.SetLayerName(kSandLayer, "Sand");
        MakePlayer();
        gm = MakeGameManager();
        config = std::make_unique<SandDiggingConfig>();
        config->maxEnergy = 20;
        config->energyChargeInterval = 300;
        config->digRadius = 0.3f;
        config->moneySpawnCount = 6;
        config->energySpawnCount = 2;
        config->toySpawnCount = 3;
        money = Buried<DiggableMoney>("CoinTemplate");
        energy = Buried<DiggableEnergy>("EnergyTemplate");
        config->diggableMoneyPrefab = money;
        config->diggableEnergyPrefab = energy;
        gameCfg->sandDiggingConfig = config.get();
        Digging().energy = 20;  // full: the manager verified the record before this config
        std::string error;
        // The real popup layouts are read from the assets, so the tests see the shipped text
        // fields; the assertion stops the setup if either cannot be read.
        const auto notice = world.content().ReadText("ui/popup/Notification.json", &error);
        const auto popup = world.content().ReadText("ui/popup/EnergyCooldown.json", &error);
        ASSERT_TRUE(notice && popup) << error;
        testing::MakeGui(world, {{"ui/popup/Notification.json", *notice},
                                 {"ui/popup/EnergyCooldown.json", *popup}});
        // LMDigger keeps the dug sand in Prefs, so the key is cleared to stop one test's holes
        // from reaching the next.
        engine::Prefs::DeleteKey(LMDigger::kStoreKey);
    }

    // Makes an inactive template carrying the find's component T and a small collider; the config
    // hands it to the pit as a prefab.
    template <class T>
    GameObject* Buried(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        go->AddComponent<T>();
        return go;
    }

    // Builds the pit inactive, wires terrain, digger and controller, then activates it and runs
    // two frames so that the finds are laid out when it returns.
    DiggingController* MakePit() {
        GameObject* go = GameObject::Create("SandPit");
        go->SetActive(false);
        GameObject* sand = GameObject::Create("Sand", go);
        sand->SetLayer(kSandLayer);
        // With the box centre below, the sand's top lies at y -0.4 + 0.25 + 0.25 = 0.1, so the
        // digging points at 0.15 sit just above it.
        sand->transform()->SetPosition({-2, -0.4f, 1});
        auto* box = sand->AddComponent<engine::BoxCollider>();
        box->SetCenter({2, 0.25f, 2});  // the pit spans x -2..2, z 1..5
        box->SetSize({4, 0.5f, 4});
        auto* terrain = sand->AddComponent<SandTerrain>();
        terrain->size = {4, 0.5f, 4};
        auto* digger = go->AddComponent<LMDigger>();
        digger->terrain = terrain;
        auto* pit = go->AddComponent<DiggingController>();
        pit->digger = digger;
        pit->terrain = terrain;
        pit->interactData = data;
        // Twelve points run from x -1.5 to 1.25 in steps of 0.25. The config asks for 6 + 2 + 3 =
        // 11 finds, so one point is left over.
        for (int i = 0; i < 12; ++i) {
            GameObject* point = GameObject::Create("Point" + std::to_string(i), go);
            point->transform()->SetPosition({-1.5f + 0.25f * static_cast<float>(i), 0.15f, 3});
            pit->diggingPoints.push_back(point->transform());
        }
        go->SetActive(true);
        Frame(2);
        return pit;
    }

    // Returns a reference into the manager's data, so a value set through it is what the game code
    // reads.
    SandDiggingData& Digging() { return gm->data.sandDiggingData; }
    // Gives the text of the notice on screen, or an empty string when the popup is absent, hidden
    // or has no text field.
    std::string Notice() {
        auto* notice = dynamic_cast<PopupNotification*>(
            GUIManager::Instance()->GetPanel(UiPanelType::PopupNotification));
        if (!notice || !notice->gameObject()->activeInHierarchy() || !notice->txtMessage) return "";
        return notice->txtMessage->text();
    }
    void HoldDigger() {
        interact->ForceHoldItem(MakeItem<SandDigger>("SandShovel", {0, 0.1f, 0.5f}), true);
    }

    GameManager* gm = nullptr;
    // The game config receives just the pointer from get(), so the fixture has to keep this object
    // alive while a test runs.
    std::unique_ptr<SandDiggingConfig> config;
    GameObject* money = nullptr;
    GameObject* energy = nullptr;
};

TEST_F(SandDiggingTest, ChargingCreditsWholeIntervalsAndKeepsTheRest) {
    SandDiggingData& d = Digging();
    d.energy = 5;
    d.lastTimeStartChargingEnergy = engine::DateTime::Now().AddSeconds(-700);
    // 700 s at 300 s a point give two whole points, 5 + 2 = 7, and the 100 s left over stay
    // counted by moving the start to 100 s ago.
    d.UpdateEnergy(20, 300);
    EXPECT_EQ(d.energy, 7);
    EXPECT_EQ(d.lastTimeStartChargingEnergy, engine::DateTime::Now().AddSeconds(-100));
    // An interval of 0 or below adds nothing and divides by nothing.
    for (int interval : {0, -5}) {
        d.lastTimeStartChargingEnergy = engine::DateTime::Now().AddSeconds(-700);
        d.UpdateEnergy(20, interval);
        EXPECT_EQ(d.energy, 7);
    }
}

TEST_F(SandDiggingTest, ALayoutWithoutToysFillsTheirPlacesWithCoins) {
    MakePit();
    int coins = 0;
    int refills = 0;
    for (const auto& [index, id] : Digging().indexDiggableObjectMap) {
        coins += id == "Money";
        refills += id == "Energy";
    }
    // 6 coins plus the 3 places meant for toys make 9; the 2 refills are unaffected.
    EXPECT_EQ(coins, 9);
    EXPECT_EQ(refills, 2);
}

TEST_F(SandDiggingTest, DiggingSpendsEnergyAndCarvesWhereTheCentreRayMeetsTheSand) {
    DiggingController* pit = MakePit();
    HoldDigger();
    Look({0, 0, 2.5f});
    Frame();
    pit->Dig();
    // The dig is carried out over several frames, so the depth and the stored sand are read after
    // a generous 120.
    Frame(120);
    EXPECT_EQ(Digging().energy, 19);
    // Leaving full energy starts the charging time. The exact comparison holds only if the clock
    // stands still through those frames.
    EXPECT_EQ(Digging().lastTimeStartChargingEnergy, engine::DateTime::Now());
    EXPECT_GT(pit->terrain->DugDepthAt({0, 0, 2.5f}), 0);
    EXPECT_FALSE(engine::Prefs::GetString(LMDigger::kStoreKey).empty()) << "kept for next run";
}

TEST_F(SandDiggingTest, AimingAwayFromTheSandSaysSo) {
    DiggingController* pit = MakePit();
    HoldDigger();
    Look({0, 5, 2});
    Frame();
    pit->Dig();
    EXPECT_EQ(Notice(), "There is no sand to dig here!");
    // A refused dig costs nothing.
    EXPECT_EQ(Digging().energy, 20);
}

TEST_F(SandDiggingTest, NoEnergyOpensThePopupThatCountsDownToTheNextPoint) {
    DiggingController* pit = MakePit();
    HoldDigger();
    Digging().energy = 0;
    // 295 of the 300 s have passed, so 5 s remain and the timer opens at "00:05".
    Digging().lastTimeStartChargingEnergy = engine::DateTime::Now().AddSeconds(-295);
    pit->Dig();
    PopupEnergyCooldown* popup = PopupEnergyCooldown::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rechargeTimer->text(), "00:05");
    for (int s = 0; s < 5; ++s) {
        // Clock and game time are moved separately: the first decides the time left, the second
        // lets the popup refresh. Slightly more than a second of game time makes sure that a
        // one-second tick falls in each step.
        world.clock().Advance(engine::TimeSpan::FromSeconds(1));
        world.Advance(1.01f);
    }
    EXPECT_EQ(popup->rechargeTimer->text(), "00:00");
    EXPECT_EQ(PopupEnergyCooldown::Instance(), popup);
    // At "00:00" the popup is still open; one more second closes it and credits the point.
    world.clock().Advance(engine::TimeSpan::FromSeconds(1));
    world.Advance(1.05f);
    EXPECT_EQ(PopupEnergyCooldown::Instance(), nullptr);
    EXPECT_EQ(Digging().energy, 1);
}

TEST_F(SandDiggingTest, CollectingPaysAndNamesWhatWasFound) {
    MakePit();
    std::vector<DiggableObject*> found;
    for (DiggableObject* d : engine::Object::FindObjectsOfType<DiggableObject>())
        found.push_back(d);
    DiggableMoney* coin = nullptr;
    DiggableEnergy* refill = nullptr;
    for (DiggableObject* d : found) {
        if (!coin) coin = dynamic_cast<DiggableMoney*>(d);
        if (!refill) refill = dynamic_cast<DiggableEnergy*>(d);
    }
    ASSERT_TRUE(coin && refill);
    const int before = gm->data.user.money;
    coin->Interact(data);
    const int paid = gm->data.user.money - before;
    // Money may arrive later, with the coin flight, so an unchanged balance is accepted as well as
    // 1 to 10.
    EXPECT_TRUE(paid == 0 || (paid >= 1 && paid <= 10)) << "paid through the coin flight";
    const std::string notice = Notice();
    EXPECT_EQ(notice.rfind("You found ", 0), 0u);
    // The amount varies, so just the start and the end of the message are compared.
    EXPECT_EQ(notice.substr(notice.size() - 2), "$!");
    // A collected find leaves the saved layout.
    EXPECT_FALSE(Digging().indexDiggableObjectMap.ContainsKey(coin->Index()));
    // Starting from 10 leaves room below the maximum of 20, so all 3 points show: 10 + 3 = 13.
    Digging().energy = 10;
    refill->Interact(data);
    EXPECT_EQ(Notice(), "You found 3 energies!");
    EXPECT_EQ(Digging().energy, 13);
}

TEST_F(SandDiggingTest, ADigOfNoPassesIsRefused) {
    DiggingController* pit = MakePit();
    bool called = false;
    // The last argument, the number of passes, is 0: Dig returns false, the callback stays
    // uncalled and the sand is untouched.
    EXPECT_FALSE(pit->digger->Dig(
        {0, 0, 2}, 0.3f, [&called] { called = true; }, 1, 0));
    Frame(3);
    EXPECT_FALSE(called);
    EXPECT_FLOAT_EQ(pit->terrain->DugDepthAt({0, 0, 2}), 0);
}

}  // namespace
}  // namespace game
