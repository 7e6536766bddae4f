// A reminder handed to the device's notification service.
#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "game/data/PushNotificationType.h"

namespace game {

struct LocalNotification {
    int id = 0;  // the platform's id, saved under the type's name
    PushNotificationType type = PushNotificationType::None;
    std::string title;
    std::string text;
    engine::DateTime fireTime;
    int repeatInterval = -1;  // seconds; none when not positive
    std::string channel;
};

}  // namespace game
