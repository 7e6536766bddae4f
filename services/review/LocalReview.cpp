#include "services/review/LocalReview.h"

#include <utility>

#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

void LocalReview::RequestReviewFlow(
    engine::Object* owner, std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "RequestReviewFlow");
    const ReviewErrorCode code =
        behaviour.succeed ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow;
    std::optional<ReviewInfo> info;
    if (behaviour.succeed) info = ReviewInfo{++lastId_};
    hub_.Post(kService, "RequestReviewFlow", "", behaviour.latency, owner,
              {[behaviour, info] {
                   return info ? "info " + std::to_string(info->id)
                               : CallText::Failed(behaviour.error);
               },
               [done = std::move(done), code, info] {
                   if (done) done(code, info);
               }});
}

void LocalReview::LaunchReviewFlow(engine::Object* owner, const ReviewInfo& info,
                                   std::function<void(ReviewErrorCode)> done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "LaunchReviewFlow");
    const ReviewErrorCode code =
        behaviour.succeed ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow;
    hub_.Post(kService, "LaunchReviewFlow", "info " + std::to_string(info.id),
              hub_.settings().review.sheetSeconds, owner,
              {[behaviour] {
                   return behaviour.succeed ? std::string("shown")
                                            : CallText::Failed(behaviour.error);
               },
               [done = std::move(done), code] {
                   if (done) done(code);
               }});
}

}  // namespace services
