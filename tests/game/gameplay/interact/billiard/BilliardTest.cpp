// The shipped billiard table with the interaction fixture's player: a rack at rest, pushes, the
// aiming line, pockets, balls knocked off the table, the rack set up again and the click's
// cooldown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/LineRenderer.h"
#include "game/gameplay/interact/interact_items/billiard/BilliardBall.h"
#include "game/gameplay/interact/interact_items/billiard/BilliardController.h"
#include "game/gameplay/interact/interact_items/billiard/BilliardHole.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the shipped billiard table under real physics, with seven balls that each rest on a parent
// marking their spot in the rack. The tests move balls through their rigidbodies or push them
// through the player's interaction, advance the world, then read the ball's state and the sounds
// played. Coloured balls stay fallen until the last of them is down, while the cue ball returns by
// itself. Set-up has to let the balls finish growing first, since a ball is kinematic during that
// time.
class BilliardTest : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
        auto tpl = world.content().LoadTemplate("templates/billiard/BilliardTable.json");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a table that
        // did not load.
        ASSERT_TRUE(tpl.ok()) << tpl.ErrorText();
        table =
            engine::Instantiate(tpl.value, {0, 0, 2}, engine::QuaternionMath::identity(), nullptr);
        controller = table->GetComponent<BilliardController>();
        ASSERT_NE(controller, nullptr);
        // One cue ball and six coloured ones; the tests index into the list relying on this.
        ASSERT_EQ(controller->balls.size(), 7u);
        Frame();
        world.Advance(0.4f);  // every ball grown onto the cloth
    }
    BilliardBall* Cue() const { return controller->balls[0].get(); }
    std::vector<BilliardBall*> Coloured() const {
        std::vector<BilliardBall*> coloured;
        // Chosen by flag and not by index, keeping the controller's order, so the last entry is
        // the same ball in every test.
        for (const auto& ball : controller->balls)
            if (!ball->IsCueBall) coloured.push_back(ball.get());
        return coloured;
    }
    // Off the edge of the table and onto the floor, touching nothing on the way.
    static void DropOffTable(BilliardBall* ball) {
        // Measured from the ball's spot, so it works for any ball: one unit along z from there,
        // then drifting further the same way at 0.5.
        ball->rb->SetPosition(ball->transform()->parent()->position() + Vector3(0, 0, 1));
        ball->rb->SetVelocity({0, 0, 0.5f});
    }
    // On its spot, give or take the settling of a ball on the cloth.
    static bool AtRack(BilliardBall* ball) {
        // The ball's parent is its spot, so a local position of zero means home, wherever the
        // table stands.
        return glm::length(ball->transform()->localPosition()) < 0.02f;
    }

    GameObject* table = nullptr;
    BilliardController* controller = nullptr;
};

TEST_F(BilliardTest, TheTableWiresItsBallsPocketsAndCue) {
    EXPECT_TRUE(Cue()->IsCueBall);
    EXPECT_EQ(Coloured().size(), 6u);
    for (const auto& ball : controller->balls) {
        SCOPED_TRACE(ball->gameObject()->name());
        EXPECT_EQ(ball->gameObject()->tag(), "BilliardBall");
        EXPECT_EQ(ball->gameObject()->layer(), interact_testing::kInteractableLayer);
        EXPECT_NE(ball->rb.get(), nullptr);
        EXPECT_NE(ball->highlight.get(), nullptr);
        ASSERT_NE(ball->aimingLine.get(), nullptr);
        EXPECT_FALSE(ball->aimingLine->enabled());
        EXPECT_NE(ball->Sfx.get(), nullptr);
        EXPECT_TRUE(AtRack(ball.get()));
        EXPECT_FALSE(ball->IsFallen);
        EXPECT_FALSE(ball->rb->isKinematic());
        // Compared exactly: growing has to end on full size, not merely near it.
        EXPECT_EQ(ball->transform()->localScale(), Vector3(1, 1, 1));
    }
    const auto holes = table->GetComponentsInChildren<BilliardHole>();
    EXPECT_EQ(holes.size(), 6u);
    for (BilliardHole* hole : holes) {
        EXPECT_EQ(hole->gameObject()->tag(), "BilliardHole");
        EXPECT_NE(hole->sfx.get(), nullptr);
        EXPECT_NE(hole->scoreFx.get(), nullptr);
        EXPECT_NE(hole->scoreSound.get(), nullptr);
        EXPECT_NE(hole->failSound.get(), nullptr);
    }
    EXPECT_NE(table->transform()->Find("Cue"), nullptr);
}

// The limit here is 0.001 against the 0.02 of AtRack, so a slow creep or jitter over three seconds
// fails even though the ball would still count as racked.
TEST_F(BilliardTest, TheRackedBallsKeepStillOnTheCloth) {
    world.Advance(3.0f);
    for (const auto& ball : controller->balls) {
        SCOPED_TRACE(ball->gameObject()->name());
        EXPECT_LT(glm::length(ball->transform()->localPosition()), 1e-3f);
        EXPECT_LT(glm::length(ball->rb->velocity()), 1e-3f);
        EXPECT_FALSE(ball->IsFallen);
    }
}

TEST_F(BilliardTest, APushSendsTheBallLevelAwayFromThePlayerAndTheLineShowsWhere) {
    BilliardBall* cue = Cue();
    Look(cue->transform()->position());
    Frame();
    ASSERT_EQ(data->FocusingItem(), cue);
    EXPECT_TRUE(cue->IsAiming());
    EXPECT_TRUE(cue->aimingLine->enabled());
    ASSERT_EQ(cue->aimingLine->positionCount(), 2);
    const Vector3 from = cue->aimingLine->GetPosition(0);
    const Vector3 to = cue->aimingLine->GetPosition(1);
    EXPECT_NEAR(glm::distance(from, cue->transform()->position()), 0, 1e-3f);
    // The height difference is dropped because the push is level; otherwise the direction from the
    // player's origin to the ball would tilt.
    Vector3 away = cue->transform()->position() - playerGo->transform()->position();
    away.y = 0;
    away = glm::normalize(away);
    // A dot product of unit vectors above 0.99 allows about 8 degrees between them.
    EXPECT_GT(glm::dot(glm::normalize(to - from), away), 0.99f);

    int pushes = 0;
    controller->onBallPushed.AddListener(this, [&pushes] { ++pushes; });
    // The interaction goes to the focused item, so the look and the frame above have to come
    // first.
    interact->TryInteract();
    EXPECT_EQ(pushes, 1);
    const Vector3 v = cue->rb->velocity();
    EXPECT_NEAR(v.y, 0, 0.05f);
    // Force acts as an impulse on a ball at rest, so the speed is Force divided by mass: an
    // impulse of 2 on a mass of 0.5 would give 4. It is read before the world steps again, so
    // friction has not slowed the ball yet.
    EXPECT_NEAR(glm::length(v), BilliardBall::Force / cue->rb->mass(), 0.05f);
    EXPECT_GT(glm::dot(glm::normalize(v), away), 0.99f);

    Look({5, 1.6f, 0});
    Frame();
    EXPECT_FALSE(cue->IsAiming());
    EXPECT_FALSE(cue->aimingLine->enabled());
}

TEST_F(BilliardTest, ABallKnockedOffTheTableIsHandledWithoutTouchingAnything) {
    // The cue ball: back on its spot the step it leaves the table, still, and frozen while it
    // grows.
    BilliardBall* cue = Cue();
    DropOffTable(cue);
    bool reset = false;
    // Polled frame by frame because the state is brief: the ball is home and kinematic together
    // only while it grows, and a fixed wait could miss it. Neither the racked ball before the drop
    // nor the falling one meets both conditions.
    for (int frame = 0; frame < 120 && !reset; ++frame) {
        Frame();
        reset = AtRack(cue) && cue->rb->isKinematic();
    }
    ASSERT_TRUE(reset) << "never reset";
    EXPECT_FALSE(cue->IsFallen);
    EXPECT_EQ(glm::length(cue->rb->velocity()), 0);
    EXPECT_EQ(glm::length(cue->rb->angularVelocity()), 0);
    // Once grown, the ball is handed back to physics and has to stay on its spot.
    world.Advance(0.4f);
    EXPECT_FALSE(cue->rb->isKinematic());
    EXPECT_TRUE(AtRack(cue));

    // A coloured ball stays fallen, silent, until the whole rack is set up again.
    backend().ClearPlays();
    // Only one of the six coloured balls goes down, so the rack is not set up again and the ball
    // is still fallen a second later.
    BilliardBall* red = Coloured()[0];
    DropOffTable(red);
    world.Advance(1.0f);
    EXPECT_TRUE(red->IsFallen);
    EXPECT_EQ(Plays("PocketScore"), 0);
    EXPECT_EQ(Plays("PocketFail"), 0);
}

TEST_F(BilliardTest, PocketsScoreColouredBallsFailTheCueBallAndOnlyTheLastColourRacks) {
    std::vector<BilliardHole*> holes = table->GetComponentsInChildren<BilliardHole>();
    auto pocket = [&](BilliardBall* ball) {
        // Starts the ball just above the first pocket, sinking slowly, so it enters without
        // depending on a shot. The 0.4 seconds also let a returning cue ball finish growing.
        ball->rb->SetPosition(holes[0]->transform()->position() + Vector3(0, 0.05f, 0));
        ball->rb->SetVelocity({0, -0.2f, 0});
        world.Advance(0.4f);
    };
    BilliardBall* cue = Cue();
    pocket(cue);
    EXPECT_EQ(Plays("PocketFail"), 1);
    EXPECT_TRUE(cue->gameObject()->activeSelf()) << "the cue ball comes straight back";
    EXPECT_FALSE(cue->IsFallen);

    const std::vector<BilliardBall*> coloured = Coloured();
    for (std::size_t i = 0; i < coloured.size(); ++i) {
        pocket(coloured[i]);
        EXPECT_TRUE(coloured[i]->IsFallen);
        EXPECT_FALSE(coloured[i]->gameObject()->activeSelf());
        // Plays add up over the loop: the first ball makes 1, the sixth makes 6. The cue ball's
        // fail sound is counted apart.
        EXPECT_EQ(Plays("PocketScore"), int(i) + 1);
    }
    // One real second after the last one, everything is back.
    world.Advance(0.5f);
    // The helper ran 0.4 seconds after placing the last ball, so at most 0.9 have passed and the
    // one-second wait is still on.
    EXPECT_TRUE(coloured.back()->IsFallen);
    // Brings the total to 1.85 seconds: the wait plus time for the balls to grow back.
    world.Advance(0.6f + 0.35f);
    for (BilliardBall* ball : coloured) {
        SCOPED_TRACE(ball->gameObject()->name());
        EXPECT_FALSE(ball->IsFallen);
        EXPECT_TRUE(ball->gameObject()->activeSelf());
        EXPECT_TRUE(AtRack(ball));
        EXPECT_EQ(ball->transform()->localScale(), Vector3(1, 1, 1));
    }
}

TEST_F(BilliardTest, TheCueBallFallingNeverRacksTheTable) {
    const std::vector<BilliardBall*> coloured = Coloured();
    // Drops five of the six coloured balls and leaves the last on the table. The cue ball's fall
    // is then the sixth, so a rule that merely counted fallen balls would rack the table here.
    for (std::size_t i = 0; i + 1 < coloured.size(); ++i)
        DropOffTable(coloured[i]);
    world.Advance(1.0f);
    DropOffTable(Cue());
    // Longer than the one-second wait before a rack, so a wrongly started one would show.
    world.Advance(2.0f);
    for (std::size_t i = 0; i + 1 < coloured.size(); ++i)
        EXPECT_TRUE(coloured[i]->IsFallen) << "the cue ball's fall racked the table";
}

TEST_F(BilliardTest, TwoKnocksWithinTheCooldownClickOnce) {
    backend().ClearPlays();
    // Two different balls at the same moment give one click, so the cooldown is shared by the
    // table and not kept per ball.
    controller->TryPlayHitSound(Cue());
    controller->TryPlayHitSound(Coloured()[0]);
    EXPECT_EQ(Plays("BallClick"), 1);
    // Just past the cooldown, with 0.02 seconds to spare, the next knock is heard again.
    world.Advance(controller->hitSoundCooldown + 0.02f);
    controller->TryPlayHitSound(Coloured()[1]);
    EXPECT_EQ(Plays("BallClick"), 2);
}

}  // namespace
}  // namespace game
