// The push messaging of a desktop: no server, so the token is the settings' token, handed over
// after the settings' latency (or the settings' failure). Nothing ever sends a message.
#pragma once

#include <string>

#include "services/messaging/Messaging.h"

namespace services {

class ServiceHub;

class LocalMessaging final : public IMessaging {
public:
    static constexpr const char* kService = "messaging";

    explicit LocalMessaging(ServiceHub& hub) : hub_(hub) {}

    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    void ListenForToken(
        engine::Object* owner,
        std::function<void(const ServiceResult&, const std::string& token)> onToken) override;

    bool tokenRegistrationOnInit() const { return registration_; }

private:
    ServiceHub& hub_;
    bool registration_ = false;
};

}  // namespace services
