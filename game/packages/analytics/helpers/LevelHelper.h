// Progression reports: a builder fills one progress record, LogRequest sends it.
#pragma once

#include <string>

#include "game/packages/analytics/AnalyticsTypes.h"

namespace vantor::analytics {

class AnalyticService;

// Meant to be chained: CreateWinLevel(5, "classic", 42.0).LogRequest() reports a win on level 5
// with a duration of 42.
class LevelLogBuilder {
public:
    explicit LevelLogBuilder(AnalyticService& service) : service_(service) {}

    LevelLogBuilder& CreateStartLevel(int level, const std::string& gameMode);
    LevelLogBuilder& CreateWinLevel(int level, const std::string& gameMode, double duration);
    LevelLogBuilder& CreateLoseLevel(int level, const std::string& gameMode, double duration,
                                     const std::string& loseReason);
    // Each Create method already calls this.
    LevelLogBuilder& AddRequired(int level, const std::string& gameMode);
    void LogRequest();

    // Refers to the builder's own record, so the next Create call changes what it shows.
    const ProgressParam& progress() const { return progress_; }

private:
    // Not owned: the service must outlive the builder.
    AnalyticService& service_;
    ProgressParam progress_;
};

struct LevelHelper {
    // "vantor_first_winrate" {first_winrate, level, mode_play}, lower-cased.
    static void LogFirstWinRate(AnalyticService& service, int level, const std::string& gameMode,
                                double firstWinrate);
    // The builder comes back by value; keep it in a variable to use it beyond one expression.
    static LevelLogBuilder CreateLevelLogBuilder(AnalyticService& service);
};

}  // namespace vantor::analytics
