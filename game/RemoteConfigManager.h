// Remote switches that steer the ads; until remote values arrive the built-in defaults apply.
#pragma once

#include "game/utilities/Singleton.h"

namespace game {

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    // The global ad switch (remote key "AdsEnabled").
    bool shouldShowAds = true;
};

}  // namespace game
