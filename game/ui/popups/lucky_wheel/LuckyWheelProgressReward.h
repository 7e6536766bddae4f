// A milestone of the lucky wheel's spin bar: its art pulses and its event is raised when the
// bar reaches it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class LuckyWheelProgressReward : public LMBehaviour {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseTime = 0.1f;

    engine::Ref<engine::Transform> rewardContainer;
    engine::Ref<engine::GameObject> claimed;
    engine::Slot<> onClaim;

    void SetClaimed(bool isClaimed);
    // The claimed mark, a pulse there and back, then onClaim.
    void Claim();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
