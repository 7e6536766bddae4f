// A football goal. A ball that reaches its score trigger scores once, and after `resetTime` is
// kicked back out toward the reset point; it can score again only after passing the reset
// trigger, which forgets it.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace engine {
class Transform;
}

namespace game {

class Football;
class QuestStepConfig;

struct ScoredBallData {
    float resetTimer = 0;
    bool isReset = false;
};

class FootballGoal : public engine::Behaviour {
public:
    float resetTime = 1;
    engine::Ref<engine::Transform> resetPoint;
    float resetStrength = 1;
    engine::Slot<> onScore;
    engine::AssetRef<QuestStepConfig> scoreStep;

    // Unless the ball is recorded: records it, raises onScore and marks the score step done.
    void TryScore(Football* ball);
    // Forgets the ball, if recorded.
    void TryReset(Football* ball);
    bool IsRecorded(const Football* ball) const;

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    struct Entry {
        engine::Ref<Football> ball;
        ScoredBallData data;
    };
    std::vector<Entry> _scoredBallMap;
};

// The ball a trigger's visitor stands for: a collider with an InteractableCollider of a football.
Football* FootballOf(engine::Collider& other);

}  // namespace game
