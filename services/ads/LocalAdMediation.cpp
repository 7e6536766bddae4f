#include "services/ads/LocalAdMediation.h"

#include <memory>
#include <utility>

#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

void LocalAdMediation::Initialize(engine::Object* owner, Done done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Initialize");
    const ServiceResult result =
        behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
    hub_.Post(kService, "Initialize", "sdkKey " + CallText::Secret(hub_.settings().ads.sdkKey),
              behaviour.latency, owner,
              {[this, result] {
                   if (!result.ok) return CallText::Failed(result.error);
                   initialized_ = true;
                   return std::string("initialised");
               },
               [done = std::move(done), result] {
                   if (done) done(result);
               }});
}

void LocalAdMediation::LoadInterstitial(engine::Object* owner, const std::string& unitId,
                                        Done done) {
    Load("LoadInterstitial", owner, unitId, std::move(done), "loaded");
}

void LocalAdMediation::LoadRewarded(engine::Object* owner, const std::string& unitId, Done done) {
    Load("LoadRewarded", owner, unitId, std::move(done), "loaded");
}

void LocalAdMediation::CreateBanner(engine::Object* owner, const std::string& unitId, Done done) {
    Load("CreateBanner", owner, unitId, std::move(done), "created and loaded");
}

void LocalAdMediation::Load(std::string_view call, engine::Object* owner, const std::string& unitId,
                            Done done, std::string loadedAnswer) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, call);
    ServiceResult result =
        behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
    // What a real SDK refuses, this one refuses too.
    if (!initialized_) result = ServiceResult::Failure("the SDK is not initialised");
    if (unitId.empty()) result = ServiceResult::Failure("no ad unit id");
    hub_.Post(kService, call, "unit " + CallText::Quoted(unitId), behaviour.latency, owner,
              {[this, unitId, result, loadedAnswer = std::move(loadedAnswer)] {
                   if (!result.ok) {
                       loaded_.erase(unitId);
                       return CallText::Failed(result.error);
                   }
                   loaded_.insert(unitId);
                   return loadedAnswer;
               },
               [done = std::move(done), result] {
                   if (done) done(result);
               }});
}

}  // namespace services
