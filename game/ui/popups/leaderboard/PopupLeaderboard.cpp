/*
 * Plays the leaderboard after a level: the player's old place is shown first, then the new points
 * are added and the list scrolls to the new place. Init lists the ranks around both places and
 * books UpdateRank, which adds the points, scrolls and hands over to AfterScroll. That last step
 * pays for a new tier, offers an ad for the missing points when the next tier is close, or just
 * shows the continue button. The current and next tier, kept between these steps, are what a tier
 * change is measured against.
 */
#include "game/ui/popups/leaderboard/PopupLeaderboard.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/config/TierConfig.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/popups/leaderboard/RankItem.h"
#include "game/ui/popups/leaderboard/TierReward.h"
#include "game/ui/widgets/LMButton.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

constexpr float kFirstCountDelay = 1;
constexpr float kCountTime = 1;
constexpr float kPulseTime = 0.3f;
constexpr float kScrollDelay = 0.3f;
constexpr float kScrollTime = 1;
constexpr float kTierPulseScale = 1.05f;
constexpr float kTierPulseTime = 0.15f;
constexpr float kRefuseDelay = 2;
// Shared by the two delayed calls of this popup, the first count and the late refuse button, so
// OnDisappear stops either with a single kill.
constexpr const char* kCountTweenId = "PopupLeaderboard";

const ExtraFeatureConfig* Extra() {
    return ConfigManager::HasInstance() ? ConfigManager::Instance()->ExtraFeatures() : nullptr;
}

UserData* User() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.user : nullptr;
}

void Pulse(engine::Transform* t) {
    if (!t) return;
    // A pulse cut short would leave the scale somewhere above 1, so the old tween is stopped and
    // the scale reset before the new one starts. The two yoyo loops go to 1.05 and back, 0.15
    // seconds each way.
    engine::Tweens::KillTweensOf(t);
    t->SetLocalScale(engine::Vector3(1));
    engine::TransformTweens::Scale(t, kTierPulseScale, kTierPulseTime)
        .Loops(2, engine::LoopType::Yoyo);
}

}  // namespace

PopupLeaderboard* PopupLeaderboard::Instance() {
    return PanelInstance<PopupLeaderboard>::Get();
}

void PopupLeaderboard::Show(int lvScore) {
    auto* panel = PanelInstance<PopupLeaderboard>::New(UiPanelType::PopupLeaderboard);
    if (!panel) return;
    panel->OnAppear();
    panel->Init(lvScore);
}

void PopupLeaderboard::OnDisappear() {
    engine::Tweens::KillById(kCountTweenId);
    UIPanel::OnDisappear();
    PanelInstance<PopupLeaderboard>::Clear(this);
}

// Builds the ranks to list from top to bottom, with two neighbours beyond each end. For a new rank
// of 10 and an old one of 12, a gap below kWholeListGap, that is 8 to 14 without a break. The list
// is not cut off at the top: a new rank of 1 starts it with -1 and 0. An old rank better than the
// new one is treated as equal to it.
std::vector<int> PopupLeaderboard::ListedRanks(int newRank, int oldRank) {
    const int n = newRank;
    const int r = std::max(oldRank, newRank);
    std::vector<int> ranks{n - 2, n - 1};
    if (r - n < kWholeListGap) {
        for (int rank = n; rank <= r; ++rank)
            ranks.push_back(rank);
    } else {
        ranks.insert(ranks.end(), {n, n + 1, n + 2});
        // An even spread strictly between N + 2 and R - 2: the step is above one rank, so no
        // rank repeats.
        const double span = static_cast<double>((r - 2) - (n + 2));
        // For ranks 10 and 100 the spread lies between 12 and 98, so span is 86 and each step is
        // 86 / (kSpreadRows + 1) before rounding.
        for (int k = 1; k <= kSpreadRows; ++k)
            ranks.push_back(n + 2 + static_cast<int>(std::lround(k * span / (kSpreadRows + 1))));
        ranks.insert(ranks.end(), {r - 2, r - 1, r});
    }
    ranks.insert(ranks.end(), {r + 1, r + 2});
    return ranks;
}

int PopupLeaderboard::OfflineGain(long long secondsAway) {
    const ExtraFeatureConfig* extra = Extra();
    if (!extra || extra->decreaseRankTimeInterval <= 0) return 0;
    // Counts whole intervals past the grace time. With a grace of 600 seconds, an interval of 300
    // and an offset of 5, an absence of 1500 seconds gives 3 intervals and a gain of 15. A shorter
    // absence than the grace time, or a clock turned back, cannot give a gain below 0 because of
    // the clamp.
    const long long intervals =
        (secondsAway - extra->minDecreaseRankOfflineTime) / extra->decreaseRankTimeInterval;
    const long long gain = intervals * extra->decreaseRankScoreOffset;
    return static_cast<int>(std::clamp<long long>(gain, 0, INT_MAX));
}

// Finds the tier the score has reached and the one above it. Returns true when there is no tier
// left to reach, which also covers missing config or user data and an empty tier list.
bool PopupLeaderboard::GetTierConfig() {
    _currentTierConfig = nullptr;
    _nextTierConfig = nullptr;
    const ExtraFeatureConfig* extra = Extra();
    const UserData* user = User();
    if (!extra || !user) return true;
    std::vector<const TierConfig*> tiers;
    for (const auto& tier : extra->tierConfigs)
        if (tier) tiers.push_back(tier.get());
    // Highest requirement first, so the first tier the score meets is the current one and its
    // predecessor is the next. With requirements 0, 100 and 500, a score of 150 fails 500 and
    // meets 100, so the next tier is 500. A score of exactly 500 meets the top tier.
    std::stable_sort(tiers.begin(), tiers.end(), [](const TierConfig* a, const TierConfig* b) {
        return a->scoreRequire > b->scoreRequire;
    });
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (user->score < tiers[i]->scoreRequire) continue;
        _currentTierConfig = tiers[i];
        if (i > 0) _nextTierConfig = tiers[i - 1];
        break;
    }
    // Below the lowest tier (a requirement above 0): the lowest is the one to reach.
    if (!_currentTierConfig && !tiers.empty()) _nextTierConfig = tiers.back();
    return _nextTierConfig == nullptr;
}

// Refreshes the tier labels and tells whether the current tier differs from the one found by the
// previous call. The comparison is between config pointers, so it holds as long as the config
// keeps the same tier objects.
bool PopupLeaderboard::UpdateTier() {
    const TierConfig* before = _currentTierConfig;
    const bool top = GetTierConfig();
    if (maxScores) maxScores->SetActive(!top);
    const int minimum = _currentTierConfig ? _currentTierConfig->scoreRequire : 0;
    if (tierMinScoreLabel)
        tierMinScoreLabel->SetText((top ? ">" : "") + Utils::ToFormatString(minimum));
    if (!top && tierMaxScoreLabel && _nextTierConfig)
        tierMaxScoreLabel->SetText(Utils::ToFormatString(_nextTierConfig->scoreRequire));
    if (_currentTierConfig) {
        if (tierIcon) tierIcon->SetSpriteAsset(_currentTierConfig->icon);
        if (tierLabel) tierLabel->SetText(_currentTierConfig->tierName + " Tier");
    }
    return before != _currentTierConfig;
}

void PopupLeaderboard::UpdateTierReward() {
    if (!_nextTierConfig) {
        if (nextTierReward) nextTierReward->SetActive(false);
        return;
    }
    if (nextTierReward) nextTierReward->SetActive(true);
    if (!tierReward) return;
    if (_nextTierConfig->rewardType == RewardType::Gift) {
        tierReward->InitGift();
    } else {
        tierReward->InitCoin(_nextTierConfig->coinRewardValue);
    }
}

// Finds the visible row for a rank. Null means the rank is not listed or its row is hidden, and
// callers then go without a scroll.
RankItem* PopupLeaderboard::RowOfRank(int rank) const {
    for (RankItem* row : _rankItems)
        if (row && row->rank == rank && !row->Hidden()) return row;
    return nullptr;
}

void PopupLeaderboard::Init(int lvScore) {
    for (const auto& button : {continueButton, addRankButton, refuseAddRankButton})
        if (button) button->Hide(true);
    // Run before any points are added, this records the old tier; the result does not matter yet,
    // but the call after the scroll compares with it.
    UpdateTier();
    UpdateTierReward();
    _levelScore = lvScore;

    UserData* user = User();
    if (!user) return;
    const engine::DateTime now = engine::DateTime::Now();
    const long long away = (now - user->lastTimeLogOut).Ticks() / engine::TimeSpan::TicksPerSecond;
    const int gain = OfflineGain(away);
    // The sum is made in 64 bits and capped, so a long absence cannot overflow the saved offset.
    if (gain > 0)
        user->totalScoreOffset = static_cast<int>(
            std::min<long long>(INT_MAX, static_cast<long long>(user->totalScoreOffset) + gain));
    // The absence is now accounted for; without this the next opening would add the same time
    // again.
    user->lastTimeLogOut = now;

    int oldRank = 1;
    int newRank = 1;
    if (playerRank) {
        playerRank->InitByScore(user->score, user->totalScoreOffset, true);
        oldRank = playerRank->rank;
        // Only a preview: the list must contain the new rank already, while the saved score is not
        // raised until UpdateRank.
        newRank = playerRank->ScoreToRank(user->score + lvScore);
    }

    // The list is emptied before its rows are destroyed, so no entry refers to a row that is gone.
    _rankItems.clear();
    if (rankItemContainer) Utils::DestroyChildrenImmediate(rankItemContainer->transform());
    if (rankItemPrefab && rankItemContainer) {
        for (int rank : ListedRanks(newRank, oldRank)) {
            RankItem* row =
                engine::Instantiate(rankItemPrefab.get(), rankItemContainer->transform());
            if (!row) continue;
            row->InitByRank(rank, user->totalScoreOffset, false);
            _rankItems.push_back(row);
        }
        // The new rows need their places now, because the snap below goes by the position of one
        // of them.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rankItemContainer);
    }
    if (RankItem* row = RowOfRank(oldRank))
        Utils::SnapTo(scrollRect.get(), row->GetComponent<engine::RectTransform>(), 0, 0);

    engine::Ref<PopupLeaderboard> self(this);
    engine::Tweens::DelayedCall(kFirstCountDelay,
                                [self] {
                                    if (self) self->UpdateRank();
                                })
        .Unscaled()
        .Id(kCountTweenId);
}

void PopupLeaderboard::UpdateRank() {
    UserData* user = User();
    if (!user) return;
    user->score = static_cast<int>(
        std::min<long long>(INT_MAX, static_cast<long long>(user->score) + _levelScore));
    // The total is saved before the count begins, so the animation only shows a score that already
    // stands.
    if (playerRank) playerRank->UpdateRank(user->score, kCountTime, kPulseTime);
    const int newRank = playerRank ? playerRank->ScoreToRank(user->score) : 1;
    engine::Ref<PopupLeaderboard> self(this);
    // The tier is refreshed after the scroll, not before, so its labels change together with the
    // pulse and the reward.
    auto afterScroll = [self] {
        if (self) self->AfterScroll(self->UpdateTier());
    };
    RankItem* row = RowOfRank(newRank);
    if (scrollRect && row) {
        Utils::SnapTo(scrollRect.get(), row->GetComponent<engine::RectTransform>(), kScrollTime,
                      kScrollDelay, afterScroll);
    } else {
        // With nothing to scroll, the last step runs directly; it is the one that brings back the
        // buttons hidden in Init.
        afterScroll();
    }
}

void PopupLeaderboard::AfterScroll(bool tierChanged) {
    if (tierChanged) {
        if (tierIcon) Pulse(tierIcon->transform());
        if (tierLabel) Pulse(tierLabel->transform());
        // The reward cell still holds the prize set up before the count, while _nextTierConfig has
        // already moved on. Claiming has to come before UpdateTierReward, which replaces that
        // prize with the following one.
        if (tierReward) tierReward->ClaimReward();
        UpdateTierReward();
        if (continueButton) continueButton->Show(false);
        return;
    }
    const UserData* user = User();
    const int missing = _nextTierConfig && user ? _nextTierConfig->scoreRequire - user->score : 0;
    // The tier is tested as well because missing is also 0 when there is no next tier. For a
    // requirement of 500 and a score of 480 the label reads "+20 scores", provided 20 is within
    // the limit.
    if (_nextTierConfig && missing <= MaximumRankDiffToOfferNextTier) {
        if (addRankLabel) addRankLabel->SetText("+" + std::to_string(missing) + " scores");
        if (addRankButton) addRankButton->Show(false);
        engine::Ref<LMButton> refuse = refuseAddRankButton;
        // The offer stands alone for two seconds before the button to refuse it appears.
        engine::Tweens::DelayedCall(kRefuseDelay,
                                    [refuse] {
                                        if (refuse) refuse->Show(false);
                                    })
            .Unscaled()
            .Id(kCountTweenId);
        return;
    }
    if (continueButton) continueButton->Show(false);
}

void PopupLeaderboard::AddRank() {
    const UserData* user = User();
    if (!user || !_nextTierConfig || !AdManager::HasInstance()) return;
    const int missing = _nextTierConfig->scoreRequire - user->score;
    if (missing <= 0 || missing > MaximumRankDiffToOfferNextTier) return;
    // The missing points go through Show like a level's score, so the count, the scroll and the
    // tier reward all play again. A score of 480 plus 20 lands exactly on 500, which counts as
    // reached.
    AdManager::Instance()->ShowRewardedAds(AdPlacement::UpRankToNextTier,
                                           [missing] { Show(missing); });
}

// The tiers, the rows and the level score are left out, since Init and the methods it calls set
// them at each showing.
void PopupLeaderboard::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("tierIcon", tierIcon)("tierLabel", tierLabel)("tierMinScoreLabel", tierMinScoreLabel)(
        "tierMaxScoreLabel", tierMaxScoreLabel)("maxScores", maxScores)(
        "nextTierReward", nextTierReward)("tierReward", tierReward)("scrollRect", scrollRect)(
        "rankItemContainer", rankItemContainer)("playerRank", playerRank)(
        "rankItemPrefab", rankItemPrefab)("continueButton", continueButton)(
        "addRankButton", addRankButton)("addRankLabel", addRankLabel)("refuseAddRankButton",
                                                                      refuseAddRankButton);
}

LUMORA_REGISTER_COMPONENT(game::PopupLeaderboard);
LUMORA_REGISTER_OPERATION(game::PopupLeaderboard, AddRank);
LUMORA_REGISTER_OPERATION(game::PopupLeaderboard, Close);

}  // namespace game
