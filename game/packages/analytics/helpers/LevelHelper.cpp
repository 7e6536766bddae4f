/*
 * Builds level progress records and reports the first win rate. A Create method starts a fresh
 * record, AddRequired fills in level and mode, and LogRequest hands the record to the service. The
 * win rate needs no builder and goes out as a custom event.
 */
#include "game/packages/analytics/helpers/LevelHelper.h"

#include "game/packages/analytics/AnalyticService.h"
#include "game/packages/analytics/EventName.h"

namespace vantor::analytics {

LevelLogBuilder& LevelLogBuilder::CreateStartLevel(int level, const std::string& gameMode) {
    // Starting from a blank record keeps a reused builder from carrying an earlier duration or
    // lose reason into this report.
    progress_ = ProgressParam();
    progress_.Status = StatusType::Start;
    return AddRequired(level, gameMode);
}

LevelLogBuilder& LevelLogBuilder::CreateWinLevel(int level, const std::string& gameMode,
                                                 double duration) {
    progress_ = ProgressParam();
    progress_.Status = StatusType::Win;
    progress_.Duration = duration;
    return AddRequired(level, gameMode);
}

LevelLogBuilder& LevelLogBuilder::CreateLoseLevel(int level, const std::string& gameMode,
                                                  double duration, const std::string& loseReason) {
    progress_ = ProgressParam();
    progress_.Status = StatusType::Lose;
    progress_.Duration = duration;
    progress_.StatusNote = loseReason;
    return AddRequired(level, gameMode);
}

// Overwrites level and mode and leaves the rest, so it can also correct a record after a Create
// call.
LevelLogBuilder& LevelLogBuilder::AddRequired(int level, const std::string& gameMode) {
    progress_.Level = level;
    progress_.GameMode = gameMode;
    return *this;
}

// Call a Create method first, or a default record goes out. The record is not cleared, so a second
// call reports it again.
void LevelLogBuilder::LogRequest() {
    service_.LogProgressionEvent(progress_);
}

void LevelHelper::LogFirstWinRate(AnalyticService& service, int level, const std::string& gameMode,
                                  double firstWinrate) {
    // "level" and "mode_play" are the names CloudService also uses on progress events, so both
    // kinds can be grouped alike.
    service.LogCustomEvent(EventName::FirstWinRate,
                           {ExtraParam("first_winrate", firstWinrate), ExtraParam("level", level),
                            ExtraParam("mode_play", gameMode)},
                           true);
}

LevelLogBuilder LevelHelper::CreateLevelLogBuilder(AnalyticService& service) {
    return LevelLogBuilder(service);
}

}  // namespace vantor::analytics
