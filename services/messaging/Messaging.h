// The push-messaging service: registration of this install and its token.
#pragma once

#include <functional>
#include <string>

#include "services/core/ServiceResult.h"

namespace engine {
class Object;
}

namespace services {

class IMessaging {
public:
    virtual ~IMessaging() = default;

    // Whether the install registers for a token by itself at start-up.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    // `onToken` gets the token at a later frame, unless `owner` is gone by then. No token comes
    // while registration is off.
    virtual void ListenForToken(
        engine::Object* owner,
        std::function<void(const ServiceResult&, const std::string& token)> onToken) = 0;
};

}  // namespace services
