// The store's review of a desktop. RequestReviewFlow answers after the settings' latency with a
// review info (or ErrorRequestingFlow as the settings say). LaunchReviewFlow with an info this
// service gave and that was not used yet shows the review sheet (ReviewSheetView) and answers
// when the player leaves it: by its Close button (CloseSheet) or by itself after
// review.sheetSeconds of game time. An info not given here, one used already, a launch while
// the sheet is up or a failing setting answer ErrorLaunchingFlow at the next frame. Every launch
// that shows the sheet is counted in the preference store (kLaunchesKey).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "services/review/Review.h"

namespace services {

class ReviewSheetView;
class ServiceHub;

class LocalReview final : public IReview {
public:
    static constexpr const char* kService = "review";
    static constexpr const char* kLaunchesKey = "services.review.launches";

    explicit LocalReview(ServiceHub& hub) : hub_(hub) {}

    void RequestReviewFlow(
        engine::Object* owner,
        std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) override;
    void LaunchReviewFlow(engine::Object* owner, const ReviewInfo& info,
                          std::function<void(ReviewErrorCode)> done) override;

    // Closes the sheet as its Close button does; false when no sheet is up.
    bool CloseSheet();
    // The sheet on screen; null while none is.
    ReviewSheetView* sheet() const;
    // How many launches showed the sheet: across runs with a preference store, else this run.
    int launches() const;

private:
    struct Shown {
        int info = 0;
        int round = 0;
        double shownAt = 0;
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
        std::shared_ptr<std::function<void(ReviewErrorCode)>> done;
        engine::Ref<ReviewSheetView> view;
    };

    // Why a launch with `info` cannot show the sheet; empty when it can.
    std::string Refusal(const ReviewInfo& info) const;
    // Takes the sheet off the screen.
    Shown TakeDown();
    double Now() const;

    ServiceHub& hub_;
    int lastId_ = 0;
    std::set<int> given_;  // infos answered and not used yet
    std::set<int> used_;
    std::optional<Shown> shown_;
    int rounds_ = 0;
    int runLaunches_ = 0;
};

}  // namespace services
