#include <gtest/gtest.h>

#include <string>

#include "engine/base/Prefs.h"
#include "game/AnalyticManager.h"
#include "game/GameServices.h"
#include "tests/game/utilities/ServicesFacadeFixture.h"

namespace game {
namespace {

class AnalyticManagerTest : public testing::ServicesFacadeFixture {
protected:
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const services::ServiceCall* call : Log().Of("analytics", "LogEvent"))
            events.push_back(call->arguments + " -> " + call->answer);
        return events;
    }
};

TEST_F(AnalyticManagerTest, StartsTheAttributionThenTheCloudThenTheServicesThatWaitForIt) {
    GameServices::Instance()->Init();
    EXPECT_TRUE(AnalyticManager::IsServiceInitialized());
    EXPECT_FALSE(GameServices::CloudInited());
    Frames(1);
    EXPECT_TRUE(Called("analytics", "CheckAndFixDependencies"));
    EXPECT_FALSE(GameServices::CloudInited());
    Frames(1);
    EXPECT_TRUE(GameServices::CloudInited());
    EXPECT_TRUE(AnalyticManager::IsServiceOpen());
    Frames(2);
    GameServices* services = GameServices::Instance();
    EXPECT_EQ(services->cloudMessageToken, "local-messaging-token");
    EXPECT_EQ(services->cloudId, "local-analytics-instance");
    EXPECT_EQ(Log().Of("analytics", "SetSessionTimeout")[0]->arguments, "1800 s");
}

TEST_F(AnalyticManagerTest, TheGamesOwnEventsBeforeTheCloudIsReadyAreLost) {
    GameServices::Instance()->Init();
    AnalyticManager::LogEvent("Switch_Role_Show");
    Frames(2);
    AnalyticManager::LogEvent("Switch_Role_Show");
    EXPECT_EQ(Events(), std::vector<std::string>{"\"Switch_Role_Show\" -> sent"});
}

TEST_F(AnalyticManagerTest, ACloudThatNeverGetsReadyKeepsEverythingWaitingOnItOff) {
    settings.analytics.calls["CheckAndFixDependencies"].succeed = false;
    Apply();
    GameServices::Instance()->Init();
    Frames(8);
    EXPECT_FALSE(GameServices::CloudInited());
    EXPECT_FALSE(AnalyticManager::IsServiceOpen());
    EXPECT_FALSE(Called("remoteConfig", "SetDefaults"));
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "AnalyticService: the dependencies are unresolved"));
}

TEST_F(AnalyticManagerTest, CurrencyTotalsGrowWhileClosedAndAreReportedOnceOpen) {
    AnalyticManager::LogEarnCurrency(Currency::Money, 10, "CompleteQuest");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Total_Currency_Earn_Money"), 10);
    EXPECT_TRUE(Events().empty()) << "the package drops what comes before it opens";

    GameServices::Instance()->Init();
    Frames(2);
    AnalyticManager::LogEarnCurrency(Currency::Money, 5, "CompleteQuest");
    AnalyticManager::LogSpendCurrency(Currency::Money, 3, "Shop");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Total_Currency_Earn_Money"), 15);
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "\"vantor_earn_currency\" {position: \"completequest\", volume: 5, "
                            "currency: \"money\", total: 15} -> sent",
                            "\"vantor_spend_currency\" {position: \"shop\", volume: 3, "
                            "currency: \"money\", total: 3} -> sent"}));
}

}  // namespace
}  // namespace game
