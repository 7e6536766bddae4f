// The store's in-app review in two steps: the review information is asked for when the rating
// popup opens, and the review sheet is shown with it once the player gives a good rating
// (waiting for the information if it is still on its way).
#pragma once

#include <optional>

#include "engine/core/Routine.h"
#include "game/utilities/LMSingleton.h"
#include "services/review/Review.h"

namespace game {

class InAppReviewManager : public LMSingleton<InAppReviewManager> {
public:
    // True while the player has not rated.
    bool CanShowRate();
    // Asks the store for the review information; nothing while a request is running or has
    // succeeded this run.
    void Request();
    // Shows the review sheet once the request has finished; nothing before any request.
    void LaunchReviewFlow();

    // Where the request stands (for tests and the debug views).
    bool IsRequested() const { return _isRequested; }
    bool IsRequestCompleted() const { return _isRequestCompleted; }
    bool HasReviewInfo() const { return _playReviewInfo.has_value(); }

    // The text a failure's code is logged with ("ErrorRequestingFlow").
    static const char* ErrorName(services::ReviewErrorCode code);

private:
    void OnRequestAnswered(services::ReviewErrorCode code,
                           std::optional<services::ReviewInfo> info);
    engine::Routine LaunchRoutine();

    std::optional<services::ReviewInfo> _playReviewInfo;
    bool _isRequested = false;
    bool _isRequestCompleted = false;
};

}  // namespace game
