// The scene's entry for star rewards: it plays the star flight, which credits the stars.
#pragma once

#include "engine/core/Ref.h"
#include "game/data/IStarRewards.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class StarClaimFx;

class RewardController : public LMBehaviour, public IStarRewards {
public:
    engine::Ref<StarClaimFx> starClaimFx;

    // The controller made last that still lives; null when there is none.
    static RewardController* Instance();

    // Without a star flight the stars are credited at once.
    void ClaimStars(int value) override;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
