// The player's stable id: a GUID kept in the preference store under "user_guid".
#pragma once

#include <string>

namespace vantor::analytics {

class UserIdController {
public:
    static constexpr const char* Key = "user_guid";

    // The stored GUID; when it is absent or not a GUID, a new random one is stored first. Kept
    // after the first call, so the attribution SDK, the sinks and the service-id event see one
    // id even when the store cannot keep it.
    std::string UserId();

private:
    std::string cached_;
};

}  // namespace vantor::analytics
