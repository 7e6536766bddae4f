/*
 * Runs the stream from dressing to shutdown. Prepare shows the preview and resets the pose,
 * StartLive starts the Streaming routine and takes the first pose, and EndLive stops the routine
 * and restores the first-person camera. Streaming adds up _liveTime frame by frame and feeds it to
 * UpdateViewCount, which reads the curve and raises the result. Prepare has to come before
 * StartLive, which neither activates the preview nor resets the pose index.
 */
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/VirtualCamera.h"
#include "engine/tween/TransformTweens.h"
#include "game/events/so/IntEvent.h"
#include "game/gameplay/character_preview/MotherPreview.h"
#include "game/gameplay/player/CamController.h"
#include "game/ui/popups/livestream/PopupLivestream.h"
#include "game/utilities/Yielders.h"

namespace game {

namespace {

void SetCameraActive(engine::VirtualCamera* camera, bool active) {
    if (camera) camera->gameObject()->SetActive(active);
}

void SetFirstPersonCamera(bool active) {
    if (CamController::HasInstance()) CamController::Instance()->SetFPVCamActive(active);
}

float DrawUpdateGap() {
    return engine::Random::Range(LivestreamController::kMinUpdateGap,
                                 LivestreamController::kMaxUpdateGap);
}

}  // namespace

void LivestreamController::TurnPreview(const engine::Vector3& euler) {
    if (!motherPreview) return;
    // Prepare and StartLive turn the same model and may follow each other within the 0.5 s turn,
    // so the earlier tween is stopped before it can pull against the new one.
    _turn.Kill();
    _turn = engine::TransformTweens::Rotate(motherPreview->transform(), euler, kTurnTime);
}

void LivestreamController::Prepare() {
    // One before the first pose, so that the ChangePose in StartLive lands on 0.
    _currentPoseIndex = -1;
    if (motherPreview) motherPreview->gameObject()->SetActive(true);
    SetCameraActive(changeClothesVCam.get(), true);
    TurnPreview(motherChangeClothesRotation);
    SetFirstPersonCamera(false);
}

void LivestreamController::StartLive() {
    // A second start would run two streams over one count.
    if (_streamCrt) StopRoutine(_streamCrt);
    _isStreaming = true;
    SetCameraActive(livestreamVCam.get(), true);
    TurnPreview(motherLivestreamRotation);
    _streamCrt = StartRoutine(Streaming());
    ChangePose();
}

void LivestreamController::ChangePose() {
    // With 3 poses the index runs from -1 to 0, 1 and 2, then back to 0 because 2 + 1 reaches the
    // count.
    const int count = motherPreview ? motherPreview->PoseCount() : 0;
    // Compared, not taken modulo the count: a preview without poses stays at the first.
    _currentPoseIndex = _currentPoseIndex + 1 >= count ? 0 : _currentPoseIndex + 1;
    if (motherPreview) motherPreview->ChangePose(_currentPoseIndex);
}

void LivestreamController::EndLive() {
    _isStreaming = false;
    View = 0;
    // Streaming never resets the time itself, so the next stream counts from zero only because of
    // this line. View is zeroed without raising updateView.
    _liveTime = 0;
    if (_streamCrt) {
        StopRoutine(_streamCrt);
        _streamCrt = {};
    }
    _turn.Kill();
    if (motherPreview) motherPreview->gameObject()->SetActive(false);
    SetCameraActive(changeClothesVCam.get(), false);
    SetCameraActive(livestreamVCam.get(), false);
    SetFirstPersonCamera(true);
}

void LivestreamController::UpdateViewCount(float time) {
    // The floor matters below zero, where the cast alone would round up: -0.5 gives -1, not 0. For
    // 12.9 both give 12.
    View = static_cast<int>(std::floor(viewerOverTimeCurve.Evaluate(time)));
    if (updateView) updateView->RaiseEvent(View);
}

engine::Routine LivestreamController::Streaming() {
    co_await Yielders::Get(kPopupDelay);
    PopupLivestream::Show();
    float gap = DrawUpdateGap();
    // A first count goes out as soon as the popup is shown, without waiting for a gap. The delay
    // before the popup is not added to _liveTime.
    UpdateViewCount(_liveTime);
    while (_isStreaming) {
        co_await engine::NextFrame{};
        const float dt = engine::Time::deltaTime();
        _liveTime += dt;
        gap -= dt;
        // At most one update a frame, and the overshoot is dropped: a gap of 0.1 s with frames of
        // 0.04 s fires on the third frame, at 0.12 s, and a whole new gap is drawn.
        if (gap <= 0) {
            UpdateViewCount(_liveTime);
            gap = DrawUpdateGap();
        }
    }
}

void LivestreamController::Reflect(engine::Fields& f) {
    f("viewerOverTimeCurve", viewerOverTimeCurve)("updateView", updateView)(
        "motherPreview", motherPreview)("changeClothesVCam", changeClothesVCam)(
        "livestreamVCam", livestreamVCam)("motherChangeClothesRotation",
                                          motherChangeClothesRotation)("motherLivestreamRotation",
                                                                       motherLivestreamRotation);
}

LUMORA_REGISTER_COMPONENT(LivestreamController);
LUMORA_REGISTER_OPERATION(LivestreamController, Prepare);
LUMORA_REGISTER_OPERATION(LivestreamController, StartLive);
LUMORA_REGISTER_OPERATION(LivestreamController, ChangePose);
LUMORA_REGISTER_OPERATION(LivestreamController, EndLive);

}  // namespace game
