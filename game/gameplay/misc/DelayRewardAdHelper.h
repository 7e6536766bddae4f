// A reward behind a short wait and a rewarded ad: the interaction panel fills an icon while the
// wait runs, then the ad is asked for and the reward slot runs once the ad granted it.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class DelayRewardAdHelper : public LMBehaviour {
public:
    float duration = 0;
    engine::Slot<> onReward;

    // Restarts the wait from `duration`; when it runs out, the rewarded ad of the placement.
    void Begin(const std::string& placement);
    // Stops the wait and tells the panel it is over.
    void End();
    // Skips the wait: the rewarded ad at once.
    void ForceReward(const std::string& placement);
    bool IsDelaying() const { return bool(_delayCrt); }

    // A wait cut short by disabling still tells the panel, or its icon would stay up.
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Delay(std::string placement);
    void RequestRewardedAd(const std::string& placement);

    engine::RoutineHandle _delayCrt;
};

}  // namespace game
