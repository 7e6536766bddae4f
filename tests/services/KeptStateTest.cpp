// What the local services keep in the preference store across runs: the notifications and the
// ids made once.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/attribution/Attribution.h"
#include "services/device/Device.h"
#include "services/device/LocalDevice.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/Notifications.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

// Used both to register the channel and, after a restart, as the values to compare with, so the
// two cannot drift apart.
NotificationChannel GameChannel() {
    NotificationChannel c;
    c.id = "GameNotification";
    c.name = "Lumora Channel";
    c.description = "Generic notifications";
    c.importance = NotificationImportance::High;
    c.canBypassDnd = false;
    c.canShowBadge = true;
    c.enableLights = true;
    c.enableVibration = true;
    c.lockScreenVisibility = LockScreenVisibility::Public;
    return c;
}

// The hour tells one reminder from another. The repeat interval is left alone, so the test also
// sees how its default comes back.
Notification Reminder(int hour) {
    Notification n;
    n.title = "Where are you?";
    n.text = "You have received a surprise gift. Claim it now!";
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.fireTime = engine::DateTime(2024, 5, 1, hour, 30, 0, engine::DateTimeKind::Local);
    n.bigTextStyle = true;
    return n;
}

class KeptStateTest : public testing::RunsTest {
protected:
    // Asks the hub again on each use, so no reference is carried over a Restart. The cast gives
    // the tests the local service's own view of its channels.
    LocalNotifications& notes() { return static_cast<LocalNotifications&>(hub->notifications()); }
    // Changes the grant in a copy of the current settings, so the other settings stay as they are.
    // The reply fills the optional during the one frame stepped; if none came, the result would be
    // empty.
    std::optional<NotificationPermission> Ask(bool grant) {
        ServiceSettings settings = hub->settings();
        settings.notifications.grantPermission = grant;
        hub->SetSettings(settings);
        std::optional<NotificationPermission> answer;
        notes().RequestPermission(nullptr, [&answer](NotificationPermission p) { answer = p; });
        Frames(1);
        return answer;
    }
};

TEST_F(KeptStateTest, NotificationsOutliveTheRun) {
    EXPECT_EQ(Ask(true), NotificationPermission::Allowed);
    notes().RegisterChannel(GameChannel());
    EXPECT_EQ(notes().Schedule(Reminder(22), "GameNotification"), 1);
    EXPECT_EQ(notes().Schedule(Reminder(23), "GameNotification"), 2);
    // Leaves only id 2 scheduled, so after the restart both a kept reminder and a kept
    // cancellation can be checked.
    EXPECT_TRUE(notes().Cancel(1));

    Restart();
    EXPECT_EQ(notes().Permission(), NotificationPermission::Allowed);
    ASSERT_EQ(notes().channels().size(), 1u);
    const NotificationChannel& c = notes().channels()[0];
    const NotificationChannel want = GameChannel();
    EXPECT_EQ(c.id, want.id);
    EXPECT_EQ(c.name, want.name);
    EXPECT_EQ(c.description, want.description);
    EXPECT_EQ(c.importance, want.importance);
    EXPECT_EQ(c.canShowBadge, want.canShowBadge);
    EXPECT_EQ(c.enableLights, want.enableLights);
    EXPECT_EQ(c.enableVibration, want.enableVibration);
    EXPECT_EQ(c.lockScreenVisibility, want.lockScreenVisibility);

    // Stops the test if the list has another size, since its first element is used by reference
    // below.
    ASSERT_EQ(notes().Scheduled().size(), 1u);
    const Notification& n = notes().Scheduled()[0];
    const Notification sent = Reminder(23);
    EXPECT_EQ(n.id, 2);
    EXPECT_EQ(n.title, sent.title);
    EXPECT_EQ(n.text, sent.text);
    EXPECT_EQ(n.smallIcon, sent.smallIcon);
    EXPECT_EQ(n.largeIcon, sent.largeIcon);
    // The time is made as local time and has to come back equal, so its passage through the store
    // may not shift it.
    EXPECT_EQ(n.fireTime, sent.fireTime);
    // Never set by Reminder(): -1 is the default and has to survive being stored.
    EXPECT_EQ(n.repeatInterval, -1);
    EXPECT_TRUE(n.bigTextStyle);
    EXPECT_EQ(n.channel, "GameNotification");

    // The reminder of the earlier run is cancelled by its id; new ids go on counting.
    EXPECT_TRUE(notes().Cancel(2));
    EXPECT_EQ(AnswerOf("notifications", "Cancel"), "cancelled");
    // The list is empty at this point, yet the next id is 3. The counter itself is kept; an id
    // worked out from the list would start again at 1 and reuse one already handed out.
    EXPECT_EQ(notes().Schedule(Reminder(11), "GameNotification"), 3);

    Restart();
    ASSERT_EQ(notes().Scheduled().size(), 1u);
    EXPECT_EQ(notes().Scheduled()[0].id, 3);
    // Id 2 was cancelled in the run before, so that cancellation was kept too and there is nothing
    // left to cancel.
    EXPECT_FALSE(notes().Cancel(2));
}

TEST_F(KeptStateTest, ThePermissionIsTheLastAnswerOfAnyRun) {
    // Never having asked is a state of its own, apart from Denied, so a caller can tell whether
    // the question is still open.
    EXPECT_EQ(notes().Permission(), std::nullopt) << "never asked";
    EXPECT_EQ(Ask(false), NotificationPermission::Denied);
    // Each answer is followed by a restart, so what is read back comes from the store and not from
    // memory.
    Restart();
    EXPECT_EQ(notes().Permission(), NotificationPermission::Denied);
    EXPECT_EQ(Ask(true), NotificationPermission::Allowed);
    Restart();
    EXPECT_EQ(notes().Permission(), NotificationPermission::Allowed);
}

TEST_F(KeptStateTest, UnreadableKeptNotificationsStartEmptyWithAWarning) {
    // Put in place before the restart, so that the next run finds it when it reads its kept state.
    store->SetString(LocalNotifications::kStateKey, "{ not JSON");
    Restart();
    EXPECT_EQ(notes().Permission(), std::nullopt);
    EXPECT_TRUE(notes().Scheduled().empty());
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "[Services] the kept notifications "
                                            "(services.notifications) cannot be read"));
    // With nothing readable, the ids start from 1 again. Scheduling also writes the state anew, so
    // the following restart finds a good one in place of the broken text.
    EXPECT_EQ(notes().Schedule(Reminder(9), "GameNotification"), 1);
    Restart();
    EXPECT_EQ(notes().Scheduled().size(), 1u) << "kept again once written";
}

// The three ids of one run, gathered so that runs can be compared.
struct Ids {
    std::string installation;
    std::string attribution;
    std::string device;
};

class IdsTest : public KeptStateTest {
protected:
    // The installation id comes through a reply, the other two are returned at once. The reply
    // writes into the local by reference, so the frame has to be stepped before this method
    // returns.
    Ids Read() {
        Ids ids;
        hub->analytics().GetInstallationId(
            nullptr,
            [&ids](const ServiceResult&, const std::string& id) { ids.installation = id; });
        Frames(1);
        ids.attribution = hub->attribution().GetAttributionId();
        ids.device = hub->device().UniqueIdentifier();
        return ids;
    }
};

TEST_F(IdsTest, AreMadeOnceAndKeptAcrossRuns) {
    const Ids first = Read();
    EXPECT_TRUE(engine::Guid::IsGuid(first.installation)) << first.installation;
    EXPECT_TRUE(engine::Guid::IsGuid(first.attribution)) << first.attribution;
    EXPECT_TRUE(LocalDevice::IsIdentifier(first.device)) << first.device;
    // The ids are made independently; one may not stand in for the other.
    EXPECT_NE(first.installation, first.attribution);

    Restart();
    const Ids again = Read();
    EXPECT_EQ(again.installation, first.installation);
    EXPECT_EQ(again.attribution, first.attribution);
    EXPECT_EQ(again.device, first.device);
    // They name the install: the log tells that they were given, never what they are.
    for (const std::string& line : testing::LinesOf(*hub)) {
        // Looks for the real values from this test in each line of the log, rather than for a
        // known marker.
        for (const std::string* id : {&first.installation, &first.attribution, &first.device})
            EXPECT_EQ(line.find(*id), std::string::npos) << line;
    }
    EXPECT_EQ(AnswerOf("device", "UniqueIdentifier"), "an id of 32 characters");

    // A new data folder is a new install.
    store->DeleteAll();
    // The store is emptied before the restart, so the new run finds no ids and has to make others.
    Restart();
    const Ids fresh = Read();
    EXPECT_NE(fresh.installation, first.installation);
    EXPECT_NE(fresh.attribution, first.attribution);
    EXPECT_NE(fresh.device, first.device);
}

TEST_F(IdsTest, AKeptIdThatIsNoIdIsReplaced) {
    // Written over the kept value before the restart. The new run must test what it reads and not
    // take any text it finds for an id.
    store->SetString(LocalDevice::kIdentifierKey, "not-an-identifier");
    store->SetString(LocalAnalytics::kInstallationIdKey, "");
    Restart();
    const Ids ids = Read();
    EXPECT_TRUE(LocalDevice::IsIdentifier(ids.device));
    // The replacement is also written back, or the next run would make yet another id.
    EXPECT_EQ(store->GetString(LocalDevice::kIdentifierKey), ids.device);
    EXPECT_TRUE(engine::Guid::IsGuid(ids.installation));
    EXPECT_EQ(store->GetString(LocalAnalytics::kInstallationIdKey), ids.installation);
}

TEST_F(IdsTest, WithoutAStoreHoldForTheRun) {
    // The ids can then live only in memory. There is no restart between the two reads, as nothing
    // is promised beyond one run.
    engine::Prefs::SetStore(nullptr);
    const Ids first = Read();
    const Ids again = Read();
    EXPECT_EQ(again.installation, first.installation);
    EXPECT_EQ(again.attribution, first.attribution);
    EXPECT_EQ(again.device, first.device);
}

TEST_F(IdsTest, TheAppVersionIsTheBuilds) {
    const std::string version = hub->device().AppVersion();
    // Matches the whole string: three numbers joined by dots, with nothing before or after.
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+)"))) << version;
    EXPECT_EQ(AnswerOf("device", "AppVersion"), version);
}

}  // namespace
}  // namespace services
