// A notification service the test answers by hand. What the phone keeps between runs of the
// game (the player's answer, the scheduled notifications, the ids given) lives in a `Phone`
// the test hands to each run's service; what a run asked for is kept on the service.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/notifications/Notifications.h"

namespace game::testing {

class ScriptedNotifications final : public services::INotifications {
public:
    struct Phone {
        std::optional<services::NotificationPermission> permission;
        std::vector<services::Notification> scheduled;
        int lastId = 0;
    };

    explicit ScriptedNotifications(Phone& phone) : phone_(phone) {}

    // Run when the player is asked, before any answer.
    std::function<void()> onAsk;
    // Run as each notification is scheduled, before the id is handed back.
    std::function<void(const services::Notification&)> onSchedule;

    int asked = 0;
    std::vector<services::NotificationChannel> channels;  // registered in this run
    std::vector<int> cancelled;

    // The player answers the question asked last.
    void Answer(services::NotificationPermission permission) {
        phone_.permission = permission;
        auto answered = std::exchange(pending_, {});
        if (answered) answered(permission);
    }
    bool Waiting() const { return bool(pending_); }

    void RequestPermission(
        engine::Object*, std::function<void(services::NotificationPermission)> answered) override {
        ++asked;
        pending_ = std::move(answered);
        if (onAsk) onAsk();
    }
    std::optional<services::NotificationPermission> Permission() const override {
        return phone_.permission;
    }
    void RegisterChannel(const services::NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    int Schedule(services::Notification notification, const std::string& channel) override {
        notification.id = ++phone_.lastId;
        notification.channel = channel;
        if (onSchedule) onSchedule(notification);
        phone_.scheduled.push_back(std::move(notification));
        return phone_.lastId;
    }
    bool Cancel(int id) override {
        cancelled.push_back(id);
        return std::erase_if(phone_.scheduled,
                             [id](const services::Notification& n) { return n.id == id; }) > 0;
    }
    const std::vector<services::Notification>& Scheduled() const override {
        return phone_.scheduled;
    }

private:
    Phone& phone_;
    std::function<void(services::NotificationPermission)> pending_;
};

}  // namespace game::testing
