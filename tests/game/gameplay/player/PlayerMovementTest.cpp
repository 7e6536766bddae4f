// Walking, looking and jumping through the controls the window and the runner drive, and the
// glides, turns and camera viewpoints activities use.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/CharacterController.h"
#include "game/AnimatorParam.h"
#include "game/events/core/BaseEventListener.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/events/so/BoolEvent.h"
#include "tests/game/gameplay/player/PlayerTestSupport.h"

namespace game {
namespace {

using engine::QuaternionMath;
using engine::Vector3;
using engine::VectorMath;
using player_testing::kFrame;
using player_testing::PlayerFixture;

// Hears the jump-availability channel.
class JumpAvailability : public BaseEventListener<bool> {
public:
    // Keeps the values in the order they were raised, so a test can check the number of events as
    // well as the last state.
    std::vector<bool> heard;
    void OnEventRaised(bool value) override { heard.push_back(value); }
};

// Puts a settled player on a floor before each test. The floor comes before the player so that the
// ten settling frames end in contact and not in a fall; jumping and the grounded checks depend on
// that.
class PlayerMovementTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Floor();
        ASSERT_NE(SpawnPlayer(), nullptr);
        world.StepFrames(10, kFrame);  // settle on the floor
    }

    // The object is inactive while the channel is assigned, so the listener is first enabled with
    // its channel already in place. It hears only what is raised after this call, so call it
    // before the action under test.
    JumpAvailability* ListenToJump() {
        engine::GameObject* go = engine::GameObject::Create("JumpButton");
        go->SetActive(false);
        auto* listener = go->AddComponent<JumpAvailability>();
        listener->eventChannel = movement->toggleJumpEvent.get();
        go->SetActive(true);
        return listener;
    }

    engine::CharacterController* Controller() { return movement->controller.get(); }
    Vector3 Feet() { return player->transform()->position(); }
    // Euler angles read back in 0..360, so a body turned to -45 shows as 315.
    float BodyYaw() { return player->transform()->eulerAngles().y; }
    // Pitch of the pivot in -180..180.
    float PivotPitch() {
        // For example, looking up by 60 degrees reads as 300 and becomes -60.
        float x = Pivot()->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    // A look delta is injected again before each step, while a stick position set once keeps the
    // player walking over many frames.
    void Look(engine::Vector2 delta, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::InputInjector().Look(delta);
            world.Step(kFrame);
        }
    }

    engine::InputInjector input;
};

TEST_F(PlayerMovementTest, WalksInFacingSpaceAndStaysOnTheFloor) {
    EXPECT_TRUE(Controller()->isGrounded());
    // The rest height is measured because the controller may settle slightly off zero; later
    // height checks compare with this value.
    const float restY = Feet().y;
    EXPECT_NEAR(restY, 0, 0.06f);

    player->transform()->SetRotation(QuaternionMath::Euler(0, 90, 0));  // facing +x
    // The rotation was set behind the component's back, so its stored yaw has to be read again, or
    // the next look would start from the old one.
    movement->CalculateCurrentPitchYaw();
    input.MoveStick({0, 1});
    world.Advance(1.0f, kFrame);
    // The joystick's forward is the body's: a second at moveSpeed along +x.
    EXPECT_NEAR(Feet().x, movement->moveSpeed, 0.15f);
    EXPECT_NEAR(Feet().z, 0, 0.02f);
    EXPECT_NEAR(Feet().y, restY, 0.02f);
    EXPECT_TRUE(Controller()->isGrounded());
    EXPECT_TRUE(movement->animator->GetBool(AnimatorParam::IsMoving));

    input.MoveStick({-1, 0});  // strafing left of +x is +z
    const Vector3 before = Feet();
    world.Advance(0.5f, kFrame);
    EXPECT_GT(Feet().z - before.z, 1.0f);

    input.MoveStick({0, 0});
    world.StepFrames(3, kFrame);
    EXPECT_FALSE(movement->animator->GetBool(AnimatorParam::IsMoving));
}

// Separates the move call from the move event. Gravity needs a controller move in each frame,
// while onMove is raised just for frames with stick input: none in the 30 idle frames, then one
// for each of the five walking frames.
TEST_F(PlayerMovementTest, StandingStillKeepsTheGravityStepReportsFirstMoveOnceAndRaisesNoMove) {
    GameManager* gm = MakeGameManager();
    int moves = 0;
    movement->onMove.Add(this, [&] { ++moves; });
    const Vector3 before = Feet();
    world.StepFrames(30, kFrame);
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(Controller()->isGrounded());  // set by a move: the gravity step ran
    EXPECT_NEAR(Feet().y, before.y, 0.01f);
    // A reference to the live list, so the counts further down see ids added later. Id 22 is added
    // once even without stick input and is not repeated by walking; id 21 stays out until there is
    // a look.
    const auto& tracked = gm->data.user.trackedTutFunnelIds;
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), "22"), 1);
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), "21"), 0);

    input.MoveStick({0, 1});
    world.StepFrames(5, kFrame);
    EXPECT_EQ(moves, 5);
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), "22"), 1);
}

TEST_F(PlayerMovementTest, LookTurnsTheBodyAndPitchesThePivotWithinTheAuthoredLimits) {
    // Yaw on the body, pitch on the pivot, at rotateSpeed x the saved camera speed.
    EXPECT_NEAR(movement->CurrentRotateSpeed(), movement->rotateSpeed * 0.2f, 1e-5f);
    Look({100, 0}, 20);
    // The yaw target is not wrapped. At 0.3 degrees per unit, the rate behind the dead-zone
    // figures in the next test, 20 frames of 100 add up to 600.
    EXPECT_NEAR(movement->Yaw(), 20 * 100 * movement->CurrentRotateSpeed(), 1e-3f);
    EXPECT_NEAR(PivotPitch(), 0, 0.01f);

    // Positive pitch looks down. The raw sum of 30 * 100 * 0.3 = 900 degrees is far beyond either
    // limit, so the stored pitch lands exactly on it. The pivot gets a wider tolerance because it
    // eases toward the stored value.
    Look({0, -100}, 30);  // dragging down looks down, as far as the lower limit allows
    EXPECT_FLOAT_EQ(movement->Pitch(), movement->maxRotateAngle);
    EXPECT_NEAR(PivotPitch(), movement->maxRotateAngle, 0.5f);
    Look({0, 100}, 30);
    EXPECT_FLOAT_EQ(movement->Pitch(), movement->minRotateAngle);
    EXPECT_NEAR(PivotPitch(), movement->minRotateAngle, 0.5f);
}

TEST_F(PlayerMovementTest, LookBelowTheDeadZoneOrWithoutInputLeavesTheViewWhereItIs) {
    GameManager* gm = MakeGameManager();
    const float yaw = BodyYaw();
    // With the rate of 0.3, each axis gives 0.5 * 0.3 = 0.15, and the squares add up to 0.045.
    // Such a frame moves nothing and does not count as a first look either.
    Look({0.5f, 0.5f}, 10);  // (0.15² + 0.15²) is under 0.05
    EXPECT_NEAR(BodyYaw(), yaw, 1e-3f);
    const auto& tracked = gm->data.user.trackedTutFunnelIds;
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), "21"), 0);

    // One swipe sets the target; the view only moves on in frames with input.
    Look({100, 0}, 1);
    const float afterSwipe = BodyYaw();
    // The target is 30 degrees further on after this one frame, but the body has covered just part
    // of the way.
    EXPECT_LT(afterSwipe, movement->Yaw());
    world.StepFrames(10, kFrame);
    EXPECT_NEAR(BodyYaw(), afterSwipe, 1e-3f);
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), "21"), 1);
}

TEST_F(PlayerMovementTest, RotateSpeedFollowsTheSavedCameraSpeed) {
    GameManager* gm = MakeGameManager();
    // The manager and the hub must both exist before the component is enabled again, since
    // enabling is when it subscribes.
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // A fresh enable subscribes to the hub, which now exists.
    movement->SetEnabled(false);
    movement->SetEnabled(true);
    // The setting is a plain multiplier: 1 gives the full rotateSpeed, where 0.2 gave a fifth of
    // it.
    gm->data.setting.cameraSpeed = 1;
    hub->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(movement->CurrentRotateSpeed(), movement->rotateSpeed);
    movement->SetEnabled(false);
    gm->data.setting.cameraSpeed = 0.5f;
    hub->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(movement->CurrentRotateSpeed(), movement->rotateSpeed);  // not listening
}

TEST_F(PlayerMovementTest, JumpNeedsTheFloorAndTheCapability) {
    JumpAvailability* jumpButton = ListenToJump();
    const float restY = Feet().y;
    input.Tap("<OnScreen>/jump");
    float top = restY;
    for (int i = 0; i < 60; ++i) {
        world.Step(kFrame);
        // The peak is sampled in every frame, because the player is back on the floor by the time
        // the loop ends.
        top = std::max(top, Feet().y);
    }
    // sqrt(jumpForce) upward on top of this frame's gravity step, the vertical part scaled by
    // moveSpeed like the rest of the move: about 0.4 m with the shipped values.
    EXPECT_GT(top - restY, 0.3f);
    // A launch speed v rises v² / (2g), and v² is jumpForce here, so the height is jumpForce / (2
    // * 9.81), times moveSpeed for the scaled vertical part. The real peak stays below this
    // because the gravity step is taken off the launch speed first.
    EXPECT_LT(top - restY, movement->moveSpeed * movement->jumpForce / (2 * 9.81f));
    EXPECT_NEAR(Feet().y, restY, 0.02f);

    movement->SetJumpCapability(false);
    // One entry in all: the jump above raised nothing on this channel, which reports changes of
    // the capability.
    EXPECT_EQ(jumpButton->heard, std::vector<bool>{false});
    input.Tap("<Keyboard>/space");
    world.StepFrames(20, kFrame);
    EXPECT_NEAR(Feet().y, restY, 0.02f);
    movement->SetJumpCapability(true);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(jumpButton->heard, (std::vector<bool>{false, true}));
}

TEST_F(PlayerMovementTest, KeyboardWalksThroughTheSameAction) {
    input.Press("<Keyboard>/w");
    world.Advance(0.5f, kFrame);
    input.Release("<Keyboard>/w");
    // The body was not turned in this test, so forward is +z.
    EXPECT_GT(Feet().z, 0.9f);
}

// ---- Glides ----

TEST_F(PlayerMovementTest, DuringAGlideInputDoesNothingAndJumpIsUnavailableAfterwardsAllIsOn) {
    JumpAvailability* jumpButton = ListenToJump();
    movement->SetMoveCapability(false);  // whatever they were before
    int arrived = 0;
    Vector3 arrivedAt;
    const Vector3 seat(2, 0.4f, 1);
    // The target rotation is split in two: the yaw of 90 goes to the body and the pitch of 10 to
    // the camera pivot. The controller is off meanwhile, because the glide places the transform
    // directly.
    movement->GetToLocation(seat, QuaternionMath::Euler(10, 90, 0), [&] {
        ++arrived;
        // The position is taken inside the callback. Afterwards gravity acts again, and the seat
        // is 0.4 above the floor, so a later reading would already be lower.
        arrivedAt = Feet();
    });
    EXPECT_FALSE(movement->CanMove());
    EXPECT_FALSE(movement->CanRotate());
    EXPECT_FALSE(movement->CanJump());
    EXPECT_FALSE(Controller()->enabled());
    EXPECT_EQ(jumpButton->heard, std::vector<bool>{false});

    const float yawBefore = movement->Yaw();
    for (int i = 0; i < 10; ++i) {
        input.MoveStick({1, 0});
        input.Look({300, 0});
        world.Step(kFrame);
    }
    EXPECT_FLOAT_EQ(movement->Yaw(), yawBefore);
    EXPECT_EQ(arrived, 0);
    // The stick is centred before the glide ends; otherwise the player would walk away from the
    // seat as soon as movement came back.
    input.MoveStick({0, 0});
    world.Advance(0.3f, kFrame);

    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(VectorMath::Approximately(arrivedAt, seat));
    EXPECT_NEAR(BodyYaw(), 90, 0.01f);
    EXPECT_NEAR(PivotPitch(), 10, 0.01f);
    EXPECT_NEAR(movement->Yaw(), 90, 0.01f);  // re-read on arrival
    // Moving was switched off before the glide and is on now: arrival turns all three capabilities
    // on and does not restore earlier values.
    EXPECT_TRUE(movement->CanMove());
    EXPECT_TRUE(movement->CanRotate());
    EXPECT_TRUE(movement->CanJump());
    EXPECT_TRUE(Controller()->enabled());
    EXPECT_EQ(jumpButton->heard, (std::vector<bool>{false, true}));
}

TEST_F(PlayerMovementTest, ANewGlideKillsTheOldOneSoOnlyTheLastArrives) {
    JumpAvailability* jumpButton = ListenToJump();
    int firstArrived = 0, secondArrived = 0;
    movement->GetToLocation(Vector3(5, 0, 0), QuaternionMath::identity(), [&] { ++firstArrived; });
    world.StepFrames(5, kFrame);
    const Vector3 second(0, 0, 4);
    Vector3 arrivedAt;
    // Killing the first glide must not run its arrival steps, because those would switch the
    // controller and the controls back on while the second glide is still moving the body.
    movement->GetToLocation(second, QuaternionMath::Euler(0, 180, 0), [&] {
        ++secondArrived;
        arrivedAt = Feet();
    });
    EXPECT_FALSE(movement->CanJump());
    EXPECT_FALSE(Controller()->enabled());
    world.Advance(1.0f, kFrame);
    EXPECT_EQ(firstArrived, 0);
    EXPECT_EQ(secondArrived, 1);
    EXPECT_TRUE(VectorMath::Approximately(arrivedAt, second));
    EXPECT_TRUE(movement->CanMove() && movement->CanRotate() && movement->CanJump());
    EXPECT_TRUE(Controller()->enabled());
    // Off for the first glide, kept off through the hand-over, on at the last arrival.
    EXPECT_EQ(jumpButton->heard, (std::vector<bool>{false, false, true}));
}

TEST_F(PlayerMovementTest, DisablingMidGlideStopsItAndGivesTheCapabilitiesBack) {
    int arrived = 0;
    movement->GetToLocation(Vector3(5, 0, 0), QuaternionMath::identity(), [&] { ++arrived; });
    world.StepFrames(5, kFrame);
    movement->SetEnabled(false);
    const Vector3 stopped = Feet();
    // Strictly between start and goal, which proves that the glide was interrupted on its way.
    EXPECT_GT(stopped.x, 0.1f);
    EXPECT_LT(stopped.x, 4.9f);
    EXPECT_TRUE(movement->CanJump());  // jumping keeps its value over disable and enable
    EXPECT_FALSE(movement->CanMove());
    EXPECT_FALSE(Controller()->enabled());
    world.Advance(1.0f, kFrame);
    // A full second later neither the callback nor the position has changed, so the glide is gone
    // and not merely paused.
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(Feet(), stopped);

    // Enabling does what the missing arrival would have done: movement, rotation and the
    // controller come back on, and no glide resumes.
    movement->SetEnabled(true);
    EXPECT_TRUE(movement->CanMove() && movement->CanRotate() && movement->CanJump());
    EXPECT_TRUE(Controller()->enabled());
}

TEST_F(PlayerMovementTest, GlideToAPointTakesItsPositionAndRotation) {
    engine::GameObject* seat = engine::GameObject::Create("SeatPoint");
    seat->transform()->SetPositionAndRotation({-1, 0, 2}, QuaternionMath::Euler(0, -45, 0));
    Vector3 arrivedAt;
    movement->GetToLocation(seat->transform(), [&] { arrivedAt = Feet(); });
    world.Advance(0.5f, kFrame);
    EXPECT_TRUE(VectorMath::Approximately(arrivedAt, Vector3(-1, 0, 2)));
    // The point's yaw of -45 reads back as 315.
    EXPECT_NEAR(BodyYaw(), 315, 0.01f);
}

// ---- Turns ----

TEST_F(PlayerMovementTest, LookAtTurnsBodyAndViewAndClampsPitchToSixty) {
    int done = 0;
    // To the right and far above: the pitch would be close to -90.
    movement->LookAt(Vector3(1, 50, 0), [&] { ++done; });
    EXPECT_FALSE(movement->CanRotate());
    world.Advance(0.4f, kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(movement->CanRotate());
    EXPECT_NEAR(BodyYaw(), 90, 0.01f);
    EXPECT_NEAR(PivotPitch(), -PlayerMovement::kLookAtPitchLimit, 0.01f);
    EXPECT_NEAR(movement->Pitch(), 300, 0.01f);  // re-read from the pivot: -60 reads as 300

    // Level and behind: yaw turns the other way, pitch comes back toward the target.
    movement->LookAt(Vector3(0, Pivot()->position().y, -3), [&] { ++done; });
    world.Advance(0.4f, kFrame);
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(BodyYaw(), 180, 0.01f);
    EXPECT_NEAR(PivotPitch(), 0, 0.05f);
}

TEST_F(PlayerMovementTest, ANewTurnKillsTheOldOneAndATurnWaitsOutAGlide) {
    int first = 0, second = 0;
    // Both points are at eye height, so these turns are yaw alone: +x is 90 and -x is 270.
    movement->LookAt(Vector3(3, 1.6f, 0), [&] { ++first; });
    world.StepFrames(3, kFrame);
    movement->LookAt(Vector3(-3, 1.6f, 0), [&] { ++second; });
    world.Advance(0.5f, kFrame);
    // The killed turn never reports back. Anything waiting on its callback must allow for that
    // when another turn can start.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(BodyYaw(), 270, 0.01f);
    EXPECT_TRUE(movement->CanRotate());

    int arrived = 0, turned = 0;
    movement->GetToLocation(Vector3(1, 0, 1), QuaternionMath::identity(), [&] { ++arrived; });
    movement->LookAt(Vector3(-3, 1.6f, 0), [&] { ++turned; });  // refused: the glide owns the body
    world.Advance(0.5f, kFrame);
    EXPECT_EQ(arrived, 1);
    // A refused turn is dropped together with its callback, not queued: it has not run even after
    // the glide has ended.
    EXPECT_EQ(turned, 0);
    EXPECT_NEAR(BodyYaw(), 0, 0.01f);
}

TEST_F(PlayerMovementTest, RotateLookDirectionBesideAGlideWinsTheBodysTurn) {
    int arrived = 0;
    Vector3 arrivedAt;
    movement->GetToLocation(Vector3(1, 0, 1), QuaternionMath::Euler(0, 90, 0), [&] {
        ++arrived;
        arrivedAt = Feet();
    });
    // Unlike LookAt, this call is accepted during a glide. It takes over the body's yaw, so the
    // result is 270 for -x and not the glide's 90, while the glide keeps the position and its
    // arrival callback.
    movement->RotateLookDirection(Vector3(-1, 0, 0));
    world.Advance(0.5f, kFrame);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(VectorMath::Approximately(arrivedAt, Vector3(1, 0, 1)));
    EXPECT_NEAR(BodyYaw(), 270, 0.01f);
    EXPECT_NEAR(movement->Yaw(), 270, 0.01f);
}

// ---- Camera viewpoints ----

TEST_F(PlayerMovementTest, CameraViewpointsMoveThePivotAndWalkingBringsItBack) {
    engine::Transform* seat = movement->camLocationMap.at(VCamLocation::Seat).get();
    movement->ChangeCamLocation(VCamLocation::Seat);
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Seat);
    world.Advance(0.4f, kFrame);
    // World positions are compared because the viewpoint and the pivot need not share a parent.
    EXPECT_TRUE(VectorMath::Approximately(Pivot()->position(), seat->position()));

    // The viewpoint in use again: nothing, even with the pivot moved away by other means.
    Pivot()->SetLocalPosition({0, 2, 0});
    movement->ChangeCamLocation(VCamLocation::Seat);
    world.Advance(0.4f, kFrame);
    EXPECT_EQ(Pivot()->localPosition(), Vector3(0, 2, 0));

    // With the reset switched off, walking leaves the viewpoint alone; the stick stays held, so
    // switching it on again takes effect in the very next frame.
    movement->ToggleResetCamWhenMove(false);
    input.MoveStick({0, 1});
    world.StepFrames(3, kFrame);
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Seat);
    movement->ToggleResetCamWhenMove(true);
    world.StepFrames(1, kFrame);
    // The current viewpoint changes as soon as the move starts. The pivot itself needs the
    // following 0.4 s to get back to its height of 1.6.
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
    input.MoveStick({0, 0});
    world.Advance(0.4f, kFrame);
    EXPECT_NEAR(Pivot()->localPosition().y, 1.6f, 1e-4f);
}

TEST_F(PlayerMovementTest, AViewpointWithRotationTurnsThePivotToo) {
    engine::Transform* dog = movement->camLocationMap.at(VCamLocation::PettingDog).get();
    // The last argument asks for the viewpoint's rotation too; by default only the position is
    // taken over.
    movement->ChangeCamLocation(VCamLocation::PettingDog, 0.2f, true);
    world.Advance(0.3f, kFrame);
    EXPECT_TRUE(QuaternionMath::Approximately(Pivot()->rotation(), dog->rotation()));
    // The stored pitch is read again from the turned pivot, so the next look continues from 35
    // degrees and does not jump back.
    EXPECT_NEAR(movement->Pitch(), 35, 0.01f);
}

}  // namespace
}  // namespace game
