// Local notifications: the permission request and the comeback reminder, on the device's
// notification service.
#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/data/PushNotificationType.h"
#include "game/utilities/LMSingleton.h"
#include "services/notifications/Notifications.h"

namespace game {

class PushNotificationManager : public LMSingleton<PushNotificationManager> {
public:
    static constexpr const char* NotificationChannel = "GameNotification";

    // Asks, then marks the permission as asked and saves.
    void StartRequest();
    // Asks the player; once answered the request counts as answered (saved), and with the
    // permission the channel is registered and the comeback reminder scheduled.
    void RequestAuthorization();
    // Registers the game's channel when the player's last answer granted the permission. Each
    // start does it again, so a channel the phone dropped (or never got) comes back.
    void RegisterChannelIfAllowed();

    // Due `timer` seconds from now (local time).
    void ScheduleNotification(PushNotificationType type, const std::string& title,
                              const std::string& content, int timer, int interval);
    void ScheduleNotification(PushNotificationType type, const std::string& title,
                              const std::string& content, engine::DateTime triggerTime,
                              int interval);
    // Cancels the scheduled notification of the type; the record change is saved by the caller.
    void CancelNotification(PushNotificationType type);

    // What the notification service holds now, oldest first.
    const std::vector<services::Notification>& Scheduled() const;

    // The name a type's platform id is saved under ("RemindComeback").
    static std::string TypeName(PushNotificationType type);

private:
    void OnPermissionAnswered(services::NotificationPermission permission);
};

}  // namespace game
