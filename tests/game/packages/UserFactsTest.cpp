// The facts the package keeps about the player in the preference store.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Guid.h"
#include "engine/base/Prefs.h"
#include "game/packages/analytics/EventName.h"
#include "game/packages/analytics/controllers/InstallVersionController.h"
#include "game/packages/analytics/controllers/LevelReachController.h"
#include "game/packages/analytics/controllers/LoginDaysController.h"
#include "game/packages/analytics/controllers/UserIdController.h"
#include "game/packages/analytics/controllers/UserTypeController.h"
#include "game/packages/analytics/helpers/CurrencyHelper.h"
#include "tests/game/packages/AnalyticsPackageFixture.h"

namespace vantor::analytics::testing {
namespace {

using UserFactsTest = AnalyticsPackageTest;

// Leaving out the time gives midnight, the first instant of that UTC day; seconds are fixed at
// zero.
engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return engine::DateTime(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc);
}

// Returns the first value sent under the key. The marker for a missing key keeps "never sent"
// apart from a property sent with an empty value.
std::string Property(const services::testing::RecordingAnalytics& cloud, const std::string& key) {
    for (const auto& [name, value] : cloud.userProperties) {
        if (name == key) return value;
    }
    return "(not sent)";
}

TEST_F(UserFactsTest, AFirstLaunchStoresANewPlayerAndSendsItsDefaults) {
    Game();
    Start();
    // The keys are spelled out instead of taken from the controllers. Renaming a key would lose
    // what is already stored on players' devices, and this test would then fail.
    const std::string guid = engine::Prefs::GetString("user_guid");
    EXPECT_TRUE(engine::Guid::IsGuid(guid));
    // A GUID in its hyphenated form has 32 hex digits and 4 hyphens, which makes 36 characters.
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(engine::Prefs::GetInt("days_playing"), 1);
    EXPECT_EQ(engine::Prefs::GetString("last_played_date"), "2026-03-01");
    EXPECT_EQ(engine::Prefs::GetString("install_version"), "1.2.3");
    EXPECT_EQ(Property(cloud, "days_playing"), "1");
    EXPECT_EQ(Property(cloud, "install_version"), "1.2.3");
    // Nobody has set a level or a user type yet, so these two are the controllers' defaults.
    EXPECT_EQ(Property(cloud, "level_reach"), "1");
    EXPECT_EQ(Property(cloud, "user_type"), "default");
}

TEST_F(UserFactsTest, LaterLaunchesKeepThePlayerAndCountOnlyNewUtcDays) {
    Game();
    Start();
    const std::string guid = engine::Prefs::GetString("user_guid");

    struct Launch {
        engine::DateTime nowUtc;
        const char* appVersion;
        const char* days;
    };
    // The launches build on each other, starting from day count 1 on 1 March. 23:30 on that day
    // keeps 1, 00:05 on 2 March makes 2, 18:00 the same day keeps 2, and 30 April makes 3.
    const Launch launches[] = {
        // Past local midnight (two hours east) but still the same UTC day.
        {Utc(2026, 3, 1, 23, 30), "1.2.4", "1"},
        {Utc(2026, 3, 2, 0, 5), "1.2.4", "2"},
        {Utc(2026, 3, 2, 18, 0), "1.3.0", "2"},
        // A long break still counts one day.
        {Utc(2026, 4, 30, 9, 0), "1.3.0", "3"},
    };
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.nowUtc.ToIsoString());
        // The order matters: the clock and the app version are set after the relaunch but before
        // the service is built and started, so the start-up already works with the new values.
        Relaunch();
        world.clock().SetUtcNow(launch.nowUtc);
        device.appVersion = launch.appVersion;
        Game();
        Start();
        // The list must hold exactly one id, so both a fresh id and a repeated send would fail.
        EXPECT_EQ(cloud.userIds, std::vector<std::string>{guid});
        EXPECT_EQ(attribution.customerUserId, guid);
        EXPECT_EQ(Property(cloud, "days_playing"), launch.days);
        // The app version moves on to 1.3.0 in the table, while the install version stays at the
        // one seen on the first launch.
        EXPECT_EQ(Property(cloud, "install_version"), "1.2.3");
    }
    EXPECT_EQ(engine::Prefs::GetString("last_played_date"), "2026-04-30");
}

TEST_F(UserFactsTest, TheDaysPlayedGrowByOneWhenAWholeDayLiesBetween) {
    struct Case {
        const char* what;
        std::optional<std::string> cachedDate;
        int days;
        engine::DateTime nowUtc;
        int expectedDays;
        std::string expectedDate;
    };
    // Only the date is stored, so the distance is counted from its midnight: 23:59 on 1 March is
    // less than a day and keeps 1, while 00:00 on 2 March is exactly one day and gives 2. An
    // unreadable date counts as a new day (3 becomes 4) and is overwritten. A clock behind the
    // stored date changes neither the count nor the date.
    const Case cases[] = {
        {"nothing stored", std::nullopt, 0, Utc(2026, 3, 1, 8), 1, "2026-03-01"},
        {"the same day", "2026-03-01", 1, Utc(2026, 3, 1, 23, 59), 1, "2026-03-01"},
        {"the next midnight", "2026-03-01", 1, Utc(2026, 3, 2), 2, "2026-03-02"},
        {"weeks later", "2026-03-01", 4, Utc(2026, 3, 20, 12), 5, "2026-03-20"},
        {"an unreadable date", "1st of March", 3, Utc(2026, 3, 1, 8), 4, "2026-03-01"},
        {"a clock set back", "2026-03-05", 2, Utc(2026, 3, 1, 8), 2, "2026-03-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs::DeleteAll();
        // An absent date and a zero count leave their keys unwritten, which reproduces a store
        // that has never been used.
        if (c.cachedDate) engine::Prefs::SetString(LoginDaysController::DateKey, *c.cachedDate);
        if (c.days) engine::Prefs::SetInt(LoginDaysController::DaysKey, c.days);
        // A new controller for each case, made after the store is filled, keeps state of the
        // previous case out of the result.
        LoginDaysController controller;
        // The call both returns the count and writes it back with the date, which is why the store
        // is checked right after it.
        EXPECT_EQ(controller.GetDaysPLaying(c.nowUtc), c.expectedDays);
        EXPECT_EQ(engine::Prefs::GetInt(LoginDaysController::DaysKey), c.expectedDays);
        EXPECT_EQ(engine::Prefs::GetString(LoginDaysController::DateKey), c.expectedDate);
    }
}

TEST_F(UserFactsTest, AStoredIdThatIsNoGuidIsReplaced) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        bool kept;
    };
    // Both an empty id and a text of the wrong shape are replaced. A GUID in capitals is accepted
    // and comes back unchanged, not turned into lower case.
    const Case cases[] = {
        {"nothing stored", std::nullopt, false},
        {"an empty id", "", false},
        {"not a GUID", "player-one", false},
        {"a GUID", "3f2b8c1e-9a4d-4c7e-b1f0-5d6e7a8b9c0d", true},
        {"a GUID in capitals", "3F2B8C1E-9A4D-4C7E-B1F0-5D6E7A8B9C0D", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs::DeleteAll();
        if (c.stored) engine::Prefs::SetString(UserIdController::Key, *c.stored);
        UserIdController controller;
        const std::string id = controller.UserId();
        EXPECT_TRUE(engine::Guid::IsGuid(id));
        EXPECT_EQ(engine::Prefs::GetString(UserIdController::Key), id);
        // With nothing stored there is no old value to compare with; that case is covered by the
        // checks around this one.
        if (c.stored) {
            EXPECT_EQ(id == *c.stored, c.kept);
        }
        // Asking again must give the same id, so a replacement is made once and not on every call.
        EXPECT_EQ(controller.UserId(), id);
    }
}

TEST_F(UserFactsTest, TheOtherFactsKeepTheirFirstValueOrTheirDefault) {
    InstallVersionController install;
    EXPECT_EQ(install.GetVersion("1.0.0"), "1.0.0");
    // The first version ever passed wins: 2.0.0 is ignored because 1.0.0 is already stored.
    EXPECT_EQ(install.GetVersion("2.0.0"), "1.0.0");

    LevelReachController level;
    EXPECT_EQ(level.LevelReach(), 1);
    level.SetLevelReach(7);
    EXPECT_EQ(level.LevelReach(), 7);

    UserTypeController type;
    EXPECT_EQ(type.UserType(), "default");
    type.SetUserType("payer");
    EXPECT_EQ(type.UserType(), "payer");
}

TEST_F(UserFactsTest, CurrencyTotalsGrowPerFlowAndCurrencyAndAreSentOnceOpen) {
    Game();
    Start();
    // Removes the events of the start-up, so the names compared below are those of the currency
    // calls alone.
    cloud.events.clear();
    CurrencyHelper::LogEarnCurrency(*service, "Money", 10, "Quest");
    // The preference store keeps totals as floats, so they are compared with a float tolerance.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Total_Currency_Earn_Money"), 10);
    CurrencyHelper::LogEarnCurrency(*service, "Money", 5, "Quest");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Total_Currency_Earn_Money"), 15);
    CurrencyHelper::LogSpendCurrency(*service, "Money", 4, "Shop");
    // A different currency has its own total and starts from zero, so this earn reports 1 and
    // leaves the Money total at 15.
    CurrencyHelper::LogEarnCurrency(*service, "Star", 1, "Level");

    std::vector<double> totals;
    for (const auto& event : cloud.events)
        totals.push_back(event.Number("total"));
    EXPECT_EQ(cloud.Names(),
              (std::vector<std::string>{"vantor_earn_currency", "vantor_earn_currency",
                                        "vantor_spend_currency", "vantor_earn_currency"}));
    // Each event carries the running total after its own amount: 10, then 10 + 5 = 15, then 4 for
    // the separate spend total, then 1 for Star.
    EXPECT_EQ(totals, (std::vector<double>{10, 15, 4, 1}));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Total_Currency_Spend_Money"), 4);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Total_Currency_Earn_Star"), 1);
}

// The service is built but not started for the first earn. Its 10 still goes into the stored
// total, so the next earn of 5 reports 15, although the first one was not sent at that time.
TEST_F(UserFactsTest, CurrencyTotalsGrowWhileTheServiceIsClosed) {
    Game();
    CurrencyHelper::LogEarnCurrency(*service, "Money", 10, "Quest");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Total_Currency_Earn_Money"), 10);
    Start();
    CurrencyHelper::LogEarnCurrency(*service, "Money", 5, "Quest");
    const auto* earn = cloud.Last("vantor_earn_currency");
    ASSERT_NE(earn, nullptr);
    EXPECT_EQ(earn->Number("total"), 15);
    // The session start is the first event in the cloud, which shows that the earlier earn did not
    // get there ahead of it.
    EXPECT_EQ(cloud.Names().front(), "vantor_session_start");
}

TEST_F(UserFactsTest, TheCurrencyEventNamesHaveNoneForAnUnknownFlow) {
    EXPECT_EQ(EventName::GetCurrencyEventName(FlowType::Earn), "vantor_earn_currency");
    EXPECT_EQ(EventName::GetCurrencyEventName(FlowType::Spend), "vantor_spend_currency");
    EXPECT_EQ(EventName::GetCurrencyEventName(FlowType::Unknown), std::nullopt);
    // A number cast to the flow type also yields no name, so callers have to handle the empty
    // result.
    EXPECT_EQ(EventName::GetCurrencyEventName(static_cast<FlowType>(7)), std::nullopt);
    // The key combines flow and currency, which is what keeps the earn and spend totals of one
    // currency apart.
    EXPECT_EQ(CurrencyHelper::TotalKey(FlowType::Spend, "Star"), "Total_Currency_Spend_Star");
}

}  // namespace
}  // namespace vantor::analytics::testing
