// The shipped player template: its parts are wired and its named objects stand where the
// interaction, the cameras and the scene expect them.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CharacterController.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CameraBrain.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/VirtualCamera.h"
#include "game/Layer.h"
#include "game/gameplay/player/CamController.h"
#include "game/gameplay/player/LayerManager.h"
#include "tests/game/gameplay/player/PlayerTestSupport.h"

namespace game {
namespace {

using player_testing::PlayerFixture;

// Has no SetUp of its own, so each test spawns the player itself; the main camera test needs its
// scene objects in place first and a spawn point of its own.
class PlayerTemplateTest : public PlayerFixture {};

TEST_F(PlayerTemplateTest, FacadeReachesEveryPart) {
    ASSERT_NE(SpawnPlayer(), nullptr);
    EXPECT_EQ(Player::Instance(), player);
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(model, nullptr);
    // These checks compare pointers: the template's references must lead to the components on this
    // very player, not just to some component of the right type.
    EXPECT_EQ(movement->controller.get(), player->GetComponent<engine::CharacterController>());
    EXPECT_EQ(movement->CameraTrans(), Pivot());
    // The animator and the clip player both sit on the Hands object, so both are looked up by the
    // same path.
    EXPECT_EQ(movement->animator.get(),
              Find("VCams/CameraPivot/Hands")->GetComponent<engine::Animator>());
    EXPECT_EQ(animation->Player(),
              Find("VCams/CameraPivot/Hands")->GetComponent<engine::ClipPlayer>());
    EXPECT_NE(animation->Animator(), nullptr);
    EXPECT_TRUE(animation->Animator()->hasController());
    EXPECT_EQ(CamController::Instance()->playerCam->gameObject()->name(), "PlayerVCam");
    EXPECT_TRUE(LayerManager::HasInstance());
    EXPECT_TRUE(movement->jumpInput && movement->moveInput && movement->toggleJumpEvent);
}

TEST_F(PlayerTemplateTest, BodyStandsOnItsFeetWithTheEyesAt1_6m) {
    ASSERT_NE(SpawnPlayer(), nullptr);
    auto* cc = player->GetComponent<engine::CharacterController>();
    EXPECT_NEAR(cc->radius(), 0.3f, 1e-5f);
    EXPECT_NEAR(cc->height(), 1.7f, 1e-5f);
    // The centre is half the height, 1.7 / 2 = 0.85, which puts the bottom of the capsule at the
    // transform's origin. That is why the player's position can be read as the position of the
    // feet.
    EXPECT_NEAR(cc->center().y, 0.85f, 1e-5f);
    EXPECT_NEAR(Pivot()->localPosition().y, 1.6f, 1e-5f);
    EXPECT_EQ(movement->camLocationMap.size(), 10u);
    EXPECT_NEAR(movement->camLocationMap.at(VCamLocation::Default)->localPosition().y, 1.6f, 1e-5f);
}

TEST_F(PlayerTemplateTest, HandContainersOfEveryCarryTypeSitInFrontOfTheViewInTheHandsLayer) {
    ASSERT_NE(SpawnPlayer(), nullptr);
    const int fpv = Layer::FPV();
    // The layer has to be a real index before anything is compared with it; other tests here also
    // use it as a shift count.
    ASSERT_GE(fpv, 0);
    for (CarryType type :
         {CarryType::RightHandLoose, CarryType::TwoHand, CarryType::RightHold,
          CarryType::RightHandTight, CarryType::FireExtinguish, CarryType::TwoHandHold,
          CarryType::HoldBasketball, CarryType::TwoHandRide}) {
        // The container is found by the name of the enum value, so renaming a carry type or its
        // object in the template breaks the lookup.
        const std::string name(engine::NameOf(type));
        engine::Transform* container = Find("VCams/CameraPivot/Hands/" + name);
        ASSERT_NE(container, nullptr) << name;
        EXPECT_EQ(container->gameObject()->layer(), fpv) << name;
        // Measured in the pivot's own space, so the result does not depend on where the player
        // stands or faces.
        const engine::Vector3 inView = Pivot()->InverseTransformPoint(container->position());
        EXPECT_GT(inView.z, 0.3f) << name;  // ahead of the eyes
        EXPECT_LT(inView.y, 0.0f) << name;  // below the eye line
    }
    engine::Transform* throwPoint = Find("VCams/CameraPivot/ThrowPoint");
    ASSERT_NE(throwPoint, nullptr);
    EXPECT_GT(Pivot()->InverseTransformPoint(throwPoint->position()).z, 0.3f);
}

TEST_F(PlayerTemplateTest, HandsAreVisibleMeshesDrawnOnlyByTheFirstPersonCamera) {
    ASSERT_NE(SpawnPlayer(), nullptr);
    const int fpv = Layer::FPV();
    engine::Transform* hands = Find("VCams/CameraPivot/Hands/Model");
    ASSERT_NE(hands, nullptr);
    int meshes = 0;
    // A std::function, because the lambda has to call itself by name. Layers are set per object,
    // so every node of the tree is checked and not just the root.
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        EXPECT_EQ(t->gameObject()->layer(), fpv) << t->gameObject()->name();
        if (t->GetComponent<engine::MeshRenderer>()) ++meshes;
        for (engine::Transform* c : t->children())
            walk(c);
    };
    walk(hands);
    EXPECT_GE(meshes, 6);  // two arms of upper arm, forearm and palm at least

    auto* fpvCam = Find("VCams/CameraPivot/FPVCamera")->GetComponent<engine::Camera>();
    ASSERT_NE(fpvCam, nullptr);
    // Exactly one bit is set, so this camera draws the hands' layer and nothing else; with layer
    // 6, for example, the mask is 64.
    EXPECT_EQ(fpvCam->cullingMask(), 1 << fpv);
    // Clearing depth alone keeps the picture already drawn and lets the hands appear in front of
    // it, however close a wall is.
    EXPECT_EQ(fpvCam->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(CamController::Instance()->fpvCam.get(), fpvCam);
    EXPECT_NE(Find("VCams/CameraPivot/PlayerVCam")->GetComponent<engine::VirtualCamera>(), nullptr);
}

TEST_F(PlayerTemplateTest, TheScenesMainCameraFollowsTheHeadCameraAndBlendsToAnActivityCamera) {
    // The scene's camera as the gameplay scene has it: a brain, and every layer but the hands'.
    engine::GameObject* main = engine::GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    auto* camera = main->AddComponent<engine::Camera>();
    // The complement of the hands' camera mask: between them the two cameras cover every layer,
    // and neither draws what the other does.
    camera->SetCullingMask(~(1 << Layer::FPV()));
    auto* brain = main->AddComponent<engine::CameraBrain>();
    engine::GameObject* clothes = engine::GameObject::Create("ChangeClothesCam");
    clothes->transform()->SetPosition({3, 1, 3});
    clothes->AddComponent<engine::VirtualCamera>();
    // Inactive from the start, so the brain has just the player's head camera to choose.
    clothes->SetActive(false);

    // Spawned away from the origin, so the main camera can match the pivot only by having followed
    // it.
    ASSERT_NE(SpawnPlayer({1, 0, 2}), nullptr);
    world.StepFrames(2, player_testing::kFrame);
    auto* head = Find("VCams/CameraPivot/PlayerVCam")->GetComponent<engine::VirtualCamera>();
    EXPECT_EQ(brain->liveCamera(), head);
    EXPECT_TRUE(
        engine::VectorMath::Approximately(main->transform()->position(), Pivot()->position()));

    CamController::Instance()->SetVCamActive(clothes->GetComponent<engine::VirtualCamera>());
    // One second lets the blend finish; during it the camera is somewhere between the two
    // positions.
    world.Advance(1.0f, player_testing::kFrame);
    EXPECT_TRUE(engine::VectorMath::Approximately(main->transform()->position(), {3, 1, 3}));
    // The way back is checked as well: the head camera must become live again and the main camera
    // return to the pivot.
    CamController::Instance()->SetActivePlayerVCam();
    world.Advance(1.0f, player_testing::kFrame);
    EXPECT_EQ(brain->liveCamera(), head);
    EXPECT_TRUE(
        engine::VectorMath::Approximately(main->transform()->position(), Pivot()->position()));
}

}  // namespace
}  // namespace game
