// The device's local notifications: the permission, channels and scheduled notifications.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace engine {
class Object;
}

namespace services {

enum class NotificationPermission { Allowed, Denied };

enum class NotificationImportance { Low, Default, High };

enum class LockScreenVisibility { Secret, Private, Public };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct Notification {
    int id = 0;  // given by the service when scheduled
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
    int repeatInterval = -1;  // seconds; no repeat when not positive
    bool bigTextStyle = false;
    std::string channel;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    // Asks the player; `answered` runs at a later frame unless `owner` is gone by then.
    virtual void RequestPermission(engine::Object* owner,
                                   std::function<void(NotificationPermission)> answered) = 0;
    // The player's last answer, kept across runs; none before the first answer.
    virtual std::optional<NotificationPermission> Permission() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules on the channel and returns the notification's id.
    virtual int Schedule(Notification notification, const std::string& channel) = 0;
    // False when no notification of that id is scheduled.
    virtual bool Cancel(int id) = 0;
    // What is scheduled now, oldest first.
    virtual const std::vector<Notification>& Scheduled() const = 0;
};

}  // namespace services
