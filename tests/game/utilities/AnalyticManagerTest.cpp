// The analytics facade over the local services: its start-up, the events it sends straight to
// the cloud once the cloud platform is ready, the package reports it forwards, and the steps it
// reports once per saved game.
#include "game/AnalyticManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Prefs.h"
#include "game/GameManager.h"
#include "game/GameServices.h"
#include "game/TutFunnelParam.h"
#include "tests/game/utilities/ServicesFacadeFixture.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// Two gates decide what reaches the log. The game's own events need the cloud platform to be
// ready, which happens first, and the package's reports need the package to be open, which comes
// some frames later. The tests step frames to pass these gates and then read the calls recorded by
// the local services.
class AnalyticManagerTest : public testing::ServicesFacadeFixture {
protected:
    // The events the cloud analytics service was asked to send, with its answers.
    Lines Events() {
        Lines events;
        for (const services::ServiceCall* call : Log().Of("analytics", "LogEvent"))
            events.push_back(call->arguments + " -> " + call->answer);
        return events;
    }
    // Only the events of one name, without the answers.
    Lines EventsNamed(const std::string& name) {
        Lines events;
        // The closing quote is part of the search text, so a name does not also match a longer one
        // that begins with it.
        const std::string quoted = "\"" + name + "\"";
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        for (const services::ServiceCall* call : Log().Of("analytics", "LogEvent"))
            if (call->arguments.rfind(quoted, 0) == 0) events.push_back(call->arguments);
        return events;
    }
    // Starts the services and waits until the package is open.
    void StartOpen() {
        GameServices::Instance()->Init();
        // Four frames cover both gates: the start-up test sees the cloud ready after one and the
        // package open after three more. A failed ASSERT in this helper leaves only the helper,
        // and the test body still goes on.
        Frames(4);
        ASSERT_TRUE(AnalyticManager::IsServiceOpen());
    }
};

// Init returns before the dependency check has been answered, so the cloud is not ready until a
// frame has run. What does not wait for the cloud, such as the attribution calls, is already in
// the log by then.
TEST_F(AnalyticManagerTest, StartsThePackageThenTheServicesThatWaitForTheCloud) {
    GameServices::Instance()->Init();
    EXPECT_TRUE(AnalyticManager::IsServiceInitialized());
    EXPECT_FALSE(GameServices::CloudInited());
    EXPECT_TRUE(Called("attribution", "InitSdk"));
    EXPECT_TRUE(Called("attribution", "StartSdk"));
    EXPECT_TRUE(Called("attribution", "StartAdRevenue"));
    EXPECT_TRUE(Called("analytics", "CheckAndFixDependencies"));
    Frames(1);
    EXPECT_TRUE(GameServices::CloudInited());
    Frames(3);
    EXPECT_TRUE(AnalyticManager::IsServiceOpen());
    GameServices* services = GameServices::Instance();
    EXPECT_EQ(services->cloudMessageToken, "local-messaging-token");
    EXPECT_EQ(services->cloudId, "local-analytics-instance");
    EXPECT_EQ(Log().Of("analytics", "SetSessionTimeout")[0]->arguments, "1800 s");
    EXPECT_EQ(EventsNamed("vantor_session_start").size(), 1u);
    EXPECT_TRUE(Called("remoteConfig", "SetDefaults"));
}

// The same event is sent before and after the cloud is ready, and only one entry appears. The
// early one is dropped, not queued for later.
TEST_F(AnalyticManagerTest, TheGamesOwnEventsBeforeTheCloudIsReadyAreLost) {
    GameServices::Instance()->Init();
    AnalyticManager::TrackSwitchRoleShow();
    Frames(4);
    AnalyticManager::TrackSwitchRoleShow();
    EXPECT_EQ(EventsNamed("Switch_Role_Show"), Lines{"\"Switch_Role_Show\""});
}

TEST_F(AnalyticManagerTest, ACloudThatNeverGetsReadyKeepsEverythingWaitingOnItOff) {
    // The failing answer has to be applied before Init, which starts the check.
    settings.analytics.calls["CheckAndFixDependencies"].succeed = false;
    Apply();
    GameServices::Instance()->Init();
    // Eight frames are twice what a normal start needs, so a gate that is still closed is not just
    // late.
    Frames(8);
    EXPECT_FALSE(GameServices::CloudInited());
    EXPECT_FALSE(AnalyticManager::IsServiceOpen());
    EXPECT_FALSE(Called("remoteConfig", "SetDefaults"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "dependencies are unresolved"));
    AnalyticManager::LogEarnCurrency(Currency::Money, 10, "CompleteQuest");
    EXPECT_TRUE(Events().empty());
}

// The running total is stored in the preferences whether or not the package is open. The first 10
// are never reported as an event, yet the next report has volume 5 and total 15. Each currency has
// its own total, and so does spending, which is why the star total is 1 and the money spent is 3.
// The package also lower-cases the position, turning CompleteQuest into completequest.
TEST_F(AnalyticManagerTest, CurrencyTotalsGrowWhileClosedAndAreReportedOnceOpen) {
    GameServices::Instance()->Init();
    AnalyticManager::LogEarnCurrency(Currency::Money, 10, "CompleteQuest");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Total_Currency_Earn_Money"), 10);
    EXPECT_TRUE(EventsNamed("vantor_earn_currency").empty())
        << "the package drops what comes before it opens";

    Frames(4);
    AnalyticManager::LogEarnCurrency(Currency::Money, 5, "CompleteQuest");
    AnalyticManager::LogSpendCurrency(Currency::Money, 3, "Shop");
    AnalyticManager::LogEarnCurrency(Currency::Star, 1, "QuestStar");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Total_Currency_Earn_Money"), 15);
    EXPECT_EQ(EventsNamed("vantor_earn_currency"),
              (Lines{"\"vantor_earn_currency\" {position: \"completequest\", volume: 5, "
                     "currency: \"money\", total: 15}",
                     "\"vantor_earn_currency\" {position: \"queststar\", volume: 1, "
                     "currency: \"star\", total: 1}"}));
    EXPECT_EQ(EventsNamed("vantor_spend_currency"),
              (Lines{"\"vantor_spend_currency\" {position: \"shop\", volume: 3, "
                     "currency: \"money\", total: 3}"}));
}

// The list of ids in the saved user data is what stops a repeat: the first call adds "30" and
// sends the event, and the second finds the id and does neither.
TEST_F(AnalyticManagerTest, ATutorialStepIsReportedOncePerSavedGame) {
    StartOpen();
    GameManager* gm = GameManager::Instance();
    AnalyticManager::TrackTutFunnel(TutFunnelParam::FocusBaby);
    AnalyticManager::TrackTutFunnel(TutFunnelParam::FocusBaby);
    EXPECT_EQ(gm->data.user.trackedTutFunnelIds, Lines{"30"});
    const Lines once = EventsNamed("vantor_tutorial_complete");
    ASSERT_EQ(once.size(), 1u);
    EXPECT_NE(once[0].find("tut_id: \"30\""), std::string::npos) << once[0];

    // A saved game that holds the id already reports nothing.
    gm->data.user.trackedTutFunnelIds = {"30"};
    AnalyticManager::TrackTutFunnel(TutFunnelParam::FocusBaby);
    EXPECT_EQ(EventsNamed("vantor_tutorial_complete").size(), 1u);
}

// Steps are stored as quest, underscore, step, although the call takes the step first: (3, 12)
// becomes "12_3". The record is made even when nothing can be sent, so step 0 is not reported when
// it is tracked again after the cloud is ready. Step 3 is new at that point and is sent once
// despite two calls.
TEST_F(AnalyticManagerTest, AQuestStepIsRecordedAlwaysAndSentOnceTheCloudIsReady) {
    GameManager* gm = GameManager::Instance();
    GameServices::Instance()->Init();
    // Before the cloud is ready the step is recorded, so it is never reported.
    AnalyticManager::TrackCompleteStep(0, 12);
    Frames(4);
    AnalyticManager::TrackCompleteStep(3, 12);
    AnalyticManager::TrackCompleteStep(3, 12);
    AnalyticManager::TrackCompleteStep(0, 12);
    EXPECT_EQ(gm->data.user.completeQuestSteps, (Lines{"12_0", "12_3"}));
    EXPECT_EQ(EventsNamed("complete_step"), Lines{"\"complete_step\" {quest: 12, step: 3}"});
}

// The highest level is kept in the preferences and compared on each change. Going from 3 to 2
// changes neither the stored value nor the user property, so the property is set for 1 and 3 only.
TEST_F(AnalyticManagerTest, TheLevelReachedRisesItsUserPropertyOnlyWhenHigher) {
    StartOpen();
    GameManager* gm = GameManager::Instance();
    gm->data.userLevelData.SetLevel(3);
    gm->data.userLevelData.SetLevel(2);
    EXPECT_EQ(engine::Prefs::GetInt("level_reach"), 3);
    Lines reach;
    for (const services::ServiceCall* call : Log().Of("analytics", "SetUserProperty"))
        if (call->arguments.rfind("level_reach", 0) == 0) reach.push_back(call->arguments);
    EXPECT_EQ(reach, (Lines{"level_reach \"1\"", "level_reach \"3\""}));
}

// These events go straight to the cloud service and do not pass through the package, which would
// lower-case their text values.
TEST_F(AnalyticManagerTest, TheGamesOwnEventsKeepTheirCase) {
    StartOpen();
    AnalyticManager::TrackObjectInteract("Fridge");
    AnalyticManager::TrackSwitchRoleSwitched("Dad");
    AnalyticManager::TrackBreakAdsShow("Make Breakfast");
    AnalyticManager::LogEvent("Custom_Event", "Ratio", 0.5f);
    EXPECT_EQ(EventsNamed("select_content"),
              Lines{"\"select_content\" {content_id: \"Fridge\", content_type: \"interact\"}"});
    EXPECT_EQ(EventsNamed("Switch_Role_Switched"), Lines{"\"Switch_Role_Switched\" {id: \"Dad\"}"});
    EXPECT_EQ(EventsNamed("Break_Ads_Show"),
              Lines{"\"Break_Ads_Show\" {quest: \"Make Breakfast\"}"});
    EXPECT_EQ(EventsNamed("Custom_Event"), Lines{"\"Custom_Event\" {Ratio: 0.5}"});
}

TEST_F(AnalyticManagerTest, AdReportsGoThroughThePackageLowerCased) {
    StartOpen();
    // The arguments are the location, the type, the platform and the source, in that order; the
    // event lists them in a different one.
    AnalyticManager::LogAdShowStart("Inter_BreakAds", AdsType::Interstitial, "local",
                                    "LocalHouseAds");
    EXPECT_EQ(EventsNamed("vantor_ad_displayed"),
              Lines{"\"vantor_ad_displayed\" {source: \"localhouseads\", platform: \"local\", "
                    "location: \"inter_breakads\", type: \"interstitial\"}"});
}

}  // namespace
}  // namespace game
