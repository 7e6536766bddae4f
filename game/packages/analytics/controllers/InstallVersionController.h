// The app version the player installed first ("install_version").
#pragma once

#include <string>

namespace vantor::analytics {

class InstallVersionController {
public:
    static constexpr const char* Key = "install_version";

    // The stored version; on the first call, `appVersion` is stored and returned.
    std::string GetVersion(const std::string& appVersion);
};

}  // namespace vantor::analytics
