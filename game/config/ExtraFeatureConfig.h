// Values of the side features: online gift, lucky wheel, chest room, daily reward, leaderboard,
// the break-ad countdown and the camera speed range.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/tween/AnimationCurve.h"

namespace game {

class TextFile;
class TierConfig;

class ExtraFeatureConfig : public engine::Asset {
public:
    // Seconds of game clock between online gifts, and the money of one.
    int onlineRewardInterval = 0;
    int onlineRewardValue = 0;
    // Seconds of wall clock between free lucky-wheel spins.
    int freeSpinInterval = 0;
    std::vector<int> luckyWheelCoinRewardValues;
    std::vector<int> chestRoomCoinRewardValues;
    std::vector<int> dailyRewardCoinRewardValues;
    // {"names": [...]}: the simulated players of the leaderboard.
    engine::AssetRef<TextFile> nameList;
    std::vector<engine::AssetRef<TierConfig>> tierConfigs;
    // Leaderboard rank (time) to score (value), falling.
    engine::AnimationCurve rankToScoreCurve;
    int minDecreaseRankOfflineTime = 0;
    int decreaseRankTimeInterval = 0;
    int decreaseRankScoreOffset = 0;
    std::vector<int> showChooseRoleLevels;
    // Seconds of the countdown before a break or idle interstitial.
    int interCountDownTime = 10;
    // The settings slider v in 0..1 gives a camera speed of minCamSensitive + camSensitiveRange v.
    float minCamSensitive = 0.15f;
    float camSensitiveRange = 0.3f;

    // The rank at which the fitted tail of the rank curve, lifted by `scoreOffset`, reaches a
    // score of 0. A flat or unfitted line never gets there: the curve's last rank stands in (0
    // for a curve without keys).
    float GetMaxRankAtZeroScore(float scoreOffset) const;

    // The authoring step run when the curve is edited: straightens the curve and fits a and b
    // to the line through its two highest ranks. With fewer than two keys, or both at one rank,
    // a and b keep their values. Loading never runs it: the asset keeps the curve, a and b as
    // they were saved.
    void FitRankToScoreCurve();

    float a() const { return _a; }
    float b() const { return _b; }

    void Reflect(engine::Fields& f) override;

private:
    // The line fitted when the curve was last edited, saved with the asset.
    float _a = 0;
    float _b = 0;
};

}  // namespace game
