// The store's in-app review: the review information is asked for first, then the review sheet
// is shown with it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Object;
}

namespace services {

// Why a review call failed; NoError when it did not.
enum class ReviewErrorCode {
    NoError = 0,
    StoreNotFound = 1,
    ErrorRequestingFlow = 2,
    ErrorLaunchingFlow = 3
};

// One use of the review sheet, given by RequestReviewFlow.
struct ReviewInfo {
    int id = 0;
};

class IReview {
public:
    virtual ~IReview() = default;

    // `done` runs at a later frame unless `owner` is gone (the same for LaunchReviewFlow); the
    // info is there exactly when the code is NoError.
    virtual void RequestReviewFlow(
        engine::Object* owner,
        std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) = 0;
    // Shows the review sheet; `done` runs when the player has left it.
    virtual void LaunchReviewFlow(engine::Object* owner, const ReviewInfo& info,
                                  std::function<void(ReviewErrorCode)> done) = 0;
};

}  // namespace services
