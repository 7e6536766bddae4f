// Switching the virtual cameras and the first-person camera.
#include "game/gameplay/player/CamController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/VirtualCamera.h"

namespace game {
namespace {

// Starts with the player's camera active and the two activity cameras inactive. The controller is
// given just the player and first-person cameras; the others reach it as arguments to the switch
// calls.
class CamControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = Camera("PlayerVCam");
        clothes = Camera("ChangeClothesCam");
        clothes->gameObject()->SetActive(false);
        tv = Camera("TvCam");
        tv->gameObject()->SetActive(false);
        fpv = engine::GameObject::Create("FPVCamera")->AddComponent<engine::Camera>();
        cams = engine::GameObject::Create("Cams")->AddComponent<CamController>();
        cams->playerCam = player;
        cams->fpvCam = fpv;
    }
    static engine::VirtualCamera* Camera(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
    }
    // Reads the object's own active flag, which is what a switch changes.
    static bool Active(engine::VirtualCamera* cam) { return cam->gameObject()->activeSelf(); }

    // As a member, the world already exists when SetUp creates the first object.
    engine::testing::TestWorld world;
    engine::VirtualCamera* player = nullptr;
    engine::VirtualCamera* clothes = nullptr;
    engine::VirtualCamera* tv = nullptr;
    engine::Camera* fpv = nullptr;
    CamController* cams = nullptr;
};

TEST_F(CamControllerTest, OnlyCamerasSwitchedToBeforeAreDeactivated) {
    cams->SetVCamActive(clothes);
    EXPECT_TRUE(Active(clothes));
    EXPECT_TRUE(Active(player));  // never switched to: left live from the start
    cams->SetActivePlayerVCam();
    EXPECT_TRUE(Active(player));
    EXPECT_FALSE(Active(clothes));
    cams->SetVCamActive(tv);
    EXPECT_FALSE(Active(player));  // registered now
    EXPECT_TRUE(Active(tv));
    cams->SetVCamActive(tv);  // again: still one entry
    EXPECT_TRUE(Active(tv));
    // The entries are clothes, player and tv, each added when it was first switched to.
    EXPECT_EQ(cams->SwitchedCameraCount(), 3);
}

TEST_F(CamControllerTest, TheCallbackFollowsTheBlendTime) {
    int called = 0;
    cams->SetVCamActiveWithCallback(
        clothes, [&] { ++called; }, 0.5f);
    // The two advances stop at 0.45 s and 0.55 s, on either side of the 0.5 s blend time, so the
    // callback can be neither early nor missing.
    world.Advance(0.45f);
    EXPECT_EQ(called, 0);
    world.Advance(0.1f);
    EXPECT_EQ(called, 1);
    cams->SetActivePlayerVCamWithCallBack({}, 0.2f);  // no callback: just the switch
    world.Advance(0.3f);
    EXPECT_TRUE(Active(player));
    EXPECT_FALSE(Active(clothes));
}

TEST_F(CamControllerTest, FirstPersonCameraSwitchesOnAndOff) {
    // This camera is switched through its component's enabled flag; the virtual cameras are
    // switched through their objects' active state.
    cams->SetFPVCamActive(false);
    EXPECT_FALSE(fpv->enabled());
    cams->SetFPVCamActive(true);
    EXPECT_TRUE(fpv->enabled());
}

TEST_F(CamControllerTest, SwitchingToNoCameraKeepsTheOneLive) {
    cams->SetVCamActive(clothes);
    // A null target must leave the record and the live camera alone. If the old camera were
    // switched off first, nothing would be live. The player's switch takes the same path once
    // playerCam is null.
    cams->SetVCamActive(nullptr);
    EXPECT_TRUE(Active(clothes));
    cams->playerCam = nullptr;
    cams->SetActivePlayerVCam();
    EXPECT_TRUE(Active(clothes));
}

TEST_F(CamControllerTest, ADestroyedCameraIsForgotten) {
    cams->SetVCamActive(clothes);
    engine::Object::Destroy(clothes->gameObject());
    // The step lets the destruction go through before the next switch walks the record.
    world.Step(1.0f / 60);
    cams->SetVCamActive(tv);
    // Only tv is left: the entry for the destroyed camera was dropped, not kept as an empty one.
    EXPECT_EQ(cams->SwitchedCameraCount(), 1);
    EXPECT_TRUE(Active(tv));
}

}  // namespace
}  // namespace game
