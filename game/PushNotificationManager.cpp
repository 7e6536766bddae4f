#include "game/PushNotificationManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Database.h"
#include "game/GameManager.h"

namespace game {

namespace {

GameData* SavedData() {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        engine::Log::Warning("PSN >No game data to record notifications in");
        return nullptr;
    }
    return &gm->data;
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
    return std::to_string(static_cast<int>(type));
}

void PushNotificationManager::StartRequest() {
    GameData* data = SavedData();
    if (!data) return;
    data->setting.requestedPn = true;
    Database::SaveData(*data);
    RequestAuthorization();
}

void PushNotificationManager::RequestAuthorization() {
    // The permission dialog belongs to the device's notification service; until one is wired
    // the request stays unanswered, so nothing is scheduled (enablePn stays false).
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type,
                                                   const std::string& title,
                                                   const std::string& content, int timer,
                                                   int interval) {
    ScheduleNotification(type, title, content, engine::DateTime::Now().AddSeconds(timer), interval);
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type,
                                                   const std::string& title,
                                                   const std::string& content,
                                                   engine::DateTime triggerTime, int interval) {
    GameData* data = SavedData();
    if (!data || !data->setting.enablePn) return;
    engine::Log::Info("PSN >Set Notification: " + content + " - At " + triggerTime.ToIsoString());

    LocalNotification n;
    n.id = ++_lastId;
    n.type = type;
    n.title = title;
    n.text = content;
    n.fireTime = triggerTime;
    n.repeatInterval = interval > 0 ? interval : -1;
    n.channel = NotificationChannel;
    _scheduled.push_back(n);

    data->setting.androidPnIndexes[TypeName(type)] = n.id;
    Database::SaveData(*data);
}

void PushNotificationManager::CancelNotification(PushNotificationType type) {
    GameData* data = SavedData();
    if (!data) return;
    auto& indexes = data->setting.androidPnIndexes;
    const std::string key = TypeName(type);
    int id = 0;
    if (!indexes.TryGetValue(key, id)) return;
    std::erase_if(_scheduled, [id](const LocalNotification& n) { return n.id == id; });
    indexes.Remove(key);
}

LUMORA_REGISTER_COMPONENT(PushNotificationManager);

}  // namespace game
