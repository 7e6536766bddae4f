// The player's user type ("user_type", "default" until stored; nothing in the game writes it).
#pragma once

#include <string>

namespace vantor::analytics {

class UserTypeController {
public:
    static constexpr const char* Key = "user_type";

    std::string UserType() const;
    void SetUserType(const std::string& type);
};

}  // namespace vantor::analytics
