/*
 * Fits a line, score = a * rank + b, to the end of the leaderboard curve and solves it for the
 * rank where the score runs out. FitRankToScoreCurve stores the line in a and b, which are
 * reflected with the other values, and GetMaxRankAtZeroScore reads them.
 */
#include "game/config/ExtraFeatureConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/TextFile.h"
#include "game/config/TierConfig.h"

namespace game {

float ExtraFeatureConfig::GetMaxRankAtZeroScore(float scoreOffset) const {
    if (_a != 0) {
        // Solves a * rank + b + scoreOffset = 0. With a = -2, b = 200 and an offset of 20, the
        // rank is (-200 - 20) / -2 = 110.
        const float rank = (-_b - scoreOffset) / _a;
        // A slope very close to zero can overflow the division to infinity, which must take the
        // fallback too.
        if (std::isfinite(rank)) return rank;
    }
    const auto& keys = rankToScoreCurve.keys();
    return keys.empty() ? 0.0f : keys.back().time;
}

void ExtraFeatureConfig::FitRankToScoreCurve() {
    rankToScoreCurve.SetTangentsLinear();
    std::vector<engine::Keyframe> keys = rankToScoreCurve.keys();
    // Sorts a copy by falling rank, so the first two keys are the highest ranks and the curve
    // keeps its own order.
    std::stable_sort(
        keys.begin(), keys.end(),
        [](const engine::Keyframe& x, const engine::Keyframe& y) { return x.time > y.time; });
    if (keys.size() < 2) {
        if (!keys.empty()) {
            engine::Log::Warning(
                "ExtraFeatureConfig: the rank curve needs two keys to fit its tail");
        }
        return;
    }
    const float span = keys[1].time - keys[0].time;
    if (span == 0) {
        engine::Log::Warning("ExtraFeatureConfig: the rank curve's last two keys share one rank");
        return;
    }
    // Keys (90, 20) and (100, 0) sort to (100, 0) first, so a = (20 - 0) / (90 - 100) = -2 and b =
    // 0 - 100 * -2 = 200.
    _a = (keys[1].value - keys[0].value) / span;
    _b = keys[0].value - keys[0].time * _a;
}

void ExtraFeatureConfig::Reflect(engine::Fields& f) {
    f("onlineRewardInterval", onlineRewardInterval)("onlineRewardValue", onlineRewardValue);
    f("freeSpinInterval", freeSpinInterval);
    f("luckyWheelCoinRewardValues", luckyWheelCoinRewardValues);
    f("chestRoomCoinRewardValues", chestRoomCoinRewardValues);
    f("dailyRewardCoinRewardValues", dailyRewardCoinRewardValues);
    f("nameList", nameList)("tierConfigs", tierConfigs)("rankToScoreCurve", rankToScoreCurve);
    f("a", _a)("b", _b);
    f("minDecreaseRankOfflineTime", minDecreaseRankOfflineTime);
    f("decreaseRankTimeInterval", decreaseRankTimeInterval);
    f("decreaseRankScoreOffset", decreaseRankScoreOffset);
    f("showChooseRoleLevels", showChooseRoleLevels)("interCountDownTime", interCountDownTime);
    f("minCamSensitive", minCamSensitive)("camSensitiveRange", camSensitiveRange);
}

LUMORA_REGISTER_ASSET(ExtraFeatureConfig);

}  // namespace game
