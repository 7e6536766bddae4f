// The helpers that keep objects turned to the main camera or to a target's heading.
#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Camera.h"
#include "game/gameplay/misc/FaceCamera.h"
#include "game/gameplay/misc/FaceCameraY.h"
#include "game/gameplay/misc/LookAtCamera.h"
#include "game/gameplay/misc/LookAtCameraManual.h"
#include "game/gameplay/misc/MatchRotationHelper.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::QuaternionMath;
using engine::Vector3;

// Compares with a tolerance, since the rotations are worked out from angles in degrees. A failure
// prints the actual rotation in the order w, x, y, z.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_TRUE(QuaternionMath::Approximately(actual, expected))
        << "got " << actual.w << " " << actual.x << " " << actual.y << " " << actual.z;
}

// The world is declared before the camera object because that object is created in it. The tag
// marks the camera as the main one that the helpers look for. The starting aim has both pitch and
// heading, so a full copy and a heading-only turn give different results.
struct CameraFixture : ::testing::Test {
    engine::testing::TestWorld world;
    GameObject* camera = GameObject::Create("Main Camera");
    void SetUp() override {
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>();
        Aim(20, 35, 0);
    }
    void Aim(float pitch, float yaw, float roll) {
        camera->transform()->SetRotation(QuaternionMath::Euler(pitch, yaw, roll));
    }
    Quaternion CameraRotation() const { return camera->transform()->rotation(); }
    template <class T>
    T* Sign(const char* name) {
        GameObject* go = GameObject::Create(name);
        // Starts far from the camera poses used in these tests, so a helper that leaves its object
        // alone can't pass by chance.
        go->transform()->SetRotation(QuaternionMath::Euler(0, -120, 10));
        return go->AddComponent<T>();
    }
};

TEST_F(CameraFixture, FaceCameraCopiesTheCamerasRotationEveryFrame) {
    auto* sign = Sign<FaceCamera>("Label");
    world.StepFrames(1);
    ExpectSameRotation(sign->transform()->rotation(), CameraRotation());
    // A second aim is needed to catch a helper that turns its object just once, at its start.
    Aim(-10, 200, 5);
    world.StepFrames(1);
    ExpectSameRotation(sign->transform()->rotation(), CameraRotation());
}

TEST_F(CameraFixture, FaceCameraYTakesTheHeadingOnlyEveryFrame) {
    auto* marker = Sign<FaceCameraY>("Marker");
    world.StepFrames(1);
    // Of pitch 20 and heading 35 only the 35 is left. Below, pitch -30, heading 250 and roll 15
    // leave 250.
    ExpectSameRotation(marker->transform()->rotation(), QuaternionMath::Euler(0, 35, 0));
    Aim(-30, 250, 15);
    world.StepFrames(1);
    ExpectSameRotation(marker->transform()->rotation(), QuaternionMath::Euler(0, 250, 0));
}

TEST_F(CameraFixture, LookAtCameraTurnsAtItsStartAndEveryFrame) {
    auto* icon = Sign<LookAtCamera>("Icon");
    // Called by hand before a frame is stepped, so the turn checked next can't come from the frame
    // update.
    icon->Start();  // its start alone turns it
    ExpectSameRotation(icon->transform()->rotation(), CameraRotation());
    Aim(5, 90, 0);
    world.StepFrames(1);
    ExpectSameRotation(icon->transform()->rotation(), CameraRotation());
}

TEST_F(CameraFixture, LookAtCameraManualTurnsOnlyWhenAsked) {
    auto* icon = Sign<LookAtCameraManual>("PlantIcon");
    const Quaternion before = icon->transform()->rotation();
    world.StepFrames(3);
    ExpectSameRotation(icon->transform()->rotation(), before);
    icon->FaceCamera();
    ExpectSameRotation(icon->transform()->rotation(), CameraRotation());
    Aim(0, 10, 0);
    world.StepFrames(1);
    // The camera now has heading 10, but the icon keeps the pose of 20 and 35 it took at the last
    // request.
    ExpectSameRotation(icon->transform()->rotation(), QuaternionMath::Euler(20, 35, 0));
    icon->FaceCamera();
    ExpectSameRotation(icon->transform()->rotation(), CameraRotation());
}

TEST_F(CameraFixture, WithoutACameraNothingTurnsUntilOneComes) {
    // A camera on an inactive object doesn't count as the main camera, so the frame update and the
    // manual request must both leave the rotation as it was.
    camera->SetActive(false);
    auto* sign = Sign<FaceCamera>("Label");
    auto* manual = Sign<LookAtCameraManual>("PlantIcon");
    const Quaternion before = sign->transform()->rotation();
    world.StepFrames(2);
    manual->FaceCamera();
    ExpectSameRotation(sign->transform()->rotation(), before);
    ExpectSameRotation(manual->transform()->rotation(), before);
    camera->SetActive(true);
    // The helper has to look for the camera again after finding none. A lookup made once at the
    // start and kept would leave the sign unturned here.
    world.StepFrames(1);
    ExpectSameRotation(sign->transform()->rotation(), CameraRotation());
}

TEST(MatchRotationHelper, TakesTheTargetsHeadingWithoutTilt) {
    engine::testing::TestWorld world;
    GameObject* cup = GameObject::Create("Cup");
    // Pitch 30 and roll -20 are there to be dropped; only the heading of 70 may reach the shadow.
    cup->transform()->SetRotation(QuaternionMath::Euler(30, 70, -20));
    auto* shadow = GameObject::Create("Shadow")->AddComponent<MatchRotationHelper>();
    world.StepFrames(1);  // no target: left alone
    ExpectSameRotation(shadow->transform()->rotation(), QuaternionMath::identity());
    shadow->target = cup->transform();
    world.StepFrames(1);
    ExpectSameRotation(shadow->transform()->rotation(), QuaternionMath::Euler(0, 70, 0));
    // A new heading shows that the target is followed from frame to frame and not read once when
    // it is set.
    cup->transform()->SetRotation(QuaternionMath::Euler(0, 300, 0));
    world.StepFrames(1);
    ExpectSameRotation(shadow->transform()->rotation(), QuaternionMath::Euler(0, 300, 0));
}

}  // namespace
}  // namespace game
