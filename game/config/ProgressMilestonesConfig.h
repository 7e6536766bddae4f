// The star milestones of the baby's growth, in order.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/config/ProgressMilestoneData.h"

namespace game {

class ProgressMilestonesConfig : public engine::Asset {
public:
    std::vector<ProgressMilestoneData> milestones;

    // The milestone the star total falls in, with `current` the stars gathered inside it; past
    // every milestone, null with `current` 1.
    const ProgressMilestoneData* GetCurrentMilestone(int totalCollectible, int& current) const;
    // The milestone's position; null counts as the last one (count - 1), one not in the list -1.
    int GetMilestoneIndex(const ProgressMilestoneData* milestone) const;
    // False when the current milestone is none or the last.
    bool TryGetNextMilestone(int totalCollectible,
                             const ProgressMilestoneData*& nextMilestone) const;
    // False when the current milestone is none or the first.
    bool TryPreviousMilestone(int totalCollectible,
                              const ProgressMilestoneData*& previousMilestone) const;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
