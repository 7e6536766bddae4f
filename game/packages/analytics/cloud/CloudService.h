// The cloud sink: every report becomes one event of the cloud analytics service, names
// lower-cased (and string values, unless the call keeps their case). Its start-up is the cloud
// platform's dependency check; OnInitialized is raised when that succeeds.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/packages/analytics/BaseServiceLogger.h"
#include "services/analytics/Analytics.h"

namespace engine {
class Object;
}

namespace vantor::extensions::cloud {

class CloudService final : public analytics::BaseServiceLogger {
public:
    // Completions are dropped once `owner` is gone.
    CloudService(services::IAnalytics& platform, engine::Object* owner);

    engine::Event<> OnInitialized;

    void Initialize(services::Done done) override;
    void GetInstallId(analytics::InstallIdDone done) override;
    bool SubscribeProgress(const analytics::ProgressParam& progress,
                           const std::vector<analytics::ExtraParam>& extras) override;
    bool SubscribeResource(const analytics::ResourceParam& resource,
                           const std::vector<analytics::ExtraParam>& extras) override;
    bool SubscribeAds(const analytics::AdsParam& ads,
                      const std::vector<analytics::ExtraParam>& extras) override;
    bool SubscribeCustom(const analytics::CustomParam& custom, bool isLower) override;
    bool SubscribeUserProperties(const std::pair<std::string, std::string>& property) override;
    bool SubscribeTutorial(const analytics::TutorialParam& tutorial,
                           const std::vector<analytics::ExtraParam>& extras) override;
    bool SetUserId(const std::string& id) override;

private:
    services::IAnalytics& platform_;
    engine::Ref<engine::Object> owner_;
    // Reused for every event.
    std::vector<services::EventParam> parameters_;
};

}  // namespace vantor::extensions::cloud
