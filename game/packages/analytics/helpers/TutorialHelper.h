// Tutorial reports.
#pragma once

#include <string>

namespace vantor::analytics {

class AnalyticService;

struct TutorialHelper {
    // Use the same `id` for start and completion, since it is what pairs the two events ("tut_id"
    // in CloudService).
    static void LogTutorialStart(AnalyticService& service, const std::string& id);
    // `duration` in seconds.
    static void LogTutorialComplete(AnalyticService& service, const std::string& id,
                                    double duration);
};

}  // namespace vantor::analytics
