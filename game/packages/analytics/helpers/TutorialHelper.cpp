/*
 * Turns a tutorial's start and completion into TutorialParam records for the service's
 * LogTutorialEvent. A start leaves Duration at its default.
 */
#include "game/packages/analytics/helpers/TutorialHelper.h"

#include "engine/base/TimeSpan.h"
#include "game/packages/analytics/AnalyticService.h"

namespace vantor::analytics {

void TutorialHelper::LogTutorialStart(AnalyticService& service, const std::string& id) {
    TutorialParam tutorial;
    tutorial.Id = id;
    tutorial.ActionType = TutorialActionType::Start;
    service.LogTutorialEvent(tutorial);
}

void TutorialHelper::LogTutorialComplete(AnalyticService& service, const std::string& id,
                                         double duration) {
    TutorialParam tutorial;
    tutorial.Id = id;
    tutorial.ActionType = TutorialActionType::Complete;
    // The record holds a time span, not a bare number; CloudService turns it back with
    // TotalSeconds, so 12.5 is sent as 12.5 seconds.
    tutorial.Duration = engine::TimeSpan::FromSeconds(duration);
    service.LogTutorialEvent(tutorial);
}

}  // namespace vantor::analytics
