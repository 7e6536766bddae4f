/*
 * Runs the store review as two calls that meet in shared state. Request starts the query and
 * OnRequestAnswered stores its result; LaunchReviewFlow starts a routine that waits for that
 * answer and then opens the sheet. _isRequested blocks repeated queries, _isRequestCompleted ends
 * the routine's wait, and _playReviewInfo says whether there is anything to show.
 */
#include "game/InAppReviewManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "services/core/ServiceHub.h"

namespace game {

namespace {

// The store's review client of this world; the hub owns it.
services::IReview* ReviewClient() {
    services::ServiceHub* hub = services::ServiceHub::Current();
    return hub ? &hub->review() : nullptr;
}

void LogFailure(services::ReviewErrorCode code) {
    engine::Log::Warning(std::string("Request Fail: ") + InAppReviewManager::ErrorName(code));
}

}  // namespace

const char* InAppReviewManager::ErrorName(services::ReviewErrorCode code) {
    switch (code) {
        case services::ReviewErrorCode::NoError:
            return "NoError";
        case services::ReviewErrorCode::StoreNotFound:
            return "StoreNotFound";
        case services::ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case services::ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
    }
    // Reached only by a value outside the four enumerators.
    return "Unknown";
}

bool InAppReviewManager::CanShowRate() {
    return GameManager::HasInstance() && !GameManager::Instance()->data.user.rated;
}

void InAppReviewManager::Request() {
    // Stays set after a success, even once the information has been used up, so later calls do
    // nothing; only a failed answer clears it.
    if (_isRequested) return;
    services::IReview* client = ReviewClient();
    if (!client) return;
    _playReviewInfo.reset();
    // The state is reset before the client is called, so an answer delivered during the call is
    // not overwritten afterwards.
    _isRequested = true;
    _isRequestCompleted = false;
    client->RequestReviewFlow(
        this, [this](services::ReviewErrorCode code, std::optional<services::ReviewInfo> info) {
            OnRequestAnswered(code, info);
        });
}

void InAppReviewManager::OnRequestAnswered(services::ReviewErrorCode code,
                                           std::optional<services::ReviewInfo> info) {
    _isRequestCompleted = true;
    // An answer with NoError but no information also counts as a failure, and is then logged as
    // "NoError".
    if (code != services::ReviewErrorCode::NoError || !info) {
        LogFailure(code);
        // The next Request asks again.
        _isRequested = false;
        return;
    }
    _playReviewInfo = info;
}

void InAppReviewManager::LaunchReviewFlow() {
    if (!_isRequested) return;
    StartRoutine(LaunchRoutine());
}

engine::Routine InAppReviewManager::LaunchRoutine() {
    // A failed answer also sets the flag, so the wait ends either way and the next check separates
    // the two cases.
    co_await engine::WaitUntil([this] { return _isRequestCompleted; });
    if (!_playReviewInfo) co_return;
    services::IReview* client = ReviewClient();
    if (!client) co_return;
    // The information serves one sheet: taken before the sheet opens, so a second launch
    // while it is up stops here too.
    const services::ReviewInfo info = *_playReviewInfo;
    _playReviewInfo.reset();
    client->LaunchReviewFlow(this, info, [](services::ReviewErrorCode code) {
        if (code != services::ReviewErrorCode::NoError) LogFailure(code);
    });
    // Set as soon as the sheet has been asked for, whatever its callback reports; from then on
    // CanShowRate() returns false. Nothing is saved here.
    if (GameManager::HasInstance()) GameManager::Instance()->data.user.rated = true;
}

LUMORA_REGISTER_COMPONENT(InAppReviewManager);

}  // namespace game
