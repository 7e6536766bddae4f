// The player's settings and the notification records.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/data/SerializedDictionary.h"

namespace game {

struct SettingData {
    // `PushNotificationType` name -> the platform's notification id.
    SerializedDictionary<std::string, int> androidPnIndexes;
    bool enablePn = false;
    bool requestedPn = false;
    bool haptic = true;
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    int highPerformance = 1;
    bool iOsTrackingRequested = false;
    float cameraSpeed = 0.2f;

    // The stored members, in document order.
    void Reflect(engine::Fields& f) {
        f("androidPnIndexes", androidPnIndexes);
        f("enablePn", enablePn);
        f("requestedPn", requestedPn);
        f("haptic", haptic);
        f("soundVolume", soundVolume);
        f("musicVolume", musicVolume);
        f("highPerformance", highPerformance);
        f("iOsTrackingRequested", iOsTrackingRequested);
        f("cameraSpeed", cameraSpeed);
    }
};

}  // namespace game
