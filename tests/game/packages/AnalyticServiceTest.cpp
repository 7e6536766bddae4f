/*
 * Drives the analytics service through its start-up and reporting, and checks what reaches the
 * cloud double, the attribution double, the recording sinks and the log. Start-up runs in stages:
 * attribution starts, then the sinks, then the user facts and session event go out, and finally
 * the install ids are gathered into one last event. Some tests hold a sink's answers back to look
 * between those stages. The later fixture swaps the cloud double for the world's own analytics,
 * whose answers need frames to arrive.
 */
#include "game/packages/analytics/AnalyticService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Guid.h"
#include "engine/base/Prefs.h"
#include "game/packages/analytics/controllers/UserIdController.h"
#include "services/core/ServiceHub.h"
#include "tests/game/packages/AnalyticsPackageFixture.h"

namespace vantor::analytics::testing {
namespace {

using AnalyticServiceTest = AnalyticsPackageTest;

// Counts the user-facts hook the game may override.
class CountingService final : public AnalyticService {
public:
    using AnalyticService::AnalyticService;
    int hooked = 0;
    // Number of properties the cloud had received when the hook ran; 4 shows that the built-in
    // facts go out before it.
    size_t propertiesWhenHooked = 0;
    // Must be set before the service starts, because the hook dereferences it.
    services::testing::RecordingAnalytics* cloud = nullptr;

protected:
    void OnInitializeUserProperties() override {
        ++hooked;
        propertiesWhenHooked = cloud->userProperties.size();
    }
};

TEST_F(AnalyticServiceTest, StartsTheAttributionThenTheSinksThenSendsTheUserFactsAndTheIds) {
    // Built by hand because Bare() creates a plain AnalyticService without the counting hook. The
    // fixture takes ownership below, and the reference stays valid because only the pointer moves.
    auto counting = std::make_unique<CountingService>(
        std::make_unique<AttributionService>(attribution, kDevKey, kAppId, false), device, owner);
    counting->cloud = &cloud;
    CountingService& s = *counting;
    service = std::move(counting);
    auto early = std::make_unique<RecordingSink>();
    bool attributionStartedFirst = false;
    // Runs inside Start(), while this local is still alive, and captures whether attribution was
    // already running when the first sink was started.
    early->onInitialize = [&] { attributionStartedFirst = attribution.started(); };
    s.AddService(std::move(early))
        .AddService(std::make_unique<extensions::cloud::CloudService>(cloud, owner));
    size_t propertiesWhenRaised = 0;
    s.OnInitializedUserProperties.Add(this,
                                      [&] { propertiesWhenRaised = cloud.userProperties.size(); });

    Start();

    ASSERT_TRUE(started && started->ok) << (started ? started->error : "not finished");
    EXPECT_TRUE(s.CanExecute());
    const std::string guid = engine::Prefs::GetString(UserIdController::Key);
    EXPECT_TRUE(engine::Guid::IsGuid(guid));

    // The attribution SDK: debug off, the key and app id, the stored GUID, started before any sink.
    EXPECT_FALSE(attribution.isDebug);
    EXPECT_EQ(attribution.devKey, kDevKey);
    EXPECT_EQ(attribution.appId, kAppId);
    EXPECT_EQ(attribution.customerUserId, guid);
    EXPECT_TRUE(attributionStartedFirst);

    EXPECT_EQ(cloud.userIds, std::vector<std::string>{guid});
    // The order matters in this comparison. A fresh preference store gives the first-run values:
    // day 1 and level 1.
    const std::vector<std::pair<std::string, std::string>> facts = {{"days_playing", "1"},
                                                                    {"install_version", "1.2.3"},
                                                                    {"level_reach", "1"},
                                                                    {"user_type", "default"}};
    EXPECT_EQ(cloud.userProperties, facts);
    // The event is raised after all four facts were sent, so a listener can rely on them being
    // there.
    EXPECT_EQ(propertiesWhenRaised, 4u);
    EXPECT_EQ(s.hooked, 1);
    EXPECT_EQ(s.propertiesWhenHooked, 4u);

    // The session start, then the ids: the SDK's, the player's, the sinks' in sink order, each
    // value in its own case.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "vantor_session_start",
                            "testattribution_info {testattribution_id: \"test-attribution-id\", "
                            "vantor_id: \"" +
                                guid +
                                "\", recording_id: \"Recording-Id\", "
                                "installation_id: \"test-installation\"}"}));
    // The cast holds because the recording sink was added first, so it sits at index 0.
    const auto& recorded = static_cast<const RecordingSink&>(*s.sinks()[0]).reports;
    // One list across all kinds of report shows their relative order, which the cloud double
    // cannot, as it keeps ids, properties and events apart.
    EXPECT_EQ(recorded, (std::vector<std::string>{
                            "user id " + guid, "property days_playing", "property install_version",
                            "property level_reach", "property user_type",
                            "custom vantor_session_start", "custom testattribution_info"}));
}

TEST_F(AnalyticServiceTest, TheGamesSinksPutTheDeviceIdBeforeTheCloudInstallationId) {
    Game();
    Start();
    // The first two parameters are the attribution SDK's id and the player's GUID, so the sinks'
    // ids begin at index 2, in the order the sinks were added.
    const auto* info = cloud.Last("testattribution_info");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->params.size(), 4u);
    EXPECT_EQ(info->params[2].name, "device_id");
    EXPECT_EQ(info->Text("device_id"), "test-device");
    EXPECT_EQ(info->params[3].name, "installation_id");
}

TEST_F(AnalyticServiceTest, OpensOnlyOnceEverySinkHasStarted) {
    Bare();
    auto first = std::make_unique<RecordingSink>();
    auto second = std::make_unique<RecordingSink>();
    // This holds back both the start-up answer and the install id, so each stage can be released
    // by hand.
    first->answerAtOnce = second->answerAtOnce = false;
    // The references outlive the moves below, since the service takes over the pointers and the
    // sinks stay where they are in memory.
    RecordingSink& a = *first;
    RecordingSink& b = *second;
    service->AddService(std::move(first)).AddService(std::move(second));

    Start();
    EXPECT_FALSE(service->CanExecute());
    // The sink added last answers first: one answer is not enough, whichever sink it comes from.
    b.AnswerStart();
    EXPECT_FALSE(service->CanExecute());
    a.AnswerStart();
    EXPECT_TRUE(service->CanExecute());
    // Reports are accepted as soon as the sinks have started, but the Initialize callback waits
    // for the ids as well.
    EXPECT_FALSE(started.has_value()) << "the install ids are still being asked for";

    ExtraParam idB("b_id", "B");
    // Both ids are already pending here, so they were requested together and may come back in
    // either order.
    b.pendingId(services::ServiceResult::Success(), idB);
    a.pendingId(services::ServiceResult::Success(), ExtraParam("a_id", "A"));
    ASSERT_TRUE(started && started->ok);
    EXPECT_EQ(b.reports.back(), "custom testattribution_info");
}

TEST_F(AnalyticServiceTest, AReportMadeBeforeTheStartUpHasCompletedIsNeverSent) {
    Bare();
    auto held = std::make_unique<RecordingSink>();
    held->answerAtOnce = false;
    RecordingSink& sink = *held;
    service->AddService(std::make_unique<extensions::cloud::CloudService>(cloud, owner))
        .AddService(std::move(held));

    // A refused report returns false and is not queued: none of these three shows up in the cloud
    // after the start-up completes.
    EXPECT_FALSE(service->LogCustomEvent("Before_Start", {}));
    Start();
    // The cloud sink has already answered, but the held sink keeps the whole service closed.
    EXPECT_FALSE(service->LogCustomEvent("While_Starting", {}));
    EXPECT_FALSE(service->SetUserProperty("early", "1"));
    sink.AnswerStart();
    sink.pendingId(services::ServiceResult::Success(), ExtraParam("held_id", "H"));

    EXPECT_EQ(cloud.Names(),
              (std::vector<std::string>{"vantor_session_start", "testattribution_info"}));
    // Only the four start-up facts; the property set too early would have made it five.
    EXPECT_EQ(cloud.userProperties.size(), 4u);
    EXPECT_TRUE(service->LogCustomEvent("After_Start", {}));
    EXPECT_EQ(cloud.Names().back(), "after_start");
}

TEST_F(AnalyticServiceTest, ACloudWithoutItsDependenciesLeavesTheServiceClosedForTheRun) {
    cloud.dependenciesAvailable = false;
    Game();
    bool ready = false;
    // Subscribed before Start() because the cloud double answers at once, so a later listener
    // would miss the event.
    cloudSink->OnInitialized.Add(this, [&] { ready = true; });
    Start();

    // A failed start still calls back, with a failure, so a caller waiting for the end is not left
    // hanging.
    ASSERT_TRUE(started.has_value());
    EXPECT_FALSE(started->ok);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "AnalyticService: the dependencies are unresolved"));
    EXPECT_FALSE(service->CanExecute());
    EXPECT_FALSE(ready);
    EXPECT_FALSE(cloudSink->Initialized);

    // Reports after the failure are refused too, and the cloud lists stay empty, without even the
    // session start.
    EXPECT_FALSE(service->LogCustomEvent("later", {}));
    EXPECT_FALSE(service->SetUserId("someone"));
    EXPECT_TRUE(cloud.events.empty());
    EXPECT_TRUE(cloud.userIds.empty());
    EXPECT_TRUE(cloud.userProperties.empty());
    EXPECT_FALSE(AnyLineHolds("Vantor "));
}

TEST_F(AnalyticServiceTest, ACloudThatStartsRaisesItsReadyEventOnce) {
    Game();
    int ready = 0;
    cloudSink->OnInitialized.Add(this, [&] { ++ready; });
    Start();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(cloudSink->Initialized);
}

TEST_F(AnalyticServiceTest, AFailedInstallIdOnlyLosesTheServiceIdEvent) {
    Bare();
    auto held = std::make_unique<RecordingSink>();
    held->answerAtOnce = false;
    RecordingSink& sink = *held;
    service->AddService(std::make_unique<extensions::cloud::CloudService>(cloud, owner))
        .AddService(std::move(held));
    Start();
    sink.AnswerStart();
    // The sinks have started by now, so only the id stage fails. The result is a failure, yet the
    // service stays open and the session start has already been sent.
    sink.pendingId(services::ServiceResult::Failure("no id today"), ExtraParam());

    ASSERT_TRUE(started.has_value());
    EXPECT_FALSE(started->ok);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "AnalyticService: the service ids are lost: no id today"));
    EXPECT_EQ(cloud.Names(), std::vector<std::string>{"vantor_session_start"});
    EXPECT_TRUE(service->CanExecute());
}

TEST_F(AnalyticServiceTest, StartsOnce) {
    Game();
    Start();
    std::optional<services::ServiceResult> again;
    // The second call answers at once with a failure and repeats no start-up work: the event count
    // stays at two, the session start and the ids.
    service->Initialize([&](const services::ServiceResult& r) { again = r; });
    ASSERT_TRUE(again.has_value());
    EXPECT_FALSE(again->ok);
    EXPECT_EQ(cloud.Names().size(), 2u);
    EXPECT_EQ(attribution.customerUserId, engine::Prefs::GetString(UserIdController::Key));
}

// A sink that cannot turn a report into an event refuses it: the sinks after it never see it.
TEST_F(AnalyticServiceTest, ASinkThatRefusesAReportStopsItBeforeTheLaterSinks) {
    struct Case {
        const char* what;
        std::function<bool(AnalyticService&)> report;
        const char* error;
    };
    // Each error text ends with the numeric value of the rejected enum, so AdImpression is 5 here.
    // It is a listed action that the cloud sink has no event for, unlike 42, which is outside the
    // enum's list.
    const Case cases[] = {
        {"an ad impression",
         [](AnalyticService& s) {
             AdsParam ads;
             ads.ActionType = AdsActionType::AdImpression;
             return s.LogAdsEvent(ads);
         },
         "CloudService: ads action 5 is out of range"},
        {"an ads action beyond the list",
         [](AnalyticService& s) {
             AdsParam ads;
             ads.ActionType = static_cast<AdsActionType>(42);
             return s.LogAdsEvent(ads);
         },
         "CloudService: ads action 42 is out of range"},
        {"an unknown tutorial action",
         [](AnalyticService& s) {
             // The empty braces value-initialise the action to 0, which is not one of the actions
             // that can be sent.
             return s.LogTutorialEvent(TutorialParam{"t", {}, {}});
         },
         "CloudService: tutorial action 0 is out of range"},
        {"a progression status beyond the list",
         [](AnalyticService& s) {
             ProgressParam progress;
             progress.Status = static_cast<StatusType>(9);
             return s.LogProgressionEvent(progress);
         },
         "CloudService: progression status 9 is out of range"},
        {"an unknown currency flow",
         [](AnalyticService& s) { return s.LogResourceEvent(ResourceParam{}); },
         "CloudService: flow type 0 is out of range"},
    };
    Bare();
    auto later = std::make_unique<RecordingSink>();
    RecordingSink& sink = *later;
    // The cloud goes first, so that its refusal can be seen as a report missing from the recording
    // sink behind it.
    service->AddService(std::make_unique<extensions::cloud::CloudService>(cloud, owner))
        .AddService(std::move(later));
    Start();
    ASSERT_TRUE(service->CanExecute());
    // Start-up has already filled both lists, so the cases compare against these counts and not
    // against zero.
    const size_t events = cloud.events.size();
    const size_t reports = sink.reports.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message left by an earlier case could satisfy the check.
        engine::Log::ClearRecent();
        EXPECT_FALSE(c.report(*service));
        EXPECT_TRUE(Logged(engine::LogLevel::Error, c.error));
        EXPECT_EQ(cloud.events.size(), events);
        EXPECT_EQ(sink.reports.size(), reports);
    }
    // A report the cloud takes goes on to the next sink.
    EXPECT_TRUE(service->LogCustomEvent("fine", {}));
    EXPECT_EQ(sink.reports.back(), "custom fine");
}

TEST_F(AnalyticServiceTest, TheLevelReachRisesOnlyWhenHigher) {
    Game();
    Start();
    // Drops the start-up facts, leaving only what the level updates send.
    cloud.userProperties.clear();
    // Level 3 beats the stored 1 and is sent. The following 2 is lower and the second 3 is equal,
    // so neither is sent or stored.
    service->UpdateLevelReach(3);
    service->UpdateLevelReach(2);
    service->UpdateLevelReach(3);
    EXPECT_EQ(engine::Prefs::GetInt("level_reach"), 3);
    EXPECT_EQ(cloud.userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"level_reach", "3"}}));

    // The service and the doubles are renewed but the preference store stays open, so the reached
    // level must come back from there.
    Relaunch();
    Game();
    Start();
    // Index 2 is the level fact, after the days played and the install version.
    EXPECT_EQ(cloud.userProperties[2], (std::pair<std::string, std::string>{"level_reach", "3"}));
}

TEST_F(AnalyticServiceTest, TheAttributionCallbacksAreOnlyWrittenDownAndTheKeyNever) {
    Game();
    Start();
    // The two success callbacks log at Info and the two failures at Warning. None becomes an
    // event, so the count below stays at the two from start-up.
    attribution.callbacks.onConversionDataSuccess("organic");
    attribution.callbacks.onConversionDataFail("offline");
    attribution.callbacks.onAppOpenAttribution("deep link");
    attribution.callbacks.onAppOpenAttributionFailure("none");
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "organic"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "offline"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "deep link"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "none"));
    EXPECT_FALSE(AnyLineHolds(kDevKey));
    EXPECT_EQ(Events().size(), 2u);
}

// Through the world's own services: their answers come at later frames, and none reaches a
// service whose owner is gone.
class AnalyticServiceFramesTest : public AnalyticsPackageTest {
protected:
    // Used as both the frame length and the analytics latency, so an answer cannot arrive within
    // the call that asked for it.
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        AnalyticsPackageTest::SetUp();
        services::ServiceSettings quick;
        quick.analytics.latency = kFrame;
        services::ServiceHub::Of(world).SetSettings(quick);
    }
    services::IAnalytics& Platform() { return services::ServiceHub::Of(world).analytics(); }
    // Mirrors Game(), except that the cloud sink talks to the world's analytics. Attribution is
    // still the recording double and answers at once.
    void StartOverThePlatform() {
        Bare();
        auto sink = std::make_unique<extensions::cloud::CloudService>(Platform(), owner);
        // The raw pointer is taken before the move, which empties the local; the service owns the
        // sink from then on.
        cloudSink = sink.get();
        service->AddService(std::make_unique<DefaultService>(device)).AddService(std::move(sink));
        Start();
    }
};

TEST_F(AnalyticServiceFramesTest, TheServiceOpensAtALaterFrame) {
    StartOverThePlatform();
    EXPECT_FALSE(service->CanExecute());
    // The limit of eight frames, or 2 s, turns a start that never ends into a failed assertion
    // instead of an endless loop.
    for (int frame = 0; frame < 8 && !started; ++frame)
        world.StepFrames(1, kFrame);
    ASSERT_TRUE(started.has_value());
    EXPECT_TRUE(started->ok) << started->error;
    EXPECT_TRUE(service->CanExecute());
    std::vector<std::string> sent;
    for (const services::ServiceCall* call :
         services::ServiceHub::Of(world).log().Of("analytics", "LogEvent"))
        sent.push_back(call->arguments.substr(0, call->arguments.find(' ')) + " " + call->answer);
    EXPECT_EQ(sent, (std::vector<std::string>{"\"vantor_session_start\" sent",
                                              "\"testattribution_info\" sent"}));
}

TEST_F(AnalyticServiceFramesTest, AnOwnerGoneBeforeTheAnswersStopsTheStartUpSafely) {
    StartOverThePlatform();
    // The requests are in flight at this point. Both the owner and the service go before any frame
    // runs, then 2 s of frames give the 0.25 s answers ample time to arrive.
    world.DestroyImmediate(owner);
    service.reset();
    world.StepFrames(8, kFrame);
    EXPECT_FALSE(started.has_value());
    EXPECT_FALSE(AnyLineHolds("Vantor "));
}

TEST_F(AnalyticServiceFramesTest, AnOwnerGoneBeforeTheStartStartsNothing) {
    Bare();
    world.DestroyImmediate(owner);
    // Here the service object still exists and only its owner is gone. Initialize then does
    // nothing: no callback, no open service, and the attribution SDK is left uninitialised.
    Start();
    world.StepFrames(4, kFrame);
    EXPECT_FALSE(started.has_value());
    EXPECT_FALSE(service->CanExecute());
    EXPECT_FALSE(attribution.initialised);
}

}  // namespace
}  // namespace vantor::analytics::testing
