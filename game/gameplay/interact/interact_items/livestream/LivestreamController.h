// The mother's livestream, one per scene: the preview model dressed at the change-clothes camera
// (Prepare), then the stream (StartLive): the stream camera, the overlay popup 0.75 s later and a
// viewer count that follows `viewerOverTimeCurve` over the seconds streamed, updated at random
// gaps of 0.1 to 0.5 s and raised on `updateView`. The overlay steps the poses and ends it.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/utilities/SingletonDestroy.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class IntEvent;
class MotherPreview;

class LivestreamController : public SingletonDestroy<LivestreamController> {
public:
    static constexpr float kTurnTime = 0.5f;
    static constexpr float kPopupDelay = 0.75f;
    static constexpr float kMinUpdateGap = 0.1f;
    static constexpr float kMaxUpdateGap = 0.5f;

    engine::AnimationCurve viewerOverTimeCurve;
    engine::AssetRef<IntEvent> updateView;
    engine::Ref<MotherPreview> motherPreview;
    engine::Ref<engine::VirtualCamera> changeClothesVCam;
    engine::Ref<engine::VirtualCamera> livestreamVCam;
    engine::Vector3 motherChangeClothesRotation{0, 0, 0};
    engine::Vector3 motherLivestreamRotation{0, 0, 0};
    // The viewer count now.
    int View = 0;

    bool IsStreaming() const { return _isStreaming; }
    float LiveTime() const { return _liveTime; }
    int CurrentPoseIndex() const { return _currentPoseIndex; }

    // The preview shown at the change-clothes camera, turned to its dressing side; the
    // first-person camera off.
    void Prepare();
    // The stream camera, the preview turned to the viewers, the stream routine, the first pose.
    void StartLive();
    // The next pose, back to the first after the last; none while the preview has no poses.
    void ChangePose();
    // Streaming stops with its count and time at 0; the preview and both cameras off, the
    // first-person camera on.
    void EndLive();
    // The count at `time`: the largest whole number not above the curve there, raised on
    // `updateView`.
    void UpdateViewCount(float time);

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Streaming();
    void TurnPreview(const engine::Vector3& euler);

    float _liveTime = 0;
    bool _isStreaming = false;
    engine::RoutineHandle _streamCrt;
    int _currentPoseIndex = -1;
    engine::Tween _turn;
};

}  // namespace game
