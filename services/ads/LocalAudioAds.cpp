#include "services/ads/LocalAudioAds.h"

#include <utility>

#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

void LocalAudioAds::SetDebugLogging(bool debug) {
    hub_.Record(kService, "SetDebugLogging", debug ? "debug" : "quiet", "set");
}

void LocalAudioAds::Initialize(engine::Object* owner, const std::string& appKey,
                               std::function<void(const ServiceResult&, int)> done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Initialize");
    ServiceResult result =
        behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
    if (result.ok && appKey.empty()) result = ServiceResult::Failure("no app key");
    hub_.Post(kService, "Initialize", "appKey " + CallText::Secret(appKey), behaviour.latency,
              owner,
              {[this, result] {
                   if (!result.ok) return CallText::Failed(result.error);
                   initialized_ = true;
                   return std::string("initialised");
               },
               [done = std::move(done), result] {
                   if (done) done(result, result.ok ? 0 : 1);
               }});
}

void LocalAudioAds::CreateAdUnit(const std::string& placementId, AudioAdKind) {
    if (initialized_) placements_.insert(placementId);
    hub_.Record(kService, "CreateAdUnit", CallText::Quoted(placementId),
                initialized_ ? "created" : CallText::Failed("the SDK is not initialised"));
}

bool LocalAudioAds::HasPlacement(const std::string& placementId) const {
    return placements_.count(placementId) > 0;
}

void LocalAudioAds::Subscribe(const std::string& placementId, engine::Object*, AudioAdListener) {
    hub_.Record(kService, "Subscribe", CallText::Quoted(placementId), "subscribed");
}

bool LocalAudioAds::IsAdAvailable(const std::string&) const {
    return false;
}

void LocalAudioAds::ShowAd(const std::string& placementId, engine::Canvas*,
                           engine::RectTransform*) {
    hub_.Record(kService, "ShowAd", CallText::Quoted(placementId),
                CallText::Failed("no audio ad available"));
}

void LocalAudioAds::RemoveAd(const std::string& placementId) {
    hub_.Record(kService, "RemoveAd", CallText::Quoted(placementId), "removed");
}

void LocalAudioAds::SetPaused(bool paused) {
    hub_.Record(kService, "SetPaused", paused ? "paused" : "resumed", "set");
}

}  // namespace services
