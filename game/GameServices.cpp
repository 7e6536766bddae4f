/*
 * Control runs from Init through the analytics package to SetupCloud, and from there into the
 * asynchronous answers of the services. Each answer only fills a public string, so
 * cloudMessageToken and cloudId stay empty until their answer has arrived. CloudInited is the flag
 * other code tests before relying on the cloud platform.
 */
#include "game/GameServices.h"

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnalyticManager.h"
#include "game/RemoteConfigManager.h"
#include "services/analytics/Analytics.h"
#include "services/core/ServiceHub.h"
#include "services/messaging/Messaging.h"

namespace game {

bool GameServices::CloudInited() {
    return HasInstance() && Instance()->_cloudInited;
}

void GameServices::Init() {
    if (services::ServiceHub* hub = services::ServiceHub::Current())
        hub->messaging().SetTokenRegistrationOnInitEnabled(true);
    // The ready callback can come later than this call, so it holds a Ref and tests it before
    // entering SetupCloud.
    engine::Ref<GameServices> self(this);
    AnalyticManager::Init([self] {
        if (self) self->SetupCloud();
    });
}

void GameServices::SetupCloud() {
    // Set before the hub is looked up, so CloudInited() is true from here on even when there is no
    // hub and the rest is skipped.
    _cloudInited = true;
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->StartAsync();
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!hub) return;
    hub->analytics().SetSessionTimeout(SessionTimeoutSeconds);
    hub->messaging().ListenForToken(
        this, [this](const services::ServiceResult& result, const std::string& token) {
            if (result.ok) OnTokenReceived(token);
        });
    hub->analytics().GetAnalyticsInstanceId(this, [this](const services::ServiceResult& result,
                                                         const std::string& id) {
        if (result.ok) {
            cloudId = id;
        } else {
            engine::Log::Warning("GameServices: no cloud analytics instance id: " + result.error);
        }
    });
}

void GameServices::OnTokenReceived(const std::string& token) {
    cloudMessageToken = token;
}

LUMORA_REGISTER_COMPONENT(GameServices);

}  // namespace game
