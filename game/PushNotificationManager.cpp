/*
 * Connects the game's saved notification settings with the device's notification service.
 * StartRequest asks for permission, and the answer sets enablePn, without which
 * ScheduleNotification does nothing. Each scheduled notification's platform id is saved under its
 * type's name, and CancelNotification uses that record to find it again. Both the save data and
 * the service can be absent, so each method looks them up anew and gives up quietly where it needs
 * one it cannot get.
 */
#include "game/PushNotificationManager.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Database.h"
#include "game/GameManager.h"
#include "services/core/ServiceHub.h"

namespace game {

namespace {

// Points into the GameManager's own data, so changes through it are made in place but reach
// storage only with Database::SaveData.
GameData* SavedData() {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        engine::Log::Warning("PSN >No game data to record notifications in");
        return nullptr;
    }
    return &gm->data;
}

services::INotifications* Service() {
    services::ServiceHub* hub = services::ServiceHub::Current();
    return hub ? &hub->notifications() : nullptr;
}

services::NotificationChannel GameChannel() {
    services::NotificationChannel channel;
    // The same id is passed to Schedule, which ties each notification to this channel.
    channel.id = PushNotificationManager::NotificationChannel;
    channel.name = "Lumora Channel";
    channel.description = "Generic notifications";
    channel.importance = services::NotificationImportance::High;
    channel.canBypassDnd = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.lockScreenVisibility = services::LockScreenVisibility::Public;
    return channel;
}

}  // namespace

std::string PushNotificationManager::TypeName(PushNotificationType type) {
    switch (type) {
        case PushNotificationType::None:
            return "None";
        case PushNotificationType::RemindComeback:
            return "RemindComeback";
        case PushNotificationType::Total:
            return "Total";
    }
    // A value without a name gets its number as text, so it still has a key of its own in the
    // saved ids.
    return std::to_string(static_cast<int>(type));
}

void PushNotificationManager::StartRequest() {
    GameData* data = SavedData();
    if (!data) return;
    // Asked first: a crash before the save below only means the player is asked again.
    RequestAuthorization();
    // Records that the question was put, not how it was answered; it is set even when there is no
    // notification service to ask.
    data->setting.requestedPn = true;
    Database::SaveData(*data);
}

void PushNotificationManager::RequestAuthorization() {
    services::INotifications* service = Service();
    if (!service) return;
    service->RequestPermission(this, [this](services::NotificationPermission permission) {
        OnPermissionAnswered(permission);
    });
}

void PushNotificationManager::OnPermissionAnswered(services::NotificationPermission permission) {
    // Answered either way: later starts reschedule, and a denial just keeps it from showing.
    GameData* data = SavedData();
    if (!data) return;
    // Must come before the reminder is set up below, because ScheduleNotification returns early
    // while enablePn is false.
    data->setting.enablePn = true;
    Database::SaveData(*data);
    if (permission != services::NotificationPermission::Allowed) return;
    // The channel comes first, since the reminder is scheduled on it.
    if (services::INotifications* service = Service()) service->RegisterChannel(GameChannel());
    if (GameManager* gm = GameManager::Instance()) gm->SetupRemindOfflinePushNotification();
}

void PushNotificationManager::RegisterChannelIfAllowed() {
    services::INotifications* service = Service();
    if (!service || service->Permission() != services::NotificationPermission::Allowed) return;
    service->RegisterChannel(GameChannel());
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type,
                                                   const std::string& title,
                                                   const std::string& content, int timer,
                                                   int interval) {
    // Turns the delay into a fixed local time, so a timer of 3600 fires one hour after this call,
    // and leaves the rest to the other overload.
    ScheduleNotification(type, title, content, engine::DateTime::Now().AddSeconds(timer), interval);
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type,
                                                   const std::string& title,
                                                   const std::string& content,
                                                   engine::DateTime triggerTime, int interval) {
    GameData* data = SavedData();
    // Until the permission question has been answered once, requests to schedule are dropped, not
    // queued.
    if (!data || !data->setting.enablePn) return;
    services::INotifications* service = Service();
    if (!service) return;
    engine::Log::Info("PSN >Set Notification: " + content + " - At " + triggerTime.ToIsoString());

    services::Notification n;
    n.title = title;
    n.text = content;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.fireTime = triggerTime;
    // Zero and negative intervals all become -1, while a positive one such as 86400 is passed on
    // unchanged.
    n.repeatInterval = interval > 0 ? interval : -1;
    n.bigTextStyle = true;
    const int id = service->Schedule(n, NotificationChannel);

    // One id is kept per type. Scheduling a type again replaces the stored id, and
    // CancelNotification then acts on the newer notification only.
    data->setting.androidPnIndexes[TypeName(type)] = id;
    Database::SaveData(*data);
}

void PushNotificationManager::CancelNotification(PushNotificationType type) {
    GameData* data = SavedData();
    if (!data) return;
    auto& indexes = data->setting.androidPnIndexes;
    const std::string key = TypeName(type);
    int id = 0;
    // With no id on record for the type there is nothing to cancel, and the service is not called.
    if (!indexes.TryGetValue(key, id)) return;
    if (services::INotifications* service = Service()) service->Cancel(id);
    // The record goes even when there is no service to cancel with.
    indexes.Remove(key);
}

const std::vector<services::Notification>& PushNotificationManager::Scheduled() const {
    // The result is a reference, so the empty case needs a list that outlives the call.
    static const std::vector<services::Notification> none;
    services::INotifications* service = Service();
    return service ? service->Scheduled() : none;
}

LUMORA_REGISTER_COMPONENT(PushNotificationManager);

}  // namespace game
