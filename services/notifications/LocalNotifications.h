// The local notifications of a desktop: the permission is answered after the settings' latency
// as the settings say. The last answer, the registered channels and the scheduled notifications
// are kept in the preference store (one JSON text under kStateKey), so they survive runs: ids go
// on counting up and a notification of an earlier run can be cancelled. Without a store they
// are kept for the run. Nothing is shown: the desktop has no notification tray for the game.
#pragma once

#include <string>
#include <vector>

#include "services/notifications/Notifications.h"

namespace services {

class ServiceHub;

class LocalNotifications final : public INotifications {
public:
    static constexpr const char* kService = "notifications";
    static constexpr const char* kStateKey = "services.notifications";

    explicit LocalNotifications(ServiceHub& hub) : hub_(hub) {}

    void RequestPermission(engine::Object* owner,
                           std::function<void(NotificationPermission)> answered) override;
    std::optional<NotificationPermission> Permission() const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(Notification notification, const std::string& channel) override;
    bool Cancel(int id) override;
    const std::vector<Notification>& Scheduled() const override;

    const std::vector<NotificationChannel>& channels() const;

private:
    struct State {
        std::optional<NotificationPermission> permission;
        std::vector<NotificationChannel> channels;
        std::vector<Notification> scheduled;
        int lastId = 0;
    };

    // The state, read from the store at first use (the store installed then is the one kept).
    State& state() const;
    // Writes the state to the store; a note for the answer when that failed.
    std::string Keep();

    ServiceHub& hub_;
    mutable bool loaded_ = false;
    mutable State state_;
};

}  // namespace services
