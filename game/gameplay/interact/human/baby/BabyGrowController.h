// The baby's growth milestone as the star total stands: remembers the milestone the player was
// in and tells, when a reward is about to add stars, whether they move the baby into a new one.
#pragma once

#include "game/data/IBabyGrowth.h"
#include "game/utilities/SingletonDestroy.h"

namespace game {

class ProgressMilestonesConfig;
struct ProgressMilestoneData;

class BabyGrowController : public SingletonDestroy<BabyGrowController>, public IBabyGrowth {
public:
    bool ProcessLevelIncrease() const { return _processLevelIncrease; }
    void SetProcessLevelIncrease(bool value) { _processLevelIncrease = value; }
    int AboutToAddStar() const { return _aboutToAddStar; }
    void SetAboutToAddStar(int value) { _aboutToAddStar = value; }
    const ProgressMilestoneData* CurrentMilestone() const { return _currentMilestone; }

    // The milestone of the saved star total; null past the last one.
    const ProgressMilestoneData* GetCurrentMilestone() const;
    // Whether the saved total plus the stars about to be added lies in another milestone than
    // the remembered one; remembers the new one and clears the stars about to be added.
    bool IsBabyLevelIncreased();

    // A reward's stars are on their way: remembered, then weighed at once, so a milestone
    // change is flagged (and logged) before the star bar celebrates it.
    void StarsAboutToCome(int quantity) override;

    void Start() override;

private:
    static const ProgressMilestonesConfig* Milestones();
    static const ProgressMilestoneData* MilestoneOf(int total);

    const ProgressMilestoneData* _currentMilestone = nullptr;
    bool _processLevelIncrease = false;
    int _aboutToAddStar = 0;
};

}  // namespace game
