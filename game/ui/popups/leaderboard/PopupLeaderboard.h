// The simulated world ranking: shown with the score of a level, it lists the rows around the
// player's old and new rank, counts her row up to the new ones, celebrates a tier change with
// its reward, and when the next tier is at most 10 points away offers the gap for an ad. While
// she is away the field pulls ahead.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class LMButton;
class RankItem;
class TierConfig;
class TierReward;

class PopupLeaderboard : public UIPanel {
public:
    static constexpr int MaximumRankDiffToOfferNextTier = 10;
    // Rows beyond which the list between the two ranks is spread instead of whole.
    static constexpr int kWholeListGap = 16;
    static constexpr int kSpreadRows = 10;

    engine::Ref<engine::Image> tierIcon;
    engine::Ref<engine::Text> tierLabel;
    engine::Ref<engine::Text> tierMinScoreLabel;
    engine::Ref<engine::Text> tierMaxScoreLabel;
    engine::Ref<engine::GameObject> maxScores;
    engine::Ref<engine::GameObject> nextTierReward;
    engine::Ref<TierReward> tierReward;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rankItemContainer;
    engine::Ref<RankItem> playerRank;
    engine::Ref<RankItem> rankItemPrefab;
    engine::Ref<LMButton> continueButton;
    engine::Ref<LMButton> addRankButton;
    engine::Ref<engine::Text> addRankLabel;
    engine::Ref<LMButton> refuseAddRankButton;

    static PopupLeaderboard* Instance();
    static void Show(int lvScore);

    // The ranks the list shows, in order, for an old rank `oldRank` and a new rank `newRank`.
    static std::vector<int> ListedRanks(int newRank, int oldRank);
    // The score the field gains for `secondsAway` offline.
    static int OfflineGain(long long secondsAway);

    UiPanelType GetId() const override { return UiPanelType::PopupLeaderboard; }
    void OnDisappear() override;

    // The add-rank button: the missing points for a rewarded ad.
    void AddRank();
    // The current and next tier shown; true when the current tier changed.
    bool UpdateTier();
    void UpdateTierReward();
    void UpdateRank();
    // True at the top tier.
    bool GetTierConfig();

    const std::vector<RankItem*>& RankItems() const { return _rankItems; }
    const TierConfig* CurrentTier() const { return _currentTierConfig; }
    const TierConfig* NextTier() const { return _nextTierConfig; }

    void Reflect(engine::Fields& f) override;

private:
    void Init(int lvScore);
    RankItem* RowOfRank(int rank) const;
    void AfterScroll(bool tierChanged);

    const TierConfig* _currentTierConfig = nullptr;
    const TierConfig* _nextTierConfig = nullptr;
    int _levelScore = 0;
    std::vector<RankItem*> _rankItems;
};

}  // namespace game
