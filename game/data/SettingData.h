// The player's settings and the notification records.
#pragma once

#include <string>

#include "game/utilities/SerializedDictionary.h"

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

    // The stored members in document order (DataWriter / DataReader walk them).
    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("androidPnIndexes", self.androidPnIndexes);
        a("enablePn", self.enablePn);
        a("requestedPn", self.requestedPn);
        a("haptic", self.haptic);
        a("soundVolume", self.soundVolume);
        a("musicVolume", self.musicVolume);
        a("highPerformance", self.highPerformance);
        a("iOsTrackingRequested", self.iOsTrackingRequested);
        a("cameraSpeed", self.cameraSpeed);
    }
};

}  // namespace game
