// Coins and stars fly to their counters and are credited as they land; a flight cut short by a
// hidden or destroyed panel credits what it carries at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "game/config/reward/StarConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/hud/currency/MoneyClaimFx.h"
#include "game/ui/hud/currency/RewardController.h"
#include "game/ui/hud/currency/StarClaimFx.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

// Sends coins and stars from a spawn point to a counter and compares what the user's data holds
// with what has landed so far. Money is credited in shares, one per landing coin, while stars are
// credited in a single sum with the last icon. Hiding or destroying the effect object must pay out
// the rest exactly once. The clock runs in steps of this length, fine enough to stop between one
// landing and the next.
constexpr float kFrame = 1.0f / 60;

// Records each balance and star total at the moment its event is raised, so a test can check the
// number and order of credits as well as the final sum.
class CurrencyFlightTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        // The base set-up runs before the game manager is fetched, and the listeners below read
        // the user's data through that manager.
        PrefsFixture::SetUp();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        EventGlobalManager* hub = EventGlobalManager::Instance();
        hub->OnMoneyChange.Add(this, [this](bool) { balances.push_back(gm->data.user.money); });
        hub->onStarCollected.Add(
            this, [this] { starTotals.push_back(gm->data.user.progressCollectible); });

        engine::RectTransform* hud = engine::RectTransform::Create("HUD");
        hud->gameObject()->AddComponent<engine::Canvas>();
        // Makes a child of the HUD at a given position. The effects need only transforms, so empty
        // elements serve as counter, spawn point and burst corners.
        auto point = [hud](const std::string& name, engine::Vector2 at) {
            engine::RectTransform* rect = engine::RectTransform::Create(name, hud);
            rect->SetAnchoredPosition(at);
            return rect->transform();
        };
        engine::Transform* counter = point("Counter", {500, 300});
        engine::Transform* spawn = point("Spawn", {0, 0});
        engine::Transform* low = point("BurstMin", {-100, -60});
        engine::Transform* high = point("BurstMax", {100, 60});

        coins =
            engine::RectTransform::Create("Coins", hud)->gameObject()->AddComponent<MoneyClaimFx>();
        coins->moneyIcon = counter;
        coins->spawnTrans = spawn;
        coins->minRdTrans = low;
        coins->maxRdTrans = high;
        coins->moneyIconPrefab = Template("ui/hud/CoinIcon.json");

        stars =
            engine::RectTransform::Create("Stars", hud)->gameObject()->AddComponent<StarClaimFx>();
        stars->starIcon = counter;
        stars->spawnTrans = spawn;
        stars->minRdTrans = low;
        stars->maxRdTrans = high;
        stars->starIconPrefab = Template("ui/hud/StarIcon.json");
        stars->onCollected.AddListener(this, [this] { ++landed; });
    }

    // A function that returns a value can't use ASSERT, so a failed load is reported here and the
    // test goes on.
    engine::GameObject* Template(const std::string& path) {
        auto made = world.content().LoadTemplate(path);
        EXPECT_TRUE(made.ok()) << made.ErrorText();
        return made.value;
    }
    void Seconds(float s) { world.Advance(s, kFrame); }

    GameManager* gm = nullptr;
    MoneyClaimFx* coins = nullptr;
    StarClaimFx* stars = nullptr;
    std::vector<int> balances;
    std::vector<int> starTotals;
    int landed = 0;
};

TEST_F(CurrencyFlightTest, MoneyArrivesCoinByCoinAsTheCoinsLand) {
    coins->ClaimMoney(105, "CompleteQuest", nullptr, 10, 0.05f);
    // Coins leave one by one, 0.05 s apart, so only the first is in the air, but the uncredited
    // sum already covers those still to be spawned.
    EXPECT_EQ(coins->coinsInFlight(), 1);
    EXPECT_EQ(coins->uncredited(), 105);
    // A coin bursts out for 0.5 s, waits 0.1 s and flies 0.3 s: none has landed before then.
    Seconds(0.8f);
    EXPECT_EQ(gm->data.user.money, 0);
    // The tenth coin leaves at 9 x 0.05 = 0.45 s and the first lands at 0.9 s, so at 0.8 s all ten
    // are in flight.
    EXPECT_EQ(coins->coinsInFlight(), 10);
    // The last coin lands at about 0.45 + 0.9 = 1.35 s, well inside the 2.8 s that have passed by
    // now.
    Seconds(2.0f);
    // Nine coins of 10 and a last one of 15.
    EXPECT_EQ(balances, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 105}));
    EXPECT_EQ(gm->data.user.money, 105);
    EXPECT_EQ(coins->coinsInFlight(), 0);
    EXPECT_EQ(coins->uncredited(), 0);
}

TEST_F(CurrencyFlightTest, LessMoneyThanCoinsLandsWithTheLastCoin) {
    coins->ClaimMoney(3, "CompleteQuest", nullptr, 10, 0.05f);
    Seconds(3.0f);
    // The share is 3 / 10 = 0 in whole numbers, so nine landings raise the event with the balance
    // unchanged and the last one brings all 3.
    EXPECT_EQ(balances, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 3}));
}

TEST_F(CurrencyFlightTest, ClaimsInQuickSuccessionEachPayInFull) {
    coins->ClaimMoney(50, "CompleteQuest", nullptr, 10, 0.05f);
    coins->ClaimMoney(40, "CompleteQuest", nullptr, 10, 0.05f);
    Seconds(3.0f);
    // Each claim keeps its own ten coins and its own remainder; a second claim must not replace or
    // merge with the first while it is in flight.
    EXPECT_EQ(balances.size(), 20u);
    EXPECT_EQ(gm->data.user.money, 90);
}

TEST_F(CurrencyFlightTest, AFlightCutShortCreditsWhatItCarriesAtOnce) {
    struct Case {
        const char* how;
        float after;
    };
    // Before any coin lands, while some have landed and some are still to come.
    for (const Case& c : {Case{"before the first landing", 0.2f}, Case{"half way", 1.1f}}) {
        const int before = gm->data.user.money;
        coins->ClaimMoney(100, "CompleteQuest", nullptr, 10, 0.05f);
        // At 0.2 s nothing has landed. At 1.1 s the coins due from 0.9 s on have begun to land,
        // 0.05 s apart, so part of the 100 is already credited and only the rest may be added.
        Seconds(c.after);
        coins->gameObject()->SetActive(false);
        // Checked with no time passing after the object is hidden, so the credit has to happen
        // during the deactivation itself.
        EXPECT_EQ(gm->data.user.money, before + 100) << c.how;
        EXPECT_EQ(coins->coinsInFlight(), 0) << c.how;
        // Runs past the time when the remaining coins would have landed, to show that none of them
        // pays again.
        Seconds(2.0f);
        EXPECT_EQ(gm->data.user.money, before + 100) << c.how << ": nothing is paid twice";
        coins->gameObject()->SetActive(true);
    }
    // Destroyed with coins in the air.
    coins->ClaimMoney(30, "CompleteQuest", nullptr, 10, 0.05f);
    Seconds(0.3f);
    engine::Object::Destroy(coins->gameObject());
    // One frame is allowed for the destruction to take effect. The sum is 100 + 100 from the two
    // rounds above and 30 from this claim.
    Seconds(kFrame);
    EXPECT_EQ(gm->data.user.money, 230);
}

TEST_F(CurrencyFlightTest, AHiddenEffectCreditsAtOnce) {
    coins->gameObject()->SetActive(false);
    coins->ClaimMoney(40, "CompleteQuest", nullptr, 10, 0.05f);
    EXPECT_EQ(gm->data.user.money, 40);
    // No coins fly from an inactive object, so the whole 40 comes as one change and not as ten.
    EXPECT_EQ(balances.size(), 1u);
}

TEST_F(CurrencyFlightTest, OneStarIconForEveryTenStars) {
    struct Case {
        int value;
        int icons;
    };
    // The count rounds up: 10 stars need one icon, 11 need two and 23 need three, while 0 needs
    // none.
    for (const Case& c :
         {Case{0, 0}, Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{23, 3}, Case{100, 10}})
        EXPECT_EQ(StarClaimFx::IconCount(c.value), c.icons) << c.value;
}

TEST_F(CurrencyFlightTest, TheWholeStarAmountArrivesWithTheLastStar) {
    stars->ClaimStar(23, nullptr, 0.05f);
    Seconds(0.78f);  // the first star has landed, the last one not yet
    EXPECT_GE(landed, 1);
    EXPECT_LT(landed, 3);
    // Unlike coins, a landed star adds nothing yet; the 23 stay uncredited until the third icon is
    // down.
    EXPECT_EQ(gm->data.user.progressCollectible, 0);
    Seconds(1.0f);
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(starTotals, (std::vector<int>{23}));
    EXPECT_EQ(stars->starsInFlight(), 0);

    // Zero stars make zero icons, so there is no landing and no event.
    stars->ClaimStar(0, nullptr, 0.05f);
    Seconds(1.0f);
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(starTotals.size(), 1u);
}

TEST_F(CurrencyFlightTest, StarsCutShortAreCreditedAtOnce) {
    stars->ClaimStar(30, nullptr, 0.05f);
    Seconds(0.5f);
    stars->gameObject()->SetActive(false);
    EXPECT_EQ(gm->data.user.progressCollectible, 30);
    Seconds(2.0f);
    // A single entry shows that the stars were credited once, by the hiding, and not again when
    // the flights would have ended.
    EXPECT_EQ(starTotals, (std::vector<int>{30}));
}

TEST_F(CurrencyFlightTest, AStarRewardFliesThroughTheRewardController) {
    StarConfig reward;
    // Without a controller the stars are credited at once.
    reward.OnClaimReward(5);
    EXPECT_EQ(gm->data.user.progressCollectible, 5);

    auto* controller = engine::GameObject::Create("Rewards")->AddComponent<RewardController>();
    controller->starClaimFx = stars;
    // Adding the component is enough to register the controller, and the reward finds it through
    // Instance.
    ASSERT_EQ(RewardController::Instance(), controller);
    reward.OnClaimReward(12);
    // Still 5 right after the claim: with a controller present the 12 stars take the flight and
    // are not credited directly.
    EXPECT_EQ(gm->data.user.progressCollectible, 5);
    Seconds(2.0f);
    EXPECT_EQ(landed, 2);
    // 12 stars fly as two icons, and the second brings the total to 5 + 12 = 17.
    EXPECT_EQ(gm->data.user.progressCollectible, 17);

    engine::Object::Destroy(controller->gameObject());
    Seconds(kFrame);
    // The controller must clear Instance when destroyed, or a later reward would reach for an
    // object that is gone.
    EXPECT_EQ(RewardController::Instance(), nullptr);
}

}  // namespace
}  // namespace game
