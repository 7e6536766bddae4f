#include "services/device/LocalDevice.h"

namespace services {

std::string LocalDevice::UniqueIdentifier() const {
    return "local-device";
}

std::string LocalDevice::AppVersion() const {
    return "0.1.0";
}

}  // namespace services
