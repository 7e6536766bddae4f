// Lying on her bed with open eyes, until a quest moves her on.
#pragma once

#include "game/gameplay/interact/human/sister/SisterTimedController.h"

namespace game {

class SisterLyingController : public SisterTimedController {
public:
    SisterAction ActionKind() const override { return SisterAction::Lying; }
    NpcActionPoint* InteractPoint() override;

protected:
    float Duration() const override { return 0; }
    void PlayClip() override;
};

}  // namespace game
