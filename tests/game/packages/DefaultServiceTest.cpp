/*
 * Checks the text that the debug analytics sink writes to the engine log, and which of its lines
 * depend on the flag for writing ids. One test calls the sink directly, report by report, and
 * compares the complete set of Info lines. Another drives a full start-up through the fixture,
 * with the flag on and then off, and searches the log for lines that carry ids. Both read the
 * engine's shared list of recent entries, so lines left from an earlier pass would spoil the next.
 */
#include "game/packages/analytics/DefaultService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Guid.h"
#include "engine/base/Prefs.h"
#include "game/packages/analytics/controllers/UserIdController.h"
#include "tests/game/packages/AnalyticsPackageFixture.h"

namespace vantor::analytics::testing {
namespace {

using DefaultServiceTest = AnalyticsPackageTest;

// Keeps the order of the log and drops entries of other levels, so a warning or error raised on
// the way does not upset an exact comparison.
std::vector<std::string> InfoLines() {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : engine::Log::Recent()) {
        if (entry.level == engine::LogLevel::Info) lines.push_back(entry.text);
    }
    return lines;
}

TEST_F(DefaultServiceTest, WritesOneLinePerReport) {
    struct Case {
        const char* what;
        std::function<void(DefaultService&)> report;
        std::string line;
    };
    // Each case pairs one call with the exact line it must produce, so a change of label,
    // separator or number format shows up here. Fractions are written without trailing zeros: 15.5
    // stays "15.5" and a whole amount stays "10".
    const Case cases[] = {
        {"a resource",
         [](DefaultService& s) {
             s.SubscribeResource({FlowType::Earn, "Money", "Shop", 10, 15.5}, {});
         },
         "Vantor Log Resource: FlowType:Earn - Currency:Money - Position:Shop - Amount:10 - "
         "Total:15.5"},
        {"a progression",
         [](DefaultService& s) {
             s.SubscribeProgress({3, "Normal", StatusType::Lose, "Time", 42.5, 1, 2, 3, 0.5}, {});
         },
         "Vantor Log Progress: Level:3 - GameMode:Normal - Status:Lose - StatusNote:Time - "
         "Duration:42.5 - MoveUsed:1 - LivesUsed:2 - HintUsed:3 - CheckPoints:0.5"},
        {"an ad",
         [](DefaultService& s) {
             // The unknown status passed last has no counterpart in the expected line.
             s.SubscribeAds({AdsActionType::Completed, AdsType::Interstitial, "Network",
                             "Mediation", 0.02, "inter_BreakAds", 30, AdsStatus::Unknown},
                            {});
         },
         "Vantor Log Ads: ActionType:Completed - AdsType:Interstitial - AdsSDK:Network - "
         "Platform:Mediation - Value:0.02 - Placement:inter_BreakAds - Duration:30"},
        {"a tutorial step",
         [](DefaultService& s) {
             s.SubscribeTutorial({"10", TutorialActionType::Complete, {}}, {});
         },
         "Vantor Log Tutorial: Id:10, ActionType:Complete"},
        {"a custom event",
         [](DefaultService& s) {
             // The extras cover text, a whole number and a fraction; the body joins them as
             // name:value pairs in the order given.
             s.SubscribeCustom(
                 {"Break_Ads_Show",
                  {ExtraParam("quest", "Feed"), ExtraParam("count", 2), ExtraParam("t", 0.5)}},
                 true);
         },
         "Vantor Log First: EventName:Break_Ads_Show - Body:[quest:Feed, count:2, t:0.5]"},
        {"a user property",
         [](DefaultService& s) {
             s.SubscribeUserProperties({"days_playing", "3"});
         },
         "Vantor Set User Properties: days_playing - 3"},
        {"the user id", [](DefaultService& s) { s.SetUserId("someone"); },
         "Vantor User Id: someone"},
    };
    // Ids are switched on because the last case reports the user id, which would otherwise leave
    // no line to compare.
    DefaultService sink(device, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One sink serves all the cases, so the log is emptied first to keep the lines of the
        // previous report out of this one.
        engine::Log::ClearRecent();
        c.report(sink);
        // Comparing the whole list means a report that writes nothing, or writes a second Info
        // line, fails as well.
        EXPECT_EQ(InfoLines(), std::vector<std::string>{c.line});
    }
}

TEST_F(DefaultServiceTest, AnOptimisedBuildWritesNoIdsUnlessAsked) {
#ifdef NDEBUG
    // NDEBUG is the standard macro that also turns assert off, so the expected default follows the
    // build the test is compiled in.
    EXPECT_FALSE(DefaultService::kWriteIdsByDefault);
#else
    EXPECT_TRUE(DefaultService::kWriteIdsByDefault);
#endif
    EXPECT_EQ(DefaultService(device).writeIds(), DefaultService::kWriteIdsByDefault);
}

// The whole start-up through the debug sink, writing ids or not.
TEST_F(DefaultServiceTest, LinesCarryingIdsAreWrittenOnlyWhenAsked) {
    for (const bool writeIds : {true, false}) {
        SCOPED_TRACE(writeIds ? "writing ids" : "not writing ids");
        // The second pass expects the same device and attribution ids to be absent, so it holds
        // only if no line of the first pass is left in the log.
        Relaunch();
        Game(writeIds);
        Start();
        ASSERT_TRUE(service->CanExecute());
        // The id is read after the start-up, which is what stores it. It is then sent as an
        // ordinary property and event value, so the check also covers ids that sit outside the
        // dedicated id fields.
        const std::string guid = engine::Prefs::GetString(UserIdController::Key);
        service->SetUserProperty("player", guid);
        service->LogCustomEvent("linked", {ExtraParam("who", guid)}, false);

        // The lines without ids are written either way.
        EXPECT_TRUE(Logged(engine::LogLevel::Info, "Vantor Set User Properties: days_playing - 1"));
        EXPECT_TRUE(Logged(engine::LogLevel::Info,
                           "Vantor Log First: EventName:vantor_session_start - Body:[]"));

        // Comparing with the flag states both halves at once: the line must be there in the first
        // pass and missing in the second.
        EXPECT_EQ(Logged(engine::LogLevel::Info, "Vantor User Id: " + guid), writeIds);
        EXPECT_EQ(Logged(engine::LogLevel::Info,
                         "Vantor Log First: EventName:testattribution_info - "
                         "Body:[testattribution_id:test-attribution-id, vantor_id:" +
                             guid + ", device_id:test-device, installation_id:test-installation]"),
                  writeIds);
        EXPECT_EQ(Logged(engine::LogLevel::Info, "Vantor Set User Properties: player - " + guid),
                  writeIds);
        // This looks for the id itself instead of a full line, and so also covers the "linked"
        // event, whose exact text is not checked above.
        EXPECT_EQ(AnyLineHolds(guid), writeIds);
        EXPECT_EQ(AnyLineHolds("test-device"), writeIds);
        EXPECT_EQ(AnyLineHolds("test-attribution-id"), writeIds);
        // The cloud gets them either way.
        ASSERT_NE(cloud.Last("testattribution_info"), nullptr);
        EXPECT_EQ(cloud.Last("testattribution_info")->Text("vantor_id"), guid);
    }
}

}  // namespace
}  // namespace vantor::analytics::testing
