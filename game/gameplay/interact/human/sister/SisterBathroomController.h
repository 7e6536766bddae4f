// A visit to the bathroom: the sister stands there for `standingTime` seconds.
#pragma once

#include "game/gameplay/interact/human/sister/SisterTimedController.h"

namespace game {

class SisterBathroomController : public SisterTimedController {
public:
    float standingTime = 10;
    SisterAction ActionKind() const override { return SisterAction::Bathroom; }
    NpcActionPoint* InteractPoint() override;
    void Reflect(engine::Fields& f) override;

protected:
    float Duration() const override { return standingTime; }
};

}  // namespace game
