/*
 * Checks how a brain on the main camera picks one live virtual camera and moves the real camera to
 * it. Priority decides first and the most recent activation breaks ties; a change of live camera
 * starts a timed blend unless the blend length is 0. The choice and the blend advance when the
 * world steps, so each test changes the virtual cameras, steps, and then reads the brain and the
 * camera's transform.
 */
#include "engine/rendering/CameraBrain.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/VirtualCamera.h"

namespace engine {
namespace {

struct BrainFixture : ::testing::Test {
    testing::TestWorld world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;

    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    // The object is created active and switched off afterwards when asked, before the next step. A
    // later SetActive(true) then counts as its most recent activation.
    VirtualCamera* MakeVcam(const char* name, Vector3 pos, float fov = 60, bool active = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->fieldOfView = fov;
        go->SetActive(active);
        return v;
    }
};

TEST_F(BrainFixture, MostRecentlyActivatedWinsAndTheBlendLandsOnIt) {
    VirtualCamera* player = MakeVcam("PlayerCam", {0, 1.6f, 0});
    VirtualCamera* seat = MakeVcam("SeatCam", {4, 1, 2}, 40, false);
    world.Step(1.0f / 60);
    EXPECT_EQ(brain->liveCamera(), player);
    EXPECT_FALSE(brain->IsBlending());  // the first camera is taken at once
    EXPECT_EQ(camera->transform()->position(), player->transform()->position());

    seat->gameObject()->SetActive(true);  // same priority, more recent
    world.Step(0.1f);
    EXPECT_EQ(brain->liveCamera(), seat);
    ASSERT_TRUE(brain->IsBlending());
    CameraBlendState blend = brain->activeBlend();
    EXPECT_EQ(blend.from.get(), player);
    EXPECT_EQ(blend.to.get(), seat);
    // The default blend lasts 0.5 s, so a step of 0.1 gives 0.1 / 0.5 = 0.2. The position is only
    // checked to lie between the two cameras, not at an exact fraction of the way.
    EXPECT_NEAR(blend.progress, 0.2f, 1e-4f);
    const Vector3 mid = camera->transform()->position();
    EXPECT_GT(mid.x, 0);
    EXPECT_LT(mid.x, 4);

    // Another 0.5 s on top of the 0.1 already spent passes the end of the blend, after which pose
    // and field of view must match the target exactly.
    world.Advance(0.5f, 0.05f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->transform()->position(), Vector3(4, 1, 2));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);

    // Switching back to the older camera needs it to become the most recent again.
    player->gameObject()->SetActive(false);
    player->gameObject()->SetActive(true);
    world.Step(0.01f);
    EXPECT_EQ(brain->liveCamera(), player);
}

TEST_F(BrainFixture, HigherPriorityBeatsRecencyAndDisablingFallsBack) {
    VirtualCamera* high = MakeVcam("High", {1, 0, 0});
    high->priority = 20;
    VirtualCamera* low = MakeVcam("Low", {2, 0, 0});
    world.Step(0.01f);
    EXPECT_EQ(brain->liveCamera(), high);
    EXPECT_TRUE(high->IsLive());
    EXPECT_FALSE(low->IsLive());
    high->SetEnabled(false);
    world.Step(0.01f);
    EXPECT_EQ(brain->liveCamera(), low);
}

TEST_F(BrainFixture, InterruptedBlendStartsFromWhereItWas) {
    MakeVcam("A", {0, 0, 0});
    // This step makes A live; without it the brain would meet B as its first camera too and take
    // it at once, with no blend to interrupt.
    world.Step(0.01f);
    VirtualCamera* b = MakeVcam("B", {10, 0, 0});
    world.Step(0.25f);  // half way in time
    const Vector3 reached = camera->transform()->position();
    VirtualCamera* c = MakeVcam("C", {0, 10, 0});
    // A step of zero length lets the brain notice C without moving the blend on, so the camera
    // must still be exactly where it had got to.
    world.Step(0.0f);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->activeBlend().from.get(), nullptr);  // from a pose, not a camera
    EXPECT_EQ(brain->activeBlend().to.get(), c);
    EXPECT_EQ(camera->transform()->position(), reached);
    (void)b;
    world.Advance(0.6f, 0.05f);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 10, 0));
}

TEST_F(BrainFixture, ZeroBlendCutsAndTimeScaleHoldsTheBlend) {
    MakeVcam("A", {0, 0, 0});
    world.Step(0.01f);
    brain->defaultBlend = 0;
    MakeVcam("B", {3, 0, 0});
    world.Step(0.01f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->transform()->position(), Vector3(3, 0, 0));

    brain->defaultBlend = 0.5f;
    world.time().timeScale = 0;
    MakeVcam("C", {0, 3, 0});
    // One unscaled second passes, twice the blend length, yet elapsed stays at 0 because the
    // scaled time is frozen.
    world.StepFrames(10, 0.1f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->activeBlend().elapsed, 0);
    brain->ignoreTimeScale = true;
    // The blend still has its whole 0.5 s to run, and six unscaled frames of 0.1 cover it.
    world.StepFrames(6, 0.1f);
    EXPECT_FALSE(brain->IsBlending());
}

}  // namespace
}  // namespace engine
