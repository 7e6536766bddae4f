/*
 * Gives the desktop's device facts: an identifier made from a GUID and held by a KeptId, and the
 * version fixed at build time, each request being recorded with the hub.
 */
#include "services/device/LocalDevice.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Guid.h"
#include "services/core/ServiceHub.h"

#ifndef LUMORA_APP_VERSION
#error "services/CMakeLists.txt gives the build's version as LUMORA_APP_VERSION"
#endif

namespace services {

LocalDevice::LocalDevice(ServiceHub& hub)
    : hub_(hub), identifier_(kIdentifierKey, NewIdentifier, IsIdentifier) {}

std::string LocalDevice::NewIdentifier() {
    std::string id = engine::Guid::NewGuid();
    std::erase(id, '-');
    return id;
}

// The length and the alphabet are both checked, so a GUID still with its dashes (36 characters) or
// with upper-case digits fails. The cast matters because isdigit is undefined for a negative char.
bool LocalDevice::IsIdentifier(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

std::string LocalDevice::UniqueIdentifier() const {
    const std::string& id = identifier_.Get();
    // It names this install: the log tells only that it was given.
    hub_.Record(kService, "UniqueIdentifier", "",
                "an id of " + std::to_string(id.size()) + " characters");
    return id;
}

std::string LocalDevice::AppVersion() const {
    hub_.Record(kService, "AppVersion", "", LUMORA_APP_VERSION);
    return LUMORA_APP_VERSION;
}

}  // namespace services
