// The baby's clips by posture, a happy moment every few seconds while it rests, and the model's
// shift per posture (lying further forward, crawling further back).
#pragma once

#include "engine/animation/ClipCue.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "game/gameplay/animation/CharacterAnimationBase.h"
#include "game/gameplay/interact/human/baby/BabyPosture.h"

namespace engine {
class Transform;
}

namespace game {

class BabyAnimation : public CharacterAnimationBase {
public:
    // Local z distance: +0.4 when lying or asleep, 0 when sitting, -0.4 when crawling or drawing.
    static constexpr float kPostureShift = 0.4f;

    // Optional; without it postures and events work but nothing is shifted.
    engine::Ref<engine::Transform> modelContainer;
    engine::Slot<BabyPosture> onChangePosture;
    engine::Slot<> onIdle;
    engine::Slot<> onHappy;
    engine::Slot<> onCry;
    engine::Slot<> onStartCrawl;
    // Cues may be left empty: that clip is skipped and the one playing goes on.
    engine::ClipCue sitIdle, sitCry, lieIde, lieCry, lieHappy, sitHappy, crawling, sitDrink,
        lieDrink, drawing, sleep;

    BabyPosture CurrentPosture() const { return _currentPosture; }
    // True only during the wait; already false while the happy clip itself plays.
    bool HappyRuns() const { return static_cast<bool>(_happyCrt); }

    void LieIdle();
    void LieDrink();
    void LieCry();
    void SitIdle();
    void SitDrink();
    void SitCry();
    void Crawling();
    void Drawing();
    void Sleep();
    // Also records the posture and invokes onChangePosture, even if it is unchanged. None leaves
    // the model where it was.
    void UpdatePostureOffset(BabyPosture posture);
    void CancelHappy();

    void Reflect(engine::Fields& f) override;

private:
    void Play(const engine::ClipCue& cue);
    void RestartHappy();
    engine::Routine Happy();

    // Empty when no countdown is pending.
    engine::RoutineHandle _happyCrt;
    BabyPosture _currentPosture = BabyPosture::None;
};

}  // namespace game
