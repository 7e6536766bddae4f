/*
 * Turns a rank into a score, or a score into a rank, for one leaderboard row and shows the result.
 * Both Init methods rebuild a pair of linear curves from the shared config, one raised by the
 * score offset and one its mirror image. UpdateRank reads its new rank from the curves the last
 * Init left, so a row needs an Init before it can count to a score.
 */
#include "game/ui/popups/leaderboard/RankItem.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

const ExtraFeatureConfig* Extra() {
    return ConfigManager::HasInstance() ? ConfigManager::Instance()->ExtraFeatures() : nullptr;
}

}  // namespace

void RankItem::SetHidden(bool hidden) {
    _hidden = hidden;
    if (canvasGroup) canvasGroup->SetAlpha(hidden ? 0.0f : 1.0f);
}

// Works on copies of the config's keys, so each call starts from the authored curve and offsets
// don't add up. Without a config both curves end up with no keys.
void RankItem::UpdateCurves(int scoreOffset) {
    const ExtraFeatureConfig* extra = Extra();
    std::vector<engine::Keyframe> keys;
    if (extra) {
        for (engine::Keyframe key : extra->rankToScoreCurve.keys()) {
            // A scoring key moves up: 500 points at rank 100 with an offset of 40 become 540 at
            // rank 100. A key at zero or below keeps its value and moves along the rank axis
            // instead.
            if (key.value > 0) {
                key.value += static_cast<float>(scoreOffset);
            } else {
                key.time = extra->GetMaxRankAtZeroScore(static_cast<float>(scoreOffset));
            }
            keys.push_back(key);
        }
    }
    _rankToScoreCurve = engine::AnimationCurve(std::move(keys));
    Utils::SetCurveLinear(_rankToScoreCurve);
    InverseCurve();
}

void RankItem::InverseCurve() {
    std::vector<engine::Keyframe> keys;
    for (const engine::Keyframe& key : _rankToScoreCurve.keys())
        keys.emplace_back(key.value, key.time);
    _scoreToRankCurve = engine::AnimationCurve(std::move(keys));
    Utils::SetCurveLinear(_scoreToRankCurve);
}

int RankItem::RankToScore(int value) const {
    // Reading at 0.9 past the rank leaves room for the rounding on the way back. Rank 7 reads at
    // 7.9; if the curve gives 1054.321 there, the score is 1000, and ScoreToRank multiplies the
    // noise back in, finds 7.9 again and floors it to 7.
    const float raw = _rankToScoreCurve.Evaluate(static_cast<float>(value) + 0.9f) / _noise;
    return std::max(0, engine::Mathf::RoundToInt(raw));
}

int RankItem::ScoreToRank(int value) const {
    const float raw = std::floor(_scoreToRankCurve.Evaluate(_noise * static_cast<float>(value)));
    const int found = engine::Mathf::RoundToInt(raw);
    return found < 2 ? 1 : found;
}

void RankItem::FillTexts() {
    if (rankText) rankText->SetText("#" + Utils::ToFormatString(rank));
    if (nameText) {
        std::string name;
        if (_isPlayer) {
            if (GameManager::HasInstance()) name = GameManager::Instance()->data.user.name;
        } else {
            name = Utils::GetNameByRank(rank);
        }
        nameText->SetText(name);
    }
    if (scoreText) scoreText->SetText(Utils::ToFormatString(score));
}

void RankItem::InitByRank(int initRank, int scoreOffset, bool isPlayer) {
    _isPlayer = isPlayer;
    rank = initRank;
    // A hidden row keeps its earlier curves, score and texts, since the return comes before they
    // are touched.
    if (initRank <= 0) {
        SetHidden(true);
        return;
    }
    SetHidden(false);
    UpdateCurves(scoreOffset);
    score = RankToScore(initRank);
    FillTexts();
}

void RankItem::InitByScore(int initScore, int scoreOffset, bool isPlayer) {
    _isPlayer = isPlayer;
    SetHidden(false);
    UpdateCurves(scoreOffset);
    score = initScore;
    rank = ScoreToRank(initScore);
    FillTexts();
}

void RankItem::UpdateRank(int updatedScore, float duration, float scaleDuration,
                          std::function<void()> onComplete) {
    const int fromRank = rank;
    const int fromScore = score;
    // The fields take their final values at once and only the texts lag behind, so the old values
    // are saved first as the starting points of the count.
    rank = ScoreToRank(updatedScore);
    score = updatedScore;
    engine::Transform* t = transform();
    // The delayed call below is targeted at this transform too, so a new update also cancels one
    // still waiting to start counting.
    engine::Tweens::KillTweensOf(t);
    engine::TransformTweens::Scale(t, kPulseScale, scaleDuration);
    engine::Ref<RankItem> self(this);
    engine::Tweens::DelayedCall(scaleDuration, [self, fromRank, fromScore, duration, scaleDuration,
                                                onComplete = std::move(onComplete)] {
        if (!self) return;
        if (self->rankText)
            Utils::ChangeText(self->rankText.get(), fromRank, self->rank, duration, "#{0:n0}");
        auto finish = [self, scaleDuration, onComplete] {
            if (!self) return;
            engine::TransformTweens::Scale(self->transform(), 1.0f, scaleDuration)
                .OnCompleted([onComplete] {
                    if (onComplete) onComplete();
                });
        };
        if (self->scoreText) {
            Utils::ChangeText(self->scoreText.get(), fromScore, self->score, duration, "{0:n0}")
                .OnCompleted(finish);
        } else {
            // Without a score text there is no count to wait for, so the row shrinks back right
            // after the first pulse.
            finish();
        }
    }).Target(t);
}

void RankItem::Reflect(engine::Fields& f) {
    f("rankText", rankText)("nameText", nameText)("scoreText", scoreText)("canvasGroup",
                                                                          canvasGroup);
}

LUMORA_REGISTER_COMPONENT(game::RankItem);

}  // namespace game
