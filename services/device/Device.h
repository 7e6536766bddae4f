// Facts of the device the game runs on.
#pragma once

#include <string>

namespace services {

class IDevice {
public:
    virtual ~IDevice() = default;

    // A stable identifier of this device (of this data folder on a desktop).
    virtual std::string UniqueIdentifier() const = 0;
    // The installed app's version ("0.1.0").
    virtual std::string AppVersion() const = 0;
};

}  // namespace services
