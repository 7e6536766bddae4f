// The local notifications of a desktop: the permission is answered after the settings' latency
// as the settings say; channels and scheduled notifications are kept for the run (nothing is
// shown: the desktop has no notification tray for the game).
#pragma once

#include <string>
#include <vector>

#include "services/notifications/Notifications.h"

namespace services {

class ServiceHub;

class LocalNotifications final : public INotifications {
public:
    static constexpr const char* kService = "notifications";

    explicit LocalNotifications(ServiceHub& hub) : hub_(hub) {}

    void RequestPermission(engine::Object* owner,
                           std::function<void(NotificationPermission)> answered) override;
    std::optional<NotificationPermission> Permission() const override { return permission_; }
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(Notification notification, const std::string& channel) override;
    bool Cancel(int id) override;
    const std::vector<Notification>& Scheduled() const override { return scheduled_; }

    const std::vector<NotificationChannel>& channels() const { return channels_; }

private:
    ServiceHub& hub_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    int lastId_ = 0;
    std::optional<NotificationPermission> permission_;
};

}  // namespace services
