#include "services/notifications/LocalNotifications.h"

#include <algorithm>
#include <utility>

#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

namespace {

const char* ImportanceName(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::Low:
            return "low";
        case NotificationImportance::Default:
            return "default";
        case NotificationImportance::High:
            return "high";
    }
    return "?";
}

}  // namespace

void LocalNotifications::RequestPermission(engine::Object* owner,
                                           std::function<void(NotificationPermission)> answered) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "RequestPermission");
    const bool granted = behaviour.succeed && hub_.settings().notifications.grantPermission;
    const NotificationPermission permission =
        granted ? NotificationPermission::Allowed : NotificationPermission::Denied;
    std::string answer = granted ? "allowed" : "denied";
    if (!behaviour.succeed) answer += " (" + CallText::Failed(behaviour.error) + ")";
    hub_.Post(kService, "RequestPermission", "", behaviour.latency, owner,
              {[this, answer, permission] {
                   permission_ = permission;
                   return answer;
               },
               [answered = std::move(answered), permission] {
                   if (answered) answered(permission);
               }});
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    auto found = std::find_if(channels_.begin(), channels_.end(), same);
    const bool replaced = found != channels_.end();
    if (replaced) {
        *found = channel;
    } else {
        channels_.push_back(channel);
    }
    hub_.Record(kService, "RegisterChannel",
                "id " + CallText::Quoted(channel.id) + ", name " + CallText::Quoted(channel.name) +
                    ", importance " + ImportanceName(channel.importance),
                replaced ? "replaced" : "registered");
}

int LocalNotifications::Schedule(Notification notification, const std::string& channel) {
    notification.id = ++lastId_;
    notification.channel = channel;
    std::string arguments = CallText::Quoted(notification.title) + " at " +
                            notification.fireTime.ToIsoString() + " on " +
                            CallText::Quoted(channel);
    if (notification.repeatInterval > 0)
        arguments += ", every " + std::to_string(notification.repeatInterval) + " s";
    const int id = notification.id;
    scheduled_.push_back(std::move(notification));
    hub_.Record(kService, "Schedule", std::move(arguments), "id " + std::to_string(id));
    return id;
}

bool LocalNotifications::Cancel(int id) {
    const size_t removed =
        std::erase_if(scheduled_, [id](const Notification& n) { return n.id == id; });
    hub_.Record(kService, "Cancel", "id " + std::to_string(id),
                removed ? "cancelled" : "not scheduled");
    return removed > 0;
}

}  // namespace services
