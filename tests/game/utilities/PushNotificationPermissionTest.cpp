#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "game/PushNotificationManager.h"
#include "tests/game/utilities/ServicesFacadeFixture.h"

namespace game {
namespace {

class PushNotificationPermissionTest : public testing::ServicesFacadeFixture {};

TEST_F(PushNotificationPermissionTest, AGrantedFirstRunSchedulesTheReminderOnceAnswered) {
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(PushNotificationManager::Instance()->Scheduled().empty()) << "not answered yet";
    EXPECT_FALSE(Stored()->setting.enablePn);

    Frames(2);
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->setting.requestedPn);
    EXPECT_TRUE(stored->setting.enablePn);
    const auto& scheduled = PushNotificationManager::Instance()->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].title, "Where are you?");
    EXPECT_EQ(scheduled[0].smallIcon, "icon_0");
    EXPECT_EQ(scheduled[0].largeIcon, "icon_1");
    EXPECT_EQ(scheduled[0].channel, "GameNotification");
    int id = 0;
    EXPECT_TRUE(stored->setting.androidPnIndexes.TryGetValue("RemindComeback", id));
    EXPECT_EQ(id, scheduled[0].id);
    ASSERT_EQ(Log().Of("notifications", "RegisterChannel").size(), 1u);
    EXPECT_EQ(Log().Of("notifications", "RegisterChannel")[0]->arguments,
              "id \"GameNotification\", name \"Lumora Channel\", importance high");
}

TEST_F(PushNotificationPermissionTest, ADenialCountsAsAnsweredAndSchedulesNothing) {
    settings.notifications.grantPermission = false;
    Apply();
    GameManager::Instance();
    Frames(2);
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->setting.enablePn);
    EXPECT_TRUE(PushNotificationManager::Instance()->Scheduled().empty());
    EXPECT_FALSE(Called("notifications", "RegisterChannel"));
    EXPECT_EQ(stored->setting.androidPnIndexes.Count(), 0u);
}

TEST_F(PushNotificationPermissionTest, ALaterRunCancelsThePendingReminderBeforeScheduling) {
    GameData saved;
    saved.setting.requestedPn = true;
    saved.setting.enablePn = true;
    saved.setting.androidPnIndexes["RemindComeback"] = 7;
    Store(saved);
    GameManager::Instance();
    EXPECT_FALSE(Called("notifications", "RequestPermission"));
    auto cancels = Log().Of("notifications", "Cancel");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0]->arguments, "id 7");
    EXPECT_EQ(PushNotificationManager::Instance()->Scheduled().size(), 1u);
}

}  // namespace
}  // namespace game
