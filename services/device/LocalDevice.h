// The device of a desktop: its identifier (32 hex digits) is made once and kept in the
// preference store, so it names this data folder across runs; the version is the build's.
#pragma once

#include <string>
#include <string_view>

#include "services/core/KeptId.h"
#include "services/device/Device.h"

namespace services {

class ServiceHub;

class LocalDevice final : public IDevice {
public:
    static constexpr const char* kService = "device";
    // The preference key of the identifier, made once.
    static constexpr const char* kIdentifierKey = "services.device.uniqueIdentifier";

    explicit LocalDevice(ServiceHub& hub);

    std::string UniqueIdentifier() const override;
    std::string AppVersion() const override;

    // A new identifier: 32 lower-case hex digits.
    static std::string NewIdentifier();
    static bool IsIdentifier(std::string_view text);

private:
    ServiceHub& hub_;
    mutable KeptId identifier_;
};

}  // namespace services
