// The device of a desktop: its identifier is made once and kept in the preference store; the
// version is the build's.
#pragma once

#include <string>

#include "services/device/Device.h"

namespace services {

class ServiceHub;

class LocalDevice final : public IDevice {
public:
    static constexpr const char* kService = "device";

    explicit LocalDevice(ServiceHub& hub) : hub_(hub) {}

    std::string UniqueIdentifier() const override;
    std::string AppVersion() const override;

private:
    ServiceHub& hub_;
};

}  // namespace services
