// Starts the cloud services when the game starts: token registration, the analytics package
// and, once the cloud platform is ready, remote configuration, the session timeout, the
// messaging token and the cloud analytics instance id.
#pragma once

#include <string>

#include "game/utilities/Singleton.h"

namespace game {

class GameServices : public Singleton<GameServices> {
public:
    // The analytics session ends after this long in the background.
    static constexpr double SessionTimeoutSeconds = 30 * 60;

    // The last push-messaging token received.
    std::string cloudMessageToken;
    // The cloud analytics instance id.
    std::string cloudId;

    // True once the cloud platform reported ready; the game's own analytics events wait for it.
    static bool CloudInited();

    // Called by GameManager when it starts.
    void Init();
    // The cloud platform's ready callback.
    void SetupCloud();
    void OnTokenReceived(const std::string& token);

private:
    bool _cloudInited = false;
};

}  // namespace game
