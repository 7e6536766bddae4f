/*
 * Finds the place of a star total in the milestone list by taking off each milestone's amount in
 * turn. The next and previous lookups do this walk first, turn the resulting pointer into an index
 * and step one place from it. The pointers handed out lead into the milestones vector, so changing
 * that list can invalidate them.
 */
#include "game/config/ProgressMilestonesConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

const ProgressMilestoneData* ProgressMilestonesConfig::GetCurrentMilestone(int totalCollectible,
                                                                           int& current) const {
    // Wide, so odd authored amounts cannot overflow the walk.
    long long left = totalCollectible;
    for (const ProgressMilestoneData& milestone : milestones) {
        // With amounts 10, 20 and 30, a total of 15 leaves 5 after the first, and 20 > 5 gives the
        // second milestone with current 5. A total of exactly 10 also gives the second, with
        // current 0.
        if (milestone.collectibleAmount > left) {
            current = static_cast<int>(left);
            return &milestone;
        }
        left -= milestone.collectibleAmount;
    }
    current = 1;
    return nullptr;
}

int ProgressMilestonesConfig::GetMilestoneIndex(const ProgressMilestoneData* milestone) const {
    if (!milestone) return static_cast<int>(milestones.size()) - 1;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        // Compares addresses, not contents, so a copy of a milestone is not found.
        if (&milestones[i] == milestone) return static_cast<int>(i);
    }
    return -1;
}

bool ProgressMilestonesConfig::TryGetNextMilestone(
    int totalCollectible, const ProgressMilestoneData*& nextMilestone) const {
    nextMilestone = nullptr;
    int current = 0;
    const ProgressMilestoneData* milestone = GetCurrentMilestone(totalCollectible, current);
    if (!milestone) return false;
    const int index = GetMilestoneIndex(milestone);
    if (index + 1 >= static_cast<int>(milestones.size())) return false;
    nextMilestone = &milestones[static_cast<std::size_t>(index + 1)];
    return true;
}

bool ProgressMilestonesConfig::TryPreviousMilestone(
    int totalCollectible, const ProgressMilestoneData*& previousMilestone) const {
    previousMilestone = nullptr;
    int current = 0;
    const ProgressMilestoneData* milestone = GetCurrentMilestone(totalCollectible, current);
    // Must come before GetMilestoneIndex, which counts null as the last position; the step back
    // would then return the milestone before the last.
    if (!milestone) return false;
    const int index = GetMilestoneIndex(milestone);
    if (index <= 0) return false;
    previousMilestone = &milestones[static_cast<std::size_t>(index - 1)];
    return true;
}

void ProgressMilestonesConfig::Reflect(engine::Fields& f) {
    f("milestones", milestones);
}

LUMORA_REGISTER_ASSET(ProgressMilestonesConfig);

}  // namespace game
