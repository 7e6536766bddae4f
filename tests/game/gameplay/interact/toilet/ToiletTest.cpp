// The toilet built in code on the seats' walking player: the lid that opens and closes the bowl,
// a visit from the walk to the flush, a visit cut short, and a second use while one is under way.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/QuaternionMath.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/interact/interact_items/toilet/ToiletMain.h"
#include "game/gameplay/interact/interact_items/toilet/ToiletSeatLit.h"
#include "game/gameplay/misc/Sfx3D.h"
#include "tests/game/gameplay/interact/SeatTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::QuaternionMath;
using engine::Vector3;
using seat_testing::kGlide;
using seat_testing::SeatFixture;

// Both the toilet's position and the point the tests look at.
constexpr Vector3 kBowl{0, 0.4f, 2};
// At floor height and 0.8 in front of the bowl, on her side of it; the tests compare her feet with
// its z.
constexpr Vector3 kSeat{0, 0, 1.2f};
// Euler angles in degrees. Open is 5 degrees past upright, so a full turn of the lid covers 95
// degrees.
const Vector3 kOpen{-95, 0, 0};
const Vector3 kClosed{0, 0, 0};

class ToiletTest : public SeatFixture {
protected:
    void SetUp() override {
        SeatFixture::SetUp();
        toilet = MakeToilet();
        lid = toilet->seatLit.get();
        Frame();  // the lid's start
    }

    // The bowl ahead of her with its lid hinged at the back and a flush on its own source.
    ToiletMain* MakeToilet() {
        GameObject* go = GameObject::Create("Toilet");
        // Kept inactive until the references below are set, so that its components do not start
        // with fields still null.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition(kBowl);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.3f, 0.5f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        // The source must stay quiet by itself, since the tests count how often the flush plays.
        go->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        auto* main = go->AddComponent<ToiletMain>();
        main->highlight = outline;
        main->sfx = go->AddComponent<Sfx3D>();
        main->processPoint = SeatPoint("ToiletSeat", kSeat);
        // The tests ask for this step again by name and rely on getting the same one back.
        main->getInToilet = Step("getInToilet");
        main->peeStep = Step("pee");

        GameObject* pivot = GameObject::Create("LidPivot", go);
        // The lid has its own collider on the interactable layer, so it can be focused apart from
        // the bowl.
        pivot->SetLayer(interact_testing::kInteractableLayer);
        // Local to the bowl at (0, 0.4, 2), this puts the hinge at (0, 0.55, 2.25), on the upper
        // back edge of a 0.3 high and 0.5 deep box centred there.
        pivot->transform()->SetLocalPosition({0, 0.15f, 0.25f});
        pivot->AddComponent<engine::BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
        auto* lidOutline = pivot->AddComponent<engine::Outline>();
        lidOutline->SetEnabled(false);
        auto* seatLit = pivot->AddComponent<ToiletSeatLit>();
        seatLit->highlight = lidOutline;
        seatLit->openAngle = kOpen;
        seatLit->closeAngle = kClosed;
        main->seatLit = seatLit;
        go->SetActive(true);
        return main;
    }

    // Degrees between the lid's local rotation and `euler`.
    float LidOff(const Vector3& euler) const {
        // Compares rotations and not Euler numbers, because one rotation can be written in several
        // ways: -95 and 265 degrees about x are the same.
        return QuaternionMath::Angle(lid->transform()->localRotation(),
                                     QuaternionMath::Euler(euler));
    }

    // She uses the bowl and glides onto the seat.
    void SitDown() {
        // The toilet is in use from the call on, but she is seated only once the glide is over.
        toilet->Interact(data);
        ASSERT_TRUE(toilet->InUse());
        world.Advance(kGlide);
        ASSERT_TRUE(toilet->IsSeated());
    }

    int Flushes() { return Plays("ToiletFlush"); }

    ToiletMain* toilet = nullptr;
    ToiletSeatLit* lid = nullptr;
};

TEST_F(ToiletTest, TheLidStartsUpAndEachUseTurnsItTheOtherWay) {
    EXPECT_TRUE(lid->IsActive());
    EXPECT_LT(LidOff(kOpen), 0.5f);  // at once, without a tween
    EXPECT_FALSE(lid->IsTurning());
    EXPECT_TRUE(lid->CanInteract(data));

    lid->Interact(data);
    // The state changes at once, while the rotation follows over kRotateTime.
    EXPECT_FALSE(lid->IsActive());
    world.Advance(ToiletSeatLit::kRotateTime / 2);
    // Halfway through the turn the lid must be clear of both ends, which shows that it moves
    // gradually and does not jump.
    EXPECT_GT(LidOff(kClosed), 5);
    EXPECT_GT(LidOff(kOpen), 5);
    // Lifted again halfway down: the lowering stops and the lid turns back up.
    lid->Toggle();
    EXPECT_TRUE(lid->IsActive());
    world.Advance(ToiletSeatLit::kRotateTime + 0.05f);
    EXPECT_LT(LidOff(kOpen), 0.5f);

    lid->Interact(data);
    world.Advance(ToiletSeatLit::kRotateTime + 0.05f);
    EXPECT_FALSE(lid->IsActive());
    EXPECT_LT(LidOff(kClosed), 0.5f);
    // With true the lid is in place at once: no time passes before the checks that follow.
    lid->LiftUp(true);
    EXPECT_TRUE(lid->IsActive());
    EXPECT_LT(LidOff(kOpen), 0.5f);
    EXPECT_FALSE(lid->IsTurning());
}

TEST_F(ToiletTest, AVisitSeatsHerMarksTheStepsAndHerFirstMoveFlushesOnce) {
    Look(kBowl);
    Frame();
    ASSERT_EQ(data->FocusingItem(), toilet);
    EXPECT_TRUE(toilet->highlight->enabled());
    Press(seat_testing::kInteract);
    EXPECT_TRUE(toilet->InUse());
    EXPECT_FALSE(toilet->IsSeated());
    EXPECT_FALSE(Step("getInToilet")->IsDone());

    world.Advance(kGlide);
    ASSERT_TRUE(toilet->IsSeated());
    EXPECT_TRUE(Step("getInToilet")->IsDone());
    EXPECT_NEAR(Feet().z, kSeat.z, 0.05f);
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Seat);

    // The two waits add up to kPeeTime + 0.1, so the step is checked on both sides of its moment.
    // The wait starts when she sits down, slightly before kGlide has run out, and the 0.2 leaves
    // room for that.
    world.Advance(ToiletMain::kPeeTime - 0.2f);
    EXPECT_FALSE(Step("pee")->IsDone());
    world.Advance(0.3f);
    EXPECT_TRUE(Step("pee")->IsDone());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
    EXPECT_EQ(Flushes(), 0);
    EXPECT_TRUE(toilet->IsSeated());  // until she moves

    Walk();
    EXPECT_EQ(Flushes(), 1);
    // Getting up takes back the step for sitting down, while the finished pee step stays done.
    EXPECT_FALSE(Step("getInToilet")->IsDone());
    EXPECT_TRUE(Step("pee")->IsDone());
    EXPECT_FALSE(toilet->InUse());
    // A second walk shows that the flush belongs to the end of a visit and not to walking as such.
    Walk();
    EXPECT_EQ(Flushes(), 1);
}

TEST_F(ToiletTest, MovingBeforeTheWaitIsOverFlushesAndLeavesThePeeStepUndone) {
    SitDown();
    world.Advance(ToiletMain::kPeeTime / 2);
    Walk();
    EXPECT_EQ(Flushes(), 1);
    EXPECT_FALSE(Step("getInToilet")->IsDone());
    EXPECT_FALSE(toilet->InUse());
    // Runs a full wait after she has left, so a timer still going from the broken-off visit would
    // show up as a done step.
    world.Advance(ToiletMain::kPeeTime);
    EXPECT_FALSE(Step("pee")->IsDone());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
}

TEST_F(ToiletTest, WithTheLidDownTheBowlCanNeitherBeFocusedNorUsed) {
    lid->PlaceDown();
    world.Advance(ToiletSeatLit::kRotateTime + 0.05f);
    Look(kBowl);
    Frame();
    EXPECT_NE(data->FocusingItem(), toilet);
    EXPECT_FALSE(toilet->highlight->enabled());
    EXPECT_FALSE(toilet->CanInteract(data));

    const Vector3 before = Feet();
    toilet->Interact(data);  // as an authored binding would
    EXPECT_FALSE(toilet->InUse());
    // Long enough for a whole visit. Had the refused use started one, her feet would have moved
    // and the steps would be done.
    world.Advance(kGlide + ToiletMain::kPeeTime);
    EXPECT_NEAR(Feet().z, before.z, 0.01f);
    EXPECT_FALSE(Step("getInToilet")->IsDone());
    EXPECT_FALSE(Step("pee")->IsDone());

    // The bowl can be focused after a single frame, with the lid still turning, because it depends
    // on the lid's state and not on its angle.
    lid->LiftUp(false);
    Frame();
    EXPECT_EQ(data->FocusingItem(), toilet);
}

TEST_F(ToiletTest, LoweringTheLidWhileSheSitsDoesNotInterrupt) {
    SitDown();
    // The lid starts up, so this toggle lowers it. A lowered lid blocks the start of a visit but
    // not one under way.
    lid->Toggle();
    world.Advance(ToiletMain::kPeeTime + 0.05f);
    EXPECT_TRUE(Step("pee")->IsDone());
    EXPECT_TRUE(toilet->IsSeated());
    Walk();
    EXPECT_EQ(Flushes(), 1);
    EXPECT_FALSE(toilet->CanInteract(data));  // the lid is still down
}

TEST_F(ToiletTest, ASecondUseOnTheWayOrSeatedIsRefusedAndRestartsNothing) {
    toilet->Interact(data);
    world.Advance(0.2f);
    EXPECT_FALSE(toilet->CanInteract(data));
    toilet->Interact(data);  // on the way: the glide goes on as it was
    // Brings the total to exactly kGlide. A glide started afresh at 0.2 would still have 0.2 to
    // go, and she would not be seated yet.
    world.Advance(kGlide - 0.2f);
    ASSERT_TRUE(toilet->IsSeated());

    Look(kBowl);
    Frame();
    EXPECT_NE(data->FocusingItem(), toilet);
    world.Advance(ToiletMain::kPeeTime - 0.5f);
    toilet->Interact(data);  // seated: the wait is not started again
    EXPECT_EQ(Flushes(), 0);
    // The wait has now run for kPeeTime + 0.1 in total. Had the second use restarted it, only 0.6
    // would have passed since.
    world.Advance(0.6f);
    EXPECT_TRUE(Step("pee")->IsDone());
    EXPECT_TRUE(Step("getInToilet")->IsDone());

    Walk();
    EXPECT_EQ(Flushes(), 1);
    EXPECT_TRUE(toilet->CanInteract(data));
    SitDown();  // a new visit after she got up
    EXPECT_TRUE(Step("getInToilet")->IsDone());
}

TEST_F(ToiletTest, AWalkCutShortByAnotherGlideLeavesTheToiletFree) {
    toilet->Interact(data);
    world.Advance(0.1f);
    // The new glide replaces the one to the seat after 0.1, so she does not arrive and the toilet
    // has to free itself.
    movement->GetToLocation(Vector3{1, 0, 0}, QuaternionMath::identity());
    world.Advance(kGlide);
    EXPECT_FALSE(toilet->InUse());
    EXPECT_FALSE(toilet->IsSeated());
    EXPECT_FALSE(Step("getInToilet")->IsDone());
    EXPECT_TRUE(toilet->CanInteract(data));
    // A full visit afterwards shows that nothing of the broken-off one is left in the way.
    SitDown();
}

}  // namespace
}  // namespace game
