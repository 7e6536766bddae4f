/*
 * Answers token requests out of the settings, behind a registration flag that starts off. The
 * outcome and the token are fixed when the call is made; the hub delivers them after the latency.
 */
#include "services/messaging/LocalMessaging.h"

#include <utility>

#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

void LocalMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    registration_ = enabled;
    hub_.Record(kService, "SetTokenRegistrationOnInitEnabled", enabled ? "true" : "false", "set");
}

void LocalMessaging::ListenForToken(
    engine::Object* owner,
    std::function<void(const ServiceResult&, const std::string& token)> onToken) {
    // The flag is looked at only here, at the time of the call: `onToken` is dropped without an
    // answer, and switching registration on later does not revive the request.
    if (!registration_) {
        // Without registration no token is ever made.
        hub_.Record(kService, "ListenForToken", "", "no token: registration is off");
        return;
    }
    const CallBehaviour behaviour = hub_.Behaviour(kService, "ListenForToken");
    const ServiceResult result =
        behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
    const std::string token = result.ok ? hub_.settings().messaging.token : std::string();
    // A token addresses this install: the log tells that one came, not what it is.
    hub_.Post(kService, "ListenForToken", "", behaviour.latency, owner,
              {[result, token] {
                   if (!result.ok) return CallText::Failed(result.error);
                   return "a token of " + std::to_string(token.size()) + " characters";
               },
               [onToken = std::move(onToken), result, token] {
                   // An empty std::function would throw when called, so a caller may pass none and
                   // still get the log entry.
                   if (onToken) onToken(result, token);
               }});
}

}  // namespace services
