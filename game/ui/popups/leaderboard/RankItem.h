// One row of the simulated leaderboard. An authored curve maps a rank to a score; the field
// pulls ahead by a score offset, and a row reads a rank back from a score through the inverse.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class RankItem : public engine::Behaviour {
public:
    static constexpr float kNoise = 1.054321f;
    static constexpr float kPulseScale = 1.1f;

    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    int rank = 0;
    int score = 0;

    // A rank of 0 or less hides the row.
    void InitByRank(int initRank, int scoreOffset, bool isPlayer);
    void InitByScore(int initScore, int scoreOffset, bool isPlayer);
    int RankToScore(int value) const;
    int ScoreToRank(int value) const;
    // Pulses, counts the shown rank and score to `updatedScore`'s, pulses back, then onComplete.
    void UpdateRank(int updatedScore, float duration, float scaleDuration,
                    std::function<void()> onComplete = {});
    void UpdateCurves(int scoreOffset);
    void InverseCurve();

    bool Hidden() const { return _hidden; }
    const engine::AnimationCurve& rankToScoreCurve() const { return _rankToScoreCurve; }

    void Reflect(engine::Fields& f) override;

private:
    void SetHidden(bool hidden);
    void FillTexts();

    bool _isPlayer = false;
    bool _hidden = false;
    engine::AnimationCurve _rankToScoreCurve;
    engine::AnimationCurve _scoreToRankCurve;
    float _noise = kNoise;
};

}  // namespace game
