// The store's review of a desktop: the review information comes after the settings' latency
// (or fails as the settings say); the sheet is recorded and closes after review.sheetSeconds.
#pragma once

#include "services/review/Review.h"

namespace services {

class ServiceHub;

class LocalReview final : public IReview {
public:
    static constexpr const char* kService = "review";

    explicit LocalReview(ServiceHub& hub) : hub_(hub) {}

    void RequestReviewFlow(
        engine::Object* owner,
        std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) override;
    void LaunchReviewFlow(engine::Object* owner, const ReviewInfo& info,
                          std::function<void(ReviewErrorCode)> done) override;

private:
    ServiceHub& hub_;
    int lastId_ = 0;
};

}  // namespace services
