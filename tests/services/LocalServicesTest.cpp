/*
 * Drives the services that a ServiceHub hands out and checks what they answer, when they answer
 * and what text goes into the call log. A test fills a ServiceSettings, gives it to the hub, makes
 * a call and then runs frames, because most answers come only after a simulated latency; a frame
 * counts as a quarter of a second. Results are seen in two places: in the caller's callback and in
 * the logged answer that AnswerOf looks up by service and call name. Failures share one table and
 * one test body, while the reading of remote values is tested without a hub.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/ads/AdMediation.h"
#include "services/ads/AudioAds.h"
#include "services/analytics/Analytics.h"
#include "services/attribution/Attribution.h"
#include "services/messaging/Messaging.h"
#include "services/notifications/Notifications.h"
#include "services/remote_config/RemoteConfig.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

class LocalServicesTest : public testing::ServicesTest {
protected:
    // Records what a Done reply got.
    Done Keep(std::optional<ServiceResult>& into) {
        // The optional is captured by reference, so it must outlive the frames in which the reply
        // can still come. Empty means no answer yet, which a test can tell apart from an answer
        // with ok false.
        return [&into](const ServiceResult& r) { into = r; };
    }
};

// With 0.5 s for the service, Initialize is still open after one frame (0.25 s) and answered after
// two. Load has its own 1.0 s, so it is not ready at 0.5 s and is ready at 1.0 s.
TEST_F(LocalServicesTest, AnswerAfterTheirLatencyAsTheSettingsSay) {
    ServiceSettings settings = Quick(0.5);
    // An entry under calls changes that one call and leaves the service's other calls alone:
    // Initialize keeps 0.5 s, and SetSettings must come after these edits for the hub to see them.
    settings.ads.calls["Load"].latency = 1.0;
    settings.remoteConfig.calls["Fetch"].succeed = false;
    settings.remoteConfig.calls["Fetch"].error = "offline";
    hub.SetSettings(settings);

    std::optional<ServiceResult> init;
    hub.ads().Initialize(nullptr, Keep(init));
    Frames(1);
    EXPECT_FALSE(init);
    Frames(1);
    ASSERT_TRUE(init && init->ok);
    EXPECT_TRUE(hub.ads().initialized());

    // Loading waits until the initialisation has been answered; an earlier Load would fail, as the
    // LoadBeforeInitialize row below shows.
    hub.ads().Load(AdFormat::Interstitial, "inter");
    Frames(2);
    EXPECT_FALSE(hub.ads().IsReady("inter")) << "the override's latency is 1 s";
    Frames(2);
    EXPECT_TRUE(hub.ads().IsReady("inter"));

    std::optional<ServiceResult> fetch;
    hub.remoteConfig().Fetch(nullptr, 0, Keep(fetch));
    Frames(2);
    ASSERT_TRUE(fetch);
    EXPECT_FALSE(fetch->ok);
    EXPECT_EQ(fetch->error, "offline");
    // The caller gets the bare reason, while the log puts "failed: " in front of it.
    EXPECT_EQ(AnswerOf("remoteConfig", "Fetch"), "failed: offline");
}

// One row of the failure table. configure edits the settings before the hub gets them, call makes
// the request, and service with callName picks the logged answer that must equal answer. Both
// functions are plain pointers, so a row can only use lambdas that capture nothing.
struct FailureCase {
    const char* name;
    void (*configure)(ServiceSettings&);
    void (*call)(ServiceHub&);
    const char* service;
    const char* callName;
    const char* answer;
};

// Works on the part that the services' settings have in common, so one helper fits them all. It
// sets the service-wide outcome; an entry under calls can still decide otherwise for a single
// call.
void Fail(CommonSettings& s) {
    s.succeed = false;
    s.error = "down";
}

// Rows with an empty configure fail because of the call itself or what came before it, such as a
// Load with no Initialize or an event before the cloud check. The others are told to fail by their
// settings. Each name becomes part of a test's name, so it must be unique and made of letters and
// digits.
const FailureCase kFailures[] = {
    {"AdsInitialize", [](ServiceSettings& s) { Fail(s.ads); },
     [](ServiceHub& h) { h.ads().Initialize(nullptr, nullptr); }, "ads", "Initialize",
     "failed: down"},
    {"LoadBeforeInitialize", [](ServiceSettings&) {},
     [](ServiceHub& h) { h.ads().Load(AdFormat::Interstitial, "inter"); }, "ads", "Load",
     "failed: the SDK is not initialised"},
    {"BannerWithoutUnit", [](ServiceSettings&) {},
     [](ServiceHub& h) { h.ads().CreateBanner("", {}); }, "ads", "CreateBanner",
     "failed: no ad unit id"},
    {"AudioAds", [](ServiceSettings& s) { Fail(s.audioAds); },
     [](ServiceHub& h) { h.audioAds().Initialize(nullptr, "", nullptr); }, "audioAds", "Initialize",
     "failed: down"},
    {"AttributionAdRevenue", [](ServiceSettings& s) { Fail(s.attribution); },
     [](ServiceHub& h) { h.attribution().StartAdRevenue(); }, "attribution", "StartAdRevenue",
     "failed: down"},
    {"Cloud", [](ServiceSettings& s) { Fail(s.analytics); },
     [](ServiceHub& h) { h.analytics().CheckAndFixDependencies(nullptr, nullptr); }, "analytics",
     "CheckAndFixDependencies", "failed: down"},
    {"EventBeforeTheCloud", [](ServiceSettings&) {},
     [](ServiceHub& h) { h.analytics().LogEvent("early", {}); }, "analytics", "LogEvent",
     "refused: the cloud platform is not ready"},
    {"InstanceIdBeforeTheCloud", [](ServiceSettings&) {},
     [](ServiceHub& h) { h.analytics().GetAnalyticsInstanceId(nullptr, nullptr); }, "analytics",
     "GetAnalyticsInstanceId", "failed: the cloud platform is not ready"},
    {"Fetch", [](ServiceSettings& s) { Fail(s.remoteConfig); },
     [](ServiceHub& h) { h.remoteConfig().Fetch(nullptr, 0, nullptr); }, "remoteConfig", "Fetch",
     "failed: down"},
    {"Token", [](ServiceSettings& s) { Fail(s.messaging); },
     [](ServiceHub& h) {
         // Without this the answer would be "no token: registration is off", as in the next row,
         // and the configured failure would not show.
         h.messaging().SetTokenRegistrationOnInitEnabled(true);
         h.messaging().ListenForToken(nullptr, nullptr);
     },
     "messaging", "ListenForToken", "failed: down"},
    {"TokenWithoutRegistration", [](ServiceSettings&) {},
     [](ServiceHub& h) { h.messaging().ListenForToken(nullptr, nullptr); }, "messaging",
     "ListenForToken", "no token: registration is off"},
    {"PermissionDenied", [](ServiceSettings& s) { s.notifications.grantPermission = false; },
     [](ServiceHub& h) { h.notifications().RequestPermission(nullptr, nullptr); }, "notifications",
     "RequestPermission", "denied"},
    {"PermissionRequestFails", [](ServiceSettings& s) { Fail(s.notifications); },
     [](ServiceHub& h) { h.notifications().RequestPermission(nullptr, nullptr); }, "notifications",
     "RequestPermission", "denied (failed: down)"},
};

// Joins the hub fixture to the table's parameter; WithParamInterface is used because the fixture
// already brings its own test base class.
class FailureTest : public LocalServicesTest, public ::testing::WithParamInterface<FailureCase> {};

// Checks only the log, so it also covers calls that were given no callback or take none.
TEST_P(FailureTest, IsAnsweredAsAFailure) {
    // The quick settings come first so that the row's changes are made on top of them and not
    // overwritten.
    ServiceSettings settings = Quick(0.25);
    GetParam().configure(settings);
    hub.SetSettings(settings);
    GetParam().call(hub);
    // Two frames make 0.5 s, twice the latency, so an answer that is due has been logged by now.
    Frames(2);
    EXPECT_EQ(AnswerOf(GetParam().service, GetParam().callName), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Services, FailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The table above looks at the log; this looks at the result handed to the caller, and checks that
// a failed check leaves the cloud not ready.
TEST_F(LocalServicesTest, FailuresReachTheCallerWithTheirReason) {
    ServiceSettings settings = Quick(0.25);
    Fail(settings.analytics);
    hub.SetSettings(settings);
    std::optional<ServiceResult> cloud;
    hub.analytics().CheckAndFixDependencies(nullptr, Keep(cloud));
    Frames(1);
    ASSERT_TRUE(cloud);
    EXPECT_FALSE(cloud->ok);
    EXPECT_EQ(cloud->error, "down");
    EXPECT_FALSE(hub.analytics().cloudReady());
}

// The id can be had only after CheckAndFixDependencies has succeeded, so a frame must pass between
// the two calls. Asked too early, the answer would be that the cloud platform is not ready.
TEST_F(LocalServicesTest, TheCloudGivesItsInstanceIdOnceReady) {
    ServiceSettings settings = Quick(0.25);
    settings.analytics.instanceId = "instance-7";
    hub.SetSettings(settings);
    hub.analytics().CheckAndFixDependencies(nullptr, nullptr);
    Frames(1);
    std::string id;
    hub.analytics().GetAnalyticsInstanceId(nullptr,
                                           [&id](const ServiceResult& r, const std::string& got) {
                                               // Copied only on success, so a failed answer leaves
                                               // id as it was and the comparison below fails.
                                               if (r.ok) id = got;
                                           });
    Frames(1);
    EXPECT_EQ(id, "instance-7");
    EXPECT_EQ(AnswerOf("analytics", "GetAnalyticsInstanceId"), "id \"instance-7\"");
}

// Follows one key through its three sources: Static while nothing is known of it, Default once the
// defaults are registered, and Remote only after a fetch and an activation.
TEST_F(LocalServicesTest, RemoteValuesCountOnlyOnceFetchedAndActivated) {
    ServiceSettings settings = Quick(0.25);
    settings.remoteConfig.values["InterAdsCooldown"] = {"60"};
    hub.SetSettings(settings);
    IRemoteConfig& remote = hub.remoteConfig();

    EXPECT_EQ(remote.GetValue("InterAdsCooldown").source, RemoteValueSource::Static);
    remote.SetDefaults(nullptr, {{"InterAdsCooldown", "90.0"}, {"AdsEnabled", "true"}}, nullptr);
    Frames(1);
    EXPECT_EQ(remote.GetValue("InterAdsCooldown").text, "90.0");
    EXPECT_EQ(remote.GetValue("InterAdsCooldown").source, RemoteValueSource::Default);

    remote.Fetch(nullptr, 0, nullptr);
    // The status turns to Pending within the call itself, before a frame has run.
    EXPECT_EQ(remote.info().lastFetchStatus, FetchStatus::Pending);
    Frames(1);
    EXPECT_EQ(remote.info().lastFetchStatus, FetchStatus::Success);
    EXPECT_EQ(remote.GetValue("InterAdsCooldown").text, "90.0") << "fetched, not yet activated";

    std::vector<bool> activated;
    auto note = [&activated](const ServiceResult&, bool a) { activated.push_back(a); };
    remote.Activate(nullptr, note);
    Frames(1);
    remote.Activate(nullptr, note);
    Frames(1);
    // The first activation takes the fetched values and reports true; the second finds no newer
    // fetch and reports false. Comparing the whole list also proves that each call replied once.
    EXPECT_EQ(activated, (std::vector<bool>{true, false}));
    EXPECT_EQ(remote.GetValue("InterAdsCooldown").text, "60");
    EXPECT_EQ(remote.GetValue("InterAdsCooldown").source, RemoteValueSource::Remote);
    // The server has no value for this key, so its default stays in force beside the remote value
    // of the other key.
    EXPECT_EQ(remote.GetValue("AdsEnabled").source, RemoteValueSource::Default);
    EXPECT_EQ(AnswerOf("remoteConfig", "Activate"), "nothing new to activate");
}

TEST_F(LocalServicesTest, AFailedFetchKeepsTheDefaults) {
    ServiceSettings settings = Quick(0.25);
    settings.remoteConfig.values["AdsEnabled"] = {"false"};
    Fail(settings.remoteConfig);
    // Fail makes the whole service fail. SetDefaults is exempted, since otherwise there would be
    // no default left to keep.
    settings.remoteConfig.calls["SetDefaults"].succeed = true;
    hub.SetSettings(settings);
    hub.remoteConfig().SetDefaults(nullptr, {{"AdsEnabled", "true"}}, nullptr);
    hub.remoteConfig().Fetch(nullptr, 0, nullptr);
    Frames(1);
    EXPECT_EQ(hub.remoteConfig().info().lastFetchStatus, FetchStatus::Failure);
    // The server's value is "false", so "true" shows that nothing of the failed fetch came
    // through.
    EXPECT_EQ(hub.remoteConfig().GetValue("AdsEnabled").text, "true");
}

// What one text gives when read as a boolean, a number and a whole number; nullopt means that the
// text cannot be read that way.
struct ReadingCase {
    const char* text;
    std::optional<bool> boolean;
    std::optional<double> number;
    std::optional<long long> whole;
};

class RemoteValueTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(RemoteValueTest, ReadsItsText) {
    RemoteValue value{GetParam().text, RemoteValueSource::Remote};
    EXPECT_EQ(value.Bool(), GetParam().boolean);
    EXPECT_EQ(value.Double(), GetParam().number);
    EXPECT_EQ(value.Long(), GetParam().whole);
}

// The readings are independent. "1" is true, 1.0 and 1, but "-1" is a number and no boolean.
// Spaces around " 60 " do not matter to the numbers, "90.5" has no whole reading as it is not
// rounded, and "12abc" gives nothing because the entire text must be a number.
INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteValueTest,
    ::testing::Values(ReadingCase{"true", true, std::nullopt, std::nullopt},
                      ReadingCase{"OFF", false, std::nullopt, std::nullopt},
                      ReadingCase{"1", true, 1.0, 1}, ReadingCase{"0", false, 0.0, 0},
                      ReadingCase{"", false, 0.0, 0}, ReadingCase{" 60 ", std::nullopt, 60.0, 60},
                      ReadingCase{"90.5", std::nullopt, 90.5, std::nullopt},
                      ReadingCase{"-1", std::nullopt, -1.0, -1},
                      ReadingCase{"12abc", std::nullopt, std::nullopt, std::nullopt},
                      ReadingCase{"[]", std::nullopt, std::nullopt, std::nullopt}));

// Schedule and Cancel take effect at once, so no frames are run. The same notification scheduled
// twice gets two ids, and cancelling one leaves the other.
TEST_F(LocalServicesTest, NotificationsAreScheduledAndCancelledById) {
    INotifications& notes = hub.notifications();
    Notification n;
    n.title = "Where are you?";
    n.fireTime = engine::DateTime(2026, 3, 1, 22, 30, 0, engine::DateTimeKind::Utc);
    const int first = notes.Schedule(n, "GameNotification");
    const int second = notes.Schedule(n, "GameNotification");
    EXPECT_NE(first, second);
    ASSERT_EQ(notes.Scheduled().size(), 2u);
    EXPECT_EQ(notes.Scheduled()[0].channel, "GameNotification");

    EXPECT_TRUE(notes.Cancel(first));
    // The id is already gone, so the second cancel reports false and logs "not scheduled".
    EXPECT_FALSE(notes.Cancel(first));
    ASSERT_EQ(notes.Scheduled().size(), 1u);
    EXPECT_EQ(notes.Scheduled()[0].id, second);
    // The whole log line is compared: running number, time, call with arguments, and answer. The
    // time is 0.000 s because no frame has passed, and the UTC fire time is written with a Z.
    EXPECT_EQ(Lines()[0],
              "#1 0.000 s notifications.Schedule(\"Where are you?\" at "
              "2026-03-01T22:30:00Z on \"GameNotification\") -> id 1");
    EXPECT_EQ(AnswerOf("notifications", "Cancel"), "not scheduled");
}

TEST_F(LocalServicesTest, ThePermissionAnswerReachesTheCaller) {
    hub.SetSettings(Quick(0.25));
    std::optional<NotificationPermission> answer;
    hub.notifications().RequestPermission(nullptr,
                                          [&answer](NotificationPermission p) { answer = p; });
    // The reply must not come from within the request; it is due one frame later.
    EXPECT_FALSE(answer);
    Frames(1);
    EXPECT_EQ(answer, NotificationPermission::Allowed);
}

}  // namespace
}  // namespace services
