// The livestream's controller built in code: the viewer count along its curve at irregular
// gaps, the poses stepped and wrapped (also on a preview without poses), the cameras and the
// preview around a stream, and a second stream that starts again from the beginning.
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/VirtualCamera.h"
#include "game/events/listeners/IntEventListener.h"
#include "game/events/so/IntEvent.h"
#include "game/gameplay/character_preview/MotherPreview.h"
#include "game/gameplay/player/CamController.h"

namespace game {
namespace {

using engine::GameObject;

// The step given to each Advance here; an update may also come up to one such frame late, which
// the upper limit on the gaps allows for.
constexpr float kFrame = 1.0f / 60;

class LivestreamControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch is static and outlives the test, so TearDown turns the output on again.
        engine::Log::SetStderrEnabled(false);
        // The controller raises this channel and the listener below hears it, so both must be
        // given the same loaded event.
        world.content().AddFile("config/Live.json", R"({"assets": [
            {"id": "updateView", "type": "IntEvent"}]})");
        auto channel = world.content().Load<IntEvent>("config/Live.json#updateView");
        ASSERT_TRUE(channel.ok()) << channel.ErrorText();

        GameObject* cams = GameObject::Create("Cams");
        camera = GameObject::Create("FPV", cams)->AddComponent<engine::Camera>();
        CamController::Instance()->fpvCam = camera;

        GameObject* go = GameObject::Create("Livestream");
        live = go->AddComponent<LivestreamController>();
        // A hundred viewers a second.
        live->viewerOverTimeCurve = engine::AnimationCurve::Linear(0, 0, 10, 1000);
        live->updateView = channel.value;
        live->changeClothesVCam = Camera("ChangeClothesCam");
        live->livestreamVCam = Camera("LivestreamCam");
        live->motherChangeClothesRotation = {0, 30, 0};
        live->motherLivestreamRotation = {0, 180, 0};
        GameObject* model = GameObject::Create("MotherPreview");
        // Starts hidden, so that seeing it active later proves that Prepare showed it.
        model->SetActive(false);
        preview = model->AddComponent<MotherPreview>();
        // Three empty entries are enough, as the tests look only at pose indices, which wrap after
        // 2.
        for (int pose = 0; pose < 3; ++pose)
            preview->poseAnims[pose] = {};
        live->motherPreview = preview;

        GameObject* ear = GameObject::Create("ViewListener");
        // Stays inactive until its channel and callback are set, so it is never switched on half
        // wired.
        ear->SetActive(false);
        auto* listener = ear->AddComponent<IntEventListener>();
        listener->eventChannel = channel.value.get();
        // The stream time is stored with the count so that the curve can later be evaluated at the
        // very moment of the raise.
        listener->onEventRaised.AddListener(
            this, [this](int view) { heard.emplace_back(live->LiveTime(), view); });
        ear->SetActive(true);
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    engine::VirtualCamera* Camera(const char* name) {
        GameObject* go = GameObject::Create(name);
        // Cameras start inactive too, so an active one shows which call switched it on.
        go->SetActive(false);
        return go->AddComponent<engine::VirtualCamera>();
    }
    // Prepare must come before StartLive; the tests that look at the state between them make the
    // two calls themselves.
    void Stream() {
        live->Prepare();
        live->StartLive();
    }

    engine::testing::TestWorld world;
    engine::Camera* camera = nullptr;
    LivestreamController* live = nullptr;
    MotherPreview* preview = nullptr;
    // Stream time and count of each raise.
    std::vector<std::pair<float, int>> heard;
};

TEST_F(LivestreamControllerTest, TheCountFollowsTheCurveAtIrregularGaps) {
    Stream();
    // Stops 0.05 s short of the first raise; the next step ends 0.05 s past it, by when exactly
    // one count must have come.
    world.Advance(LivestreamController::kPopupDelay - 0.05f, kFrame);
    EXPECT_TRUE(heard.empty());
    world.Advance(0.1f, kFrame);
    ASSERT_EQ(heard.size(), 1u);
    // Stream time is still 0 at the first raise, so the popup delay is not counted in it.
    EXPECT_EQ(heard[0], (std::pair<float, int>{0, 0}));

    world.Advance(6, kFrame);
    // More than 12 raises in about 6 s means an average gap of roughly half a second or less.
    ASSERT_GT(heard.size(), 12u);
    std::vector<float> gaps;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const auto [time, view] = heard[i];
        // Counts are rounded down: at 2.505 s the curve gives 250.5 and the count is 250.
        EXPECT_EQ(view, static_cast<int>(std::floor(live->viewerOverTimeCurve.Evaluate(time))));
        if (i == 0) continue;
        const float gap = time - heard[i - 1].first;
        // The small tolerance absorbs the error of subtracting two float times.
        EXPECT_GE(gap, LivestreamController::kMinUpdateGap - 1e-4f);
        EXPECT_LE(gap, LivestreamController::kMaxUpdateGap + kFrame + 1e-4f);
        gaps.push_back(gap);
    }
    // If the shortest and longest gaps were equal, the updates would be regular.
    EXPECT_NE(*std::min_element(gaps.begin(), gaps.end()),
              *std::max_element(gaps.begin(), gaps.end()));
    EXPECT_EQ(live->View, heard.back().second);
}

TEST_F(LivestreamControllerTest, TheCamerasAndThePreviewFollowTheStream) {
    live->Prepare();
    EXPECT_TRUE(preview->gameObject()->activeSelf());
    EXPECT_TRUE(live->changeClothesVCam->gameObject()->activeSelf());
    EXPECT_FALSE(live->livestreamVCam->gameObject()->activeSelf());
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(live->IsStreaming());
    world.Advance(LivestreamController::kTurnTime + 0.05f, kFrame);
    // A yaw of 30 degrees turns forward to x = sin 30 = 0.5.
    EXPECT_NEAR(preview->transform()->forward().x, 0.5f, 1e-3f);

    live->StartLive();
    EXPECT_TRUE(live->IsStreaming());
    EXPECT_TRUE(live->livestreamVCam->gameObject()->activeSelf());
    world.Advance(LivestreamController::kTurnTime + 0.05f, kFrame);
    // A yaw of 180 degrees gives z = cos 180 = -1, so she now faces the opposite way along z.
    EXPECT_NEAR(preview->transform()->forward().z, -1, 1e-3f);

    live->EndLive();
    EXPECT_FALSE(live->IsStreaming());
    EXPECT_EQ(live->View, 0);
    EXPECT_FLOAT_EQ(live->LiveTime(), 0);
    EXPECT_FALSE(preview->gameObject()->activeSelf());
    EXPECT_FALSE(live->changeClothesVCam->gameObject()->activeSelf());
    EXPECT_FALSE(live->livestreamVCam->gameObject()->activeSelf());
    EXPECT_TRUE(camera->enabled());
    // The stream's routine is over: no count is raised any more.
    const std::size_t raised = heard.size();
    // A running stream would raise several counts in 2 s, going by the rate the curve test
    // demands.
    world.Advance(2, kFrame);
    EXPECT_EQ(heard.size(), raised);
}

TEST_F(LivestreamControllerTest, PosesStepAndWrapAndANewStreamStartsAgain) {
    Stream();
    EXPECT_EQ(live->CurrentPoseIndex(), 0);
    EXPECT_EQ(preview->CurrentPose(), 0);
    std::vector<int> poses;
    for (int i = 0; i < 4; ++i) {
        live->ChangePose();
        poses.push_back(live->CurrentPoseIndex());
    }
    // With three poses the step after 2 returns to 0. The stream ends on pose 1, so the 0 after
    // the restart shows a real reset.
    EXPECT_EQ(poses, (std::vector<int>{1, 2, 0, 1}));
    // Takes the clock past 2 s, so that its return to almost 0 in the second stream can be told
    // apart.
    world.Advance(3, kFrame);
    ASSERT_GT(live->LiveTime(), 2);

    live->EndLive();
    // Without this, heard[0] would still be the first stream's raise.
    heard.clear();
    Stream();
    EXPECT_EQ(live->CurrentPoseIndex(), 0);
    // The extra 0.02 s is just over one frame, enough for the first raise and little more.
    world.Advance(LivestreamController::kPopupDelay + 0.02f, kFrame);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], (std::pair<float, int>{0, 0}));
    EXPECT_LT(live->LiveTime(), 0.1f);
}

TEST_F(LivestreamControllerTest, APreviewWithoutPosesStaysAtTheFirst) {
    preview->poseAnims.clear();
    Stream();
    for (int i = 0; i < 3; ++i) {
        live->ChangePose();
        // With no poses there is nothing to wrap around, so the index must not move at all.
        EXPECT_EQ(live->CurrentPoseIndex(), 0);
    }
    EXPECT_EQ(preview->CurrentPose(), -1);  // nothing to strike

    live->EndLive();
    // Cleared only after EndLive has hidden the preview; from here preparing, starting and
    // changing pose must all work without one.
    live->motherPreview = nullptr;
    Stream();
    live->ChangePose();
    EXPECT_EQ(live->CurrentPoseIndex(), 0);
}

}  // namespace
}  // namespace game
