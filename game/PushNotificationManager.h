// Local notifications: the permission request and the comeback reminder. Scheduled reminders are
// kept here until a device notification service takes them over.
#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/data/PushNotificationType.h"
#include "game/utilities/LMSingleton.h"
#include "game/utilities/LocalNotification.h"

namespace game {

class PushNotificationManager : public LMSingleton<PushNotificationManager> {
public:
    static constexpr const char* NotificationChannel = "GameNotification";

    // Marks the permission as asked, saves, then asks.
    void StartRequest();
    void RequestAuthorization();

    // Due `timer` seconds from now (local time).
    void ScheduleNotification(PushNotificationType type, const std::string& title,
                              const std::string& content, int timer, int interval);
    void ScheduleNotification(PushNotificationType type, const std::string& title,
                              const std::string& content, engine::DateTime triggerTime,
                              int interval);
    // Forgets the scheduled notification of the type; the record change is saved by the caller.
    void CancelNotification(PushNotificationType type);

    // What is scheduled now, oldest first.
    const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }

    // The name a type's platform id is saved under ("RemindComeback").
    static std::string TypeName(PushNotificationType type);

private:
    std::vector<LocalNotification> _scheduled;
    int _lastId = 0;
};

}  // namespace game
