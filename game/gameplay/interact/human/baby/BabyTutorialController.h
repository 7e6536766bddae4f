// The guide line that leads a new player to the baby: shown once a run on the first level,
// until the guide tutorial is marked finished.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class BabyTutorialController : public LMBehaviour {
public:
    engine::Ref<engine::Transform> babyPoint;

    void ShowIntroGuideLine();
    void MarkShowIntroGuideLine();
    void HideGuideLine();

    void Reflect(engine::Fields& f) override;

private:
    bool _introGuideLineSessionFlag = false;
};

}  // namespace game
