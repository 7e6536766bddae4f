/*
 * Tests how the game asks for notification permission, stores the answer and schedules the
 * reminder that calls the player back. The first group uses the shared services fixture, where the
 * answer arrives after some frames. The second group builds one world per start of the game over a
 * shared phone and preference store, and answers the question by hand, so it can check what is
 * saved at each moment and what a later start does with it. Across both, the stored requestedPn,
 * enablePn and androidPnIndexes values carry the state from one run to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/PushNotificationManager.h"
#include "services/core/ServiceHub.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/utilities/ScriptedNotifications.h"
#include "tests/game/utilities/ServicesFacadeFixture.h"

namespace game {
namespace {

class PushNotificationPermissionTest : public testing::ServicesFacadeFixture {};

TEST_F(PushNotificationPermissionTest, AGrantedFirstRunSchedulesTheReminderOnceAnswered) {
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(PushNotificationManager::Instance()->Scheduled().empty()) << "not answered yet";
    EXPECT_FALSE(Stored()->setting.enablePn);

    // The answer does not come within the first call, so frames are stepped before the stored
    // flags and the schedule are read.
    Frames(2);
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->setting.requestedPn);
    EXPECT_TRUE(stored->setting.enablePn);
    // The reference stays tied to the manager's own list, so it is taken after the answer has
    // filled it.
    const auto& scheduled = PushNotificationManager::Instance()->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].title, "Where are you?");
    EXPECT_EQ(scheduled[0].smallIcon, "icon_0");
    EXPECT_EQ(scheduled[0].largeIcon, "icon_1");
    EXPECT_EQ(scheduled[0].channel, "GameNotification");
    int id = 0;
    // The id is stored under the reminder's name so that a later run can cancel this very
    // notification; it must therefore match the one actually scheduled.
    EXPECT_TRUE(stored->setting.androidPnIndexes.TryGetValue("RemindComeback", id));
    EXPECT_EQ(id, scheduled[0].id);
    ASSERT_EQ(Log().Of("notifications", "RegisterChannel").size(), 1u);
    EXPECT_EQ(Log().Of("notifications", "RegisterChannel")[0]->arguments,
              "id \"GameNotification\", name \"Lumora Channel\", importance high");
}

TEST_F(PushNotificationPermissionTest, ADenialCountsAsAnsweredAndSchedulesNothing) {
    settings.notifications.grantPermission = false;
    // The changed setting is applied before GameManager is first created, since creating it starts
    // the permission question.
    Apply();
    GameManager::Instance();
    Frames(2);
    auto stored = Stored();
    ASSERT_TRUE(stored);
    // enablePn is true even after a denial: it records that the question was answered, not that
    // permission was granted. Code that needs to know whether notifications may be shown cannot
    // rely on it.
    EXPECT_TRUE(stored->setting.enablePn);
    EXPECT_TRUE(PushNotificationManager::Instance()->Scheduled().empty());
    EXPECT_FALSE(Called("notifications", "RegisterChannel"));
    EXPECT_EQ(stored->setting.androidPnIndexes.Count(), 0u);
}

TEST_F(PushNotificationPermissionTest, ALaterRunCancelsThePendingReminderBeforeScheduling) {
    GameData saved;
    saved.setting.requestedPn = true;
    saved.setting.enablePn = true;
    // Id 7 plays the reminder left by an earlier run; the cancel call below must name the same
    // number.
    saved.setting.androidPnIndexes["RemindComeback"] = 7;
    Store(saved);
    GameManager::Instance();
    // With requestedPn already stored, the start skips the question and goes straight to
    // cancelling and rescheduling, which is why no frames are needed here.
    EXPECT_FALSE(Called("notifications", "RequestPermission"));
    auto cancels = Log().Of("notifications", "Cancel");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0]->arguments, "id 7");
    EXPECT_EQ(PushNotificationManager::Instance()->Scheduled().size(), 1u);
}

// Starts of the game, each in a world of its own, on one preference store and one phone.
class PushNotificationRunsTest : public testing::PrefsFixture {
protected:
    using Permission = services::NotificationPermission;

    // One start of the game: a world with its clock, notification service and configuration, all
    // set up before Start() first creates GameManager. The phone is passed in by reference and
    // outlives the run, so what it has scheduled and its permission carry over to the next one.
    struct Run {
        Run(testing::ScriptedNotifications::Phone& phone, engine::DateTime utcNow) {
            // The clock is fixed and set two hours ahead of UTC, so the local fire times checked
            // by the tests do not depend on the machine's time zone.
            world.clock().SetUtcNow(utcNow);
            world.clock().SetLocalOffset(engine::TimeSpan::FromHours(2));
            auto service = std::make_unique<testing::ScriptedNotifications>(phone);
            // The raw pointer is kept before ownership moves to the hub; it lets a test answer the
            // question and read the calls while the world lives.
            notifications = service.get();
            services::ServiceHub::Of(world).Use(std::move(service));
            config.maxOfflineRemindMinute = 720;
            // gameCfg points at the config member of this Run, so the limit of 720 minutes must be
            // set and the component created before the game starts.
            engine::GameObject::Create("Config")->AddComponent<ConfigManager>()->gameCfg = &config;
        }
        GameManager* Start() { return GameManager::Instance(); }

        engine::testing::TestWorld world;
        // Declared after world, so it is destroyed before it; nothing may read gameCfg while the
        // world is being torn down.
        GameConfig config;
        testing::ScriptedNotifications* notifications = nullptr;
    };

    // 10:00 and 11:00 local time.
    static engine::DateTime At(int localHour) {
        // The two hours match the local offset set in Run: At(10) gives 08:00 UTC, which the clock
        // shows as 10:00 local. An hour below 2 would become negative.
        return engine::DateTime(2026, 3, 1, localHour - 2, 0, 0, engine::DateTimeKind::Utc);
    }

    // What the store holds now, in a line.
    std::string Saved() {
        // Reads the preference store afresh at each call, so a callback that uses it sees what
        // would survive if the game stopped at that instant.
        std::optional<GameData> stored = Stored();
        if (!stored) return "nothing";
        return std::string("requested ") + (stored->setting.requestedPn ? "1" : "0") +
               ", answered " + (stored->setting.enablePn ? "1" : "0") + ", reminders " +
               std::to_string(stored->setting.androidPnIndexes.Count());
    }

    static std::string LocalTime(const services::Notification& n) {
        const engine::DateTime local = n.fireTime.ToLocalTime();
        // Minutes are not padded, so five past ten would read "22:5"; the expected times all have
        // two-digit minutes.
        return std::to_string(local.Hour()) + ":" + std::to_string(local.Minute());
    }

    // Belongs to the fixture and not to a Run, so it stands for one device across several starts.
    testing::ScriptedNotifications::Phone phone;
};

TEST_F(PushNotificationRunsTest, TheFirstRunAsksThenSavesTheQuestionTheAnswerAndTheReminder) {
    // The run is built but not started, which leaves room to attach the callbacks below before the
    // question can be asked.
    Run run(phone, At(10));
    std::vector<std::string> saves;
    // This fires while the question is being put up, so it captures the store before requestedPn
    // is saved. The entry "asked" after Start() returns shows the flag set.
    run.notifications->onAsk = [&] { saves.push_back("asking: " + Saved()); };
    // Fires during scheduling, when the answer is already saved but the reminder's id is not: the
    // count goes from 0 here to 1 once Answer returns.
    run.notifications->onSchedule = [&](const services::Notification&) {
        saves.push_back("scheduling: " + Saved());
    };
    run.Start();
    saves.push_back("asked: " + Saved());
    run.notifications->Answer(Permission::Allowed);
    saves.push_back("answered: " + Saved());

    // A crash while the question is up leaves it unasked in the store: the next start asks.
    EXPECT_EQ(saves, (std::vector<std::string>{
                         "asking: requested 0, answered 0, reminders 0",
                         "asked: requested 1, answered 0, reminders 0",
                         "scheduling: requested 1, answered 1, reminders 0",
                         "answered: requested 1, answered 1, reminders 1",
                     }));
    ASSERT_EQ(run.notifications->channels.size(), 1u);
    const services::NotificationChannel& channel = run.notifications->channels[0];
    EXPECT_EQ(channel.id, "GameNotification");
    EXPECT_EQ(channel.name, "Lumora Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, services::NotificationImportance::High);
    EXPECT_FALSE(channel.canBypassDnd);
    EXPECT_TRUE(channel.canShowBadge && channel.enableLights && channel.enableVibration);
    EXPECT_EQ(channel.lockScreenVisibility, services::LockScreenVisibility::Public);
    ASSERT_EQ(phone.scheduled.size(), 1u);
    // 22:30 is 750 minutes after the 10:00 start, that is 30 more than the configured 720. The
    // same half hour shows up in the 11:00 run, which gives 23:30.
    EXPECT_EQ(LocalTime(phone.scheduled[0]), "22:30");
    EXPECT_TRUE(engine::Log::RecentContains(
        engine::LogLevel::Info,
        "PSN >Set Notification: You have received a surprise gift. Claim it now! - "
        "At " +
            phone.scheduled[0].fireTime.ToIsoString()));
}

TEST_F(PushNotificationRunsTest, ThePermissionIsAskedOnceAndEachStartMovesTheReminder) {
    int firstId = 0;
    {
        // The inner scope destroys the first world before the second is built, as when the game is
        // closed and started again; the id is copied out because the later start replaces the
        // schedule.
        Run first(phone, At(10));
        first.Start();
        first.notifications->Answer(Permission::Allowed);
        ASSERT_EQ(phone.scheduled.size(), 1u);
        firstId = phone.scheduled[0].id;
        EXPECT_EQ(LocalTime(phone.scheduled[0]), "22:30");
    }
    Run second(phone, At(11));
    second.Start();

    EXPECT_EQ(second.notifications->asked, 0);
    EXPECT_FALSE(second.notifications->Waiting());
    // The permission stands, so this start registers the channel too, before the reminder.
    EXPECT_EQ(second.notifications->channels.size(), 1u);
    // The old reminder is cancelled by the id read back from the store. Without that step the
    // phone would hold two, at 22:30 and 23:30, and the size check below would fail.
    EXPECT_EQ(second.notifications->cancelled, std::vector<int>{firstId});
    ASSERT_EQ(phone.scheduled.size(), 1u);
    EXPECT_EQ(LocalTime(phone.scheduled[0]), "23:30");
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->setting.androidPnIndexes.Count(), 1u);
    int id = 0;
    EXPECT_TRUE(stored->setting.androidPnIndexes.TryGetValue("RemindComeback", id));
    EXPECT_EQ(id, phone.scheduled[0].id);
}

TEST_F(PushNotificationRunsTest, ADenialIsAnAnswerAndNoRunRegistersTheChannel) {
    {
        Run first(phone, At(10));
        first.Start();
        first.notifications->Answer(Permission::Denied);
        // Requested and answered are both saved although nothing was granted, so the second start
        // has no reason to ask again.
        EXPECT_EQ(Saved(), "requested 1, answered 1, reminders 0");
        EXPECT_TRUE(first.notifications->channels.empty());
        EXPECT_TRUE(phone.scheduled.empty());
    }
    Run second(phone, At(11));
    second.Start();
    EXPECT_EQ(second.notifications->asked, 0);
    EXPECT_TRUE(second.notifications->channels.empty());
    // Rescheduled all the same; the phone does not show it.
    EXPECT_EQ(phone.scheduled.size(), 1u);
}

TEST_F(PushNotificationRunsTest, APermissionGrantedLaterInTheSettingsGetsTheChannelAtTheNextStart) {
    {
        Run first(phone, At(10));
        first.Start();
        first.notifications->Answer(Permission::Denied);
    }
    // The permission is changed on the phone between two starts, with no question involved, so the
    // second start can learn of it just by looking at the phone's current state.
    phone.permission = Permission::Allowed;
    Run second(phone, At(11));
    second.Start();
    EXPECT_EQ(second.notifications->asked, 0);
    // The first start registered nothing because it was denied; this one registers the channel
    // from the permission now in force, although the stored answer is the same as before.
    ASSERT_EQ(second.notifications->channels.size(), 1u);
    EXPECT_EQ(second.notifications->channels[0].id, "GameNotification");
}

}  // namespace
}  // namespace game
