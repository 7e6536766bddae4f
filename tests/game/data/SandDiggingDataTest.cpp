/*
 * Checks how digging energy recharges with time, is spent by OnDig and is topped up by AddEnergy,
 * with a manual clock so that elapsed time is exact. Each test sets lastTimeStartChargingEnergy,
 * or moves the clock on from it, and then calls UpdateEnergy or VerifyData. Most pass the maximum
 * and the interval directly; the last one lets the record take them from the loaded configuration.
 * The last two also need a TestWorld, because the event hub and the configuration manager live
 * there.
 */
#include "game/data/SandDiggingData.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/ManualClock.h"
#include "engine/core/Content.h"
#include "engine/core/testing/TestWorld.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Limits passed to the calls under test: the energy cap, and the seconds needed to charge one
// point.
constexpr int kMaxEnergy = 10;
constexpr int kInterval = 300;

// Time stands still unless a test advances the clock, so timestamps can be compared for equality.
// The destructor takes the clock out of use before the member itself goes away.
class SandDiggingDataTest : public ::testing::Test {
protected:
    SandDiggingDataTest() { engine::Clock::SetCurrent(&clock_); }
    ~SandDiggingDataTest() override { engine::Clock::SetCurrent(nullptr); }

    engine::ManualClock clock_{DateTime(2025, 6, 1, 8, 0, 0, engine::DateTimeKind::Utc),
                               TimeSpan::FromHours(2)};
};

TEST_F(SandDiggingDataTest, ChargesOnePointPerWholeIntervalAndKeepsTheRest) {
    SandDiggingData dig;
    dig.energy = 1;
    const DateTime start = DateTime::Now();
    dig.lastTimeStartChargingEnergy = start;
    clock_.Advance(TimeSpan::FromSeconds(700));

    // 700 seconds hold two whole intervals of 300, so energy goes from 1 to 3. The start time
    // moves forward by 600 seconds rather than to now, which leaves the remaining 100 counting
    // towards the next point.
    dig.UpdateEnergy(kMaxEnergy, kInterval);
    EXPECT_EQ(dig.energy, 3);
    EXPECT_EQ(DateTime::Now() - dig.lastTimeStartChargingEnergy, TimeSpan::FromSeconds(100));
}

TEST_F(SandDiggingDataTest, ElapsedSecondsRoundHalfToEven) {
    SandDiggingData dig;
    dig.lastTimeStartChargingEnergy = DateTime::Now();
    // Cutting off the fraction would give 299 seconds and no point, so the rounding has to come
    // before the division into intervals.
    clock_.Advance(TimeSpan::FromMilliseconds(299'500));  // 299.5 s rounds to 300
    dig.UpdateEnergy(kMaxEnergy, kInterval);
    EXPECT_EQ(dig.energy, 1);

    SandDiggingData other;
    other.lastTimeStartChargingEnergy = DateTime::Now() - TimeSpan::FromMilliseconds(300'500);
    other.UpdateEnergy(kMaxEnergy, kInterval);  // 300.5 s rounds to 300 as well
    EXPECT_EQ(other.energy, 1);

    SandDiggingData under;
    under.lastTimeStartChargingEnergy = DateTime::Now() - TimeSpan::FromMilliseconds(298'500);
    under.UpdateEnergy(kMaxEnergy, kInterval);  // 298.5 s rounds to 298: nothing yet
    EXPECT_EQ(under.energy, 0);
}

TEST_F(SandDiggingDataTest, ChargingNeverPassesTheMaximum) {
    SandDiggingData dig;
    dig.energy = 9;
    // Three days are 259,200 seconds, or 864 intervals, far more than the single point still free
    // below the cap.
    dig.lastTimeStartChargingEnergy = DateTime::Now() - TimeSpan::FromDays(3);
    dig.UpdateEnergy(kMaxEnergy, kInterval);
    EXPECT_EQ(dig.energy, kMaxEnergy);
}

TEST_F(SandDiggingDataTest, AClockMovedBackChargesNothing) {
    SandDiggingData dig;
    dig.energy = 2;
    const DateTime future = DateTime::Now() + TimeSpan::FromHours(1);
    dig.lastTimeStartChargingEnergy = future;
    // The elapsed time is negative here. Neither the energy nor the start time may change, so no
    // points are taken away for the hour.
    dig.UpdateEnergy(kMaxEnergy, kInterval);
    EXPECT_EQ(dig.energy, 2);
    EXPECT_EQ(dig.lastTimeStartChargingEnergy, future);
}

TEST_F(SandDiggingDataTest, NoChargingIntervalMeansNoCharging) {
    SandDiggingData dig;
    dig.lastTimeStartChargingEnergy = DateTime::Now() - TimeSpan::FromHours(5);
    // An interval of zero cannot be used as a divisor, so it has to be handled as no charging at
    // all, however much time has passed.
    dig.UpdateEnergy(kMaxEnergy, 0);
    EXPECT_EQ(dig.energy, 0);
}

TEST_F(SandDiggingDataTest, DiggingFromFullStartsTheChargingInterval) {
    SandDiggingData dig;
    dig.energy = kMaxEnergy;
    dig.lastTimeStartChargingEnergy = DateTime::Now() - TimeSpan::FromDays(1);
    dig.UpdateEnergy(kMaxEnergy, kInterval);  // waiting at full adds nothing
    EXPECT_EQ(dig.energy, kMaxEnergy);

    // Leaving the full state resets the start time to now. Without that, the day-old timestamp
    // would refill the spent point on the next update.
    dig.OnDig(kMaxEnergy);
    EXPECT_EQ(dig.energy, kMaxEnergy - 1);
    EXPECT_EQ(dig.lastTimeStartChargingEnergy, DateTime::Now());

    clock_.Advance(TimeSpan::FromSeconds(10));
    // Energy is 9 before this dig, so the start time stays put and the ten seconds already waited
    // are not lost.
    dig.OnDig(kMaxEnergy);  // not from full: the interval keeps running
    EXPECT_EQ(dig.energy, kMaxEnergy - 2);
    EXPECT_EQ(DateTime::Now() - dig.lastTimeStartChargingEnergy, TimeSpan::FromSeconds(10));
}

TEST_F(SandDiggingDataTest, AddedEnergyIsCapped) {
    SandDiggingData dig;
    dig.AddEnergy(3, kMaxEnergy);
    EXPECT_EQ(dig.energy, 3);
    dig.AddEnergy(100, kMaxEnergy);
    EXPECT_EQ(dig.energy, kMaxEnergy);
    dig.AddEnergy(2'000'000'000, kMaxEnergy);
    EXPECT_EQ(dig.energy, kMaxEnergy);
    EXPECT_TRUE(dig.CanDig());
}

TEST_F(SandDiggingDataTest, NewRecordStartsFullWithNothingBuried) {
    SandDiggingData dig;
    dig.indexDiggableObjectMap[0] = "Money";
    // A default record counts as new, so the entry added above is discarded and energy goes
    // straight to the maximum, whatever the charging time says.
    dig.VerifyData(kMaxEnergy, kInterval);
    EXPECT_EQ(dig.energy, kMaxEnergy);
    EXPECT_TRUE(dig.indexDiggableObjectMap.empty());
    EXPECT_FALSE(dig.isNewData);

    // A stored record keeps what is buried and only catches up on charging.
    dig.energy = 4;
    dig.indexDiggableObjectMap[2] = "Energy";
    dig.lastTimeStartChargingEnergy = DateTime::Now() - TimeSpan::FromSeconds(kInterval);
    // One full interval has passed, so energy rises from 4 to 5. The flag was cleared by the first
    // call, which is why the buried entry is kept this time.
    dig.VerifyData(kMaxEnergy, kInterval);
    EXPECT_EQ(dig.energy, 5);
    EXPECT_EQ(dig.indexDiggableObjectMap.Count(), 1u);
}

TEST_F(SandDiggingDataTest, CollectedAndShownListsAreMembershipTests) {
    SandDiggingData dig;
    dig.collectedObjects = {"duck"};
    dig.showedNewIndicatorObjects = {"ball"};
    EXPECT_TRUE(dig.IsCollected("duck"));
    EXPECT_FALSE(dig.IsCollected("ball"));
    EXPECT_TRUE(dig.IsShowedNewIndicator("ball"));
    EXPECT_FALSE(dig.IsShowedNewIndicator("duck"));
}

TEST_F(SandDiggingDataTest, AddingEnergyAnnouncesItOnAnExistingHub) {
    engine::testing::TestWorld world;
    SandDiggingData dig;
    dig.AddEnergy(1, kMaxEnergy);  // no hub: nobody to tell, and none is made
    // HasInstance has to be used for this check, because Instance creates the hub when there is
    // none.
    EXPECT_FALSE(EventGlobalManager::HasInstance());

    EventGlobalManager* hub = EventGlobalManager::Instance();
    ASSERT_NE(hub, nullptr);
    int announced = 0;
    hub->onDiggingEnergyUpdate.Add(&announced, [&announced] { ++announced; });
    dig.AddEnergy(1, kMaxEnergy);
    // Energy is 2 at this point. Filling up raises one event for the whole amount, not one per
    // point, so the total is two.
    dig.VerifyData(kMaxEnergy, kInterval);  // a new record fills up through AddEnergy
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(dig.energy, kMaxEnergy);
}

TEST_F(SandDiggingDataTest, LimitsComeFromTheSandDiggingConfiguration) {
    engine::testing::TestWorld world;
    SandDiggingData dig;
    dig.VerifyData();  // no configuration manager: nothing to fill up to, and none is made
    EXPECT_EQ(dig.energy, 0);
    EXPECT_FALSE(ConfigManager::HasInstance());

    // Both assets sit in one file, and the game configuration refers to the other by its id after
    // the hash sign.
    world.content().AddFile("test/Digging.json", R"({"assets": [
        {"id": "dig", "type": "SandDiggingConfig", "maxEnergy": 7, "energyChargeInterval": 60},
        {"id": "game", "type": "GameConfig", "sandDiggingConfig": {"asset": "#dig"}}]})");
    auto game = world.content().Load<GameConfig>("test/Digging.json#game");
    ASSERT_TRUE(game.ok()) << game.ErrorText();
    // The manager has to hold the configuration before the next record is verified, since the
    // calls without arguments look up their limits at that moment.
    ConfigManager::Instance()->gameCfg = game.value;

    SandDiggingData fresh;
    fresh.VerifyData();
    EXPECT_EQ(fresh.energy, 7);
    fresh.energy = 2;
    fresh.lastTimeStartChargingEnergy = DateTime::Now() - TimeSpan::FromSeconds(120);
    // With an interval of 60 seconds, 120 seconds give two points, so 2 becomes 4, still below the
    // configured maximum of 7.
    fresh.UpdateEnergy();
    EXPECT_EQ(fresh.energy, 4);
}

}  // namespace
}  // namespace game
