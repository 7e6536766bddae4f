/*
 * Checks how the cloud sink turns each kind of report into a platform event, comparing the name,
 * the parameters and their order as text. Reports enter through the helpers or the service, pass
 * the debug sink, and reach the cloud sink, which writes into a recording double that the tests
 * read back. Every test begins with a started service and empty event and property lists, so
 * whatever those lists hold afterwards comes from the test itself.
 */
#include "game/packages/analytics/cloud/CloudService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/packages/analytics/helpers/AdsHelper.h"
#include "game/packages/analytics/helpers/CurrencyHelper.h"
#include "game/packages/analytics/helpers/LevelHelper.h"
#include "game/packages/analytics/helpers/TutorialHelper.h"
#include "tests/game/packages/AnalyticsPackageFixture.h"

namespace vantor::analytics::testing {
namespace {

// The game's service once started, with the cloud's start-up events set aside.
class CloudServiceTest : public AnalyticsPackageTest {
protected:
    // The order is fixed: the sinks must be added before the start, and the lists cleared after
    // it, since start-up itself sends events and properties. The user ids are not cleared, so a
    // test has to look at the last one.
    void SetUp() override {
        AnalyticsPackageTest::SetUp();
        Game();
        Start();
        // A closed service refuses every report, so going on would make all the later checks fail
        // for the wrong reason.
        ASSERT_TRUE(service->CanExecute());
        cloud.events.clear();
        cloud.userProperties.clear();
    }
};

// Names and string values lower-cased; numbers and the fixed "USD" as they are.
TEST_F(CloudServiceTest, EveryReportBecomesOneEventOfTheTable) {
    struct Case {
        const char* what;
        std::function<void(AnalyticService&)> report;
        std::string event;
    };
    // In the expected texts a decimal point marks a parameter sent as a double and its absence one
    // sent as an integer: the earned 10 appears as 10.0, while a level appears as 4.
    const Case cases[] = {
        {"an earn",
         [](AnalyticService& s) { CurrencyHelper::LogEarnCurrency(s, "Money", 10, "Quest_Done"); },
         "vantor_earn_currency {position: \"quest_done\", volume: 10.0, currency: \"money\", "
         "total: 10.0}"},
        {"a spend",
         [](AnalyticService& s) { CurrencyHelper::LogSpendCurrency(s, "Star", 2.5, "Shop"); },
         "vantor_spend_currency {position: \"shop\", volume: 2.5, currency: \"star\", "
         "total: 2.5}"},
        {"a button asking for an ad",
         [](AnalyticService& s) {
             // The enum values go out as their lower-cased names without a separator, so
             // LoadSucceeded becomes loadsucceeded.
             AdsHelper::LogAdButtonClicked(s, "BreakAdsReward", AdsType::RewardedVideo,
                                           AdsStatus::LoadSucceeded);
         },
         "vantor_ad_button_clicked {status: \"loadsucceeded\", location: \"breakadsreward\", "
         "type: \"rewardedvideo\"}"},
        {"an ad shown",
         [](AnalyticService& s) {
             AdsHelper::LogAdShowStart(s, "inter_BreakAds", AdsType::Interstitial, "Mediation_A",
                                       "Network_B");
         },
         "vantor_ad_displayed {source: \"network_b\", platform: \"mediation_a\", "
         "location: \"inter_breakads\", type: \"interstitial\"}"},
        {"a reward",
         [](AnalyticService& s) {
             AdsHelper::LogAdRewardReceived(s, "Pose", AdsType::RewardedVideo, "Mediation_A",
                                            "Network_B");
         },
         "vantor_ad_reward_received {source: \"network_b\", platform: \"mediation_a\", "
         "location: \"pose\", type: \"rewardedvideo\"}"},
        {"an ad closed",
         [](AnalyticService& s) {
             // The last two arguments are the value and the duration. The currency is not passed
             // in; the event adds it, and it escapes the lower-casing.
             AdsHelper::LogAdShowCompleted(s, "Idle", AdsType::Interstitial, "Mediation_A",
                                           "Network_B", 0.25, 30);
         },
         "vantor_ad_hidden {source: \"network_b\", platform: \"mediation_a\", value: 0.25, "
         "duration: 30.0, currency: \"USD\", location: \"idle\", type: \"interstitial\"}"},
        {"a tutorial step done",
         [](AnalyticService& s) { TutorialHelper::LogTutorialComplete(s, "Step_A", 12.5); },
         "vantor_tutorial_complete {time: 12.5, tut_id: \"step_a\"}"},
        {"a tutorial step begun",
         [](AnalyticService& s) { TutorialHelper::LogTutorialStart(s, "Step_A"); },
         "vantor_tutorial_start {tut_id: \"step_a\"}"},
        {"a level begun",
         [](AnalyticService& s) {
             LevelHelper::CreateLevelLogBuilder(s).CreateStartLevel(4, "Normal").LogRequest();
         },
         "vantor_level_start {level: 4, mode_play: \"normal\"}"},
        {"a level won",
         [](AnalyticService& s) {
             // The builder call takes no counts of lives, hints or moves, yet the event still
             // carries them as zeros.
             LevelHelper::CreateLevelLogBuilder(s).CreateWinLevel(4, "Normal", 95.5).LogRequest();
         },
         "vantor_level_win {lives_used: 0, hints_used: 0, moves_used: 0, time_play: 95.5, "
         "level: 4, mode_play: \"normal\"}"},
        {"a level lost",
         [](AnalyticService& s) {
             // A loss has two parameters that a win lacks, the reason and the check point; the
             // latter is not given here and goes out as 0.0.
             LevelHelper::CreateLevelLogBuilder(s)
                 .CreateLoseLevel(4, "Normal", 60, "Out_Of_Time")
                 .LogRequest();
         },
         "vantor_level_lose {lives_used: 0, hints_used: 0, moves_used: 0, "
         "reason: \"out_of_time\", time_play: 60.0, check_point: 0.0, level: 4, "
         "mode_play: \"normal\"}"},
        {"a level quit",
         [](AnalyticService& s) {
             // Filled in by hand to set the counters as well. A quit shares the event of a lost
             // level, and with no reason given that parameter is sent as an empty text and not
             // left out.
             ProgressParam quit;
             quit.Level = 2;
             quit.GameMode = "Normal";
             quit.Status = StatusType::Quit;
             quit.LivesUsed = 1;
             quit.HintUsed = 2;
             quit.MoveUsed = 3;
             quit.CheckPoints = 0.5;
             s.LogProgressionEvent(quit);
         },
         "vantor_level_lose {lives_used: 1, hints_used: 2, moves_used: 3, reason: \"\", "
         "time_play: 0.0, check_point: 0.5, level: 2, mode_play: \"normal\"}"},
        {"the first win rate",
         [](AnalyticService& s) { LevelHelper::LogFirstWinRate(s, 3, "Normal", 0.5); },
         "vantor_first_winrate {first_winrate: 0.5, level: 3, mode_play: \"normal\"}"},
        {"a custom event, lower-case",
         [](AnalyticService& s) {
             // The default-constructed parameter in the middle is dropped, so four inputs give
             // three parameters. The integer and the double keep their types: 3 stays whole and
             // 1.5 stays a fraction.
             s.LogCustomEvent("Mixed_Case",
                              {ExtraParam("Param_Name", "Value_X"), ExtraParam("Count", 3),
                               ExtraParam(), ExtraParam("Ratio", 1.5)});
         },
         "mixed_case {param_name: \"value_x\", count: 3, ratio: 1.5}"},
        {"a custom event keeping its values' case",
         [](AnalyticService& s) {
             // The final false turns off lower-casing for the values only; the event and parameter
             // names are still lowered.
             s.LogCustomEvent("Mixed_Case", {ExtraParam("Param_Name", "Value_X")}, false);
         },
         "mixed_case {param_name: \"Value_X\"}"},
        {"extras after the event's own parameters",
         [](AnalyticService& s) {
             TutorialParam step{"Step_B", TutorialActionType::Start, {}};
             // Two to the power of 40 does not fit in 32 bits, so the exact number in the result
             // shows that the value stays 64-bit all the way.
             s.LogTutorialEvent(step, {ExtraParam("Extra_Name", "Extra_Value"),
                                       ExtraParam("Big", int64_t{1} << 40)});
         },
         "vantor_tutorial_start {tut_id: \"step_b\", extra_name: \"extra_value\", "
         "big: 1099511627776}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must produce exactly one event, so those of the case before it have to go
        // first.
        cloud.events.clear();
        c.report(*service);
        EXPECT_EQ(Events(), std::vector<std::string>{c.event});
    }
}

TEST_F(CloudServiceTest, AnUnlistedAdKindOrStatusIsSentAsItsNumber) {
    // Neither number has a name in its enum. Unlike an unknown action, which decides the event and
    // is refused, these only fill a parameter, so the event is still sent with the numbers as
    // quoted text.
    AdsHelper::LogAdButtonClicked(*service, "Pose", static_cast<AdsType>(12),
                                  static_cast<AdsStatus>(9));
    EXPECT_EQ(Events(), std::vector<std::string>{"vantor_ad_button_clicked {status: \"9\", "
                                                 "location: \"pose\", type: \"12\"}"});
}

TEST_F(CloudServiceTest, UserPropertiesLowerTheirNameAndKeepTheirValue) {
    // Property values and user ids keep their case, in contrast to the text values of events,
    // which are lowered by default.
    service->SetUserProperty("Mixed_Key", "Mixed_Value");
    service->SetUserId("Player-ID");
    EXPECT_EQ(cloud.userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"mixed_key", "Mixed_Value"}}));
    EXPECT_EQ(cloud.userIds.back(), "Player-ID");
}

TEST_F(CloudServiceTest, ItsInstallIdIsThePlatformsInstallationId) {
    // Changed after the service has started and already asked once, so the sink has to ask the
    // platform again and not answer from a stored id.
    cloud.installationId = "Install-42";
    std::string name, value;
    // The double answers before the call returns, so both strings are filled by the time they are
    // compared. A failed assertion inside the lambda leaves only the lambda, and the empty strings
    // then fail the checks below.
    cloudSink->GetInstallId([&](const services::ServiceResult& r, const ExtraParam& id) {
        ASSERT_TRUE(r.ok);
        name = id.ParamName;
        value = id.StringValue();
    });
    EXPECT_EQ(name, "installation_id");
    EXPECT_EQ(value, "Install-42");
}

}  // namespace
}  // namespace vantor::analytics::testing
