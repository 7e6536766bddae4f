// The picture frame gets dirty and asks to be cleaned: its next pick completes the situation,
// and a time-out takes the dirt back. Counted toward the cap and timed out like every situation.
#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/situation/SituationItemBase.h"

namespace game {

class PictureFrame;

class CleanPictureFrameSituation : public SituationItemBase {
public:
    engine::Ref<PictureFrame> pictureFrame;

    void OnStart() override;
    void OnComplete() override;
    void OnTimeOut() override;

    void Reflect(engine::Fields& f) override;

private:
    void StopListening();
};

}  // namespace game
