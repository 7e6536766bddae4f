// What saved records and the level runner report to analytics. The analytics facade serves it;
// without one nothing is reported (and nothing is recorded).
#pragma once

#include "game/data/Provider.h"

namespace game {

class IAnalyticsReports {
public:
    // The player reached `level`; the reach kept by analytics only ever rises.
    virtual void ReportLevelReach(int level) = 0;
    // A step of a level quest completed: recorded in the save and reported the first time.
    virtual void ReportCompleteStep(int stepIndex, int questId) = 0;

    // The facade of the current world while it has its instance; null otherwise.
    static IAnalyticsReports* Current() { return Provider<IAnalyticsReports>::Find(); }

protected:
    ~IAnalyticsReports() = default;
};

}  // namespace game
