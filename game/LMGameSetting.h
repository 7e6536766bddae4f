// The app's identity and ad-unit ids, authored once per build.
#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace game {

class LMGameSetting : public engine::Asset {
public:
    std::string gameName = "Prototype";
    std::string packageName = "com.lumora.prototype";
    std::string gameIcon;  // the icon image, shown beside the name in the consent popup
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;
    int testVersion = 0;
    std::string appstoreId;
    std::string secondNetworkAndroidId;
    std::string aoaId;
    std::string interId;
    std::string rewardId;
    std::string bannerId;
    std::string secondNetworkBannerId;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
