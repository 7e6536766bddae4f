// Watching TV: the sister sits on her seat for `watchTime` seconds.
#pragma once

#include "game/gameplay/interact/human/sister/SisterTimedController.h"

namespace game {

class SisterWatchTVController : public SisterTimedController {
public:
    float watchTime = 15;
    SisterAction ActionKind() const override { return SisterAction::WatchTV; }
    NpcActionPoint* InteractPoint() override;
    void Reflect(engine::Fields& f) override;

protected:
    float Duration() const override { return watchTime; }
    void PlayClip() override;
};

}  // namespace game
