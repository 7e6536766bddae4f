// The shipped hoop and goal with the shipped player: she picks up the basketball, steps in front
// of the hoop, looks at the backboard and throws it through the hoop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/interact_items/garden/Basketball.h"
#include "game/gameplay/interact/interact_items/garden/BasketballHitPoint.h"
#include "game/gameplay/interact/interact_items/garden/BasketballPillar.h"
#include "game/gameplay/interact/interact_items/garden/Football.h"
#include "game/gameplay/interact/interact_items/garden/FootballGoal.h"
#include "game/gameplay/interact/interact_items/garden/FootballGoalResetTrigger.h"
#include "game/gameplay/interact/interact_items/garden/FootballGoalScoreTrigger.h"
#include "game/gameplay/misc/ParticleEventHandler.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Runs on the shipped player template instead of the fixture's own MakePlayer, so the wiring
// inside the template is under test too. SetUp fills the inherited player fields, and the tests
// must not call MakePlayer as well.
class BallGamesTemplatesTest : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        GameObject* go = Place("templates/player/Player.json", {0, 0, 0});
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // player.
        ASSERT_NE(go, nullptr);
        playerGo = go;
        player = go->GetComponent<Player>();
        interact = player->Interact();
        pivot = go->transform()->Find("VCams/CameraPivot");
        Frame(10);
    }
    // Moves her transform directly, with no walking, then runs five frames so the rest of the
    // scene catches up with the jump. Aim with Look after this call, not before it.
    void StandAt(Vector3 at) {
        playerGo->transform()->SetPosition(at);
        Frame(5);
    }
};

TEST_F(BallGamesTemplatesTest, TheHoopAndTheGoalWireTheirParts) {
    GameObject* hoop = Place("templates/garden/BasketballHoop.json", {0, 0, -3});
    auto* pillar = hoop->GetComponentInChildren<BasketballPillar>();
    ASSERT_NE(pillar, nullptr);
    EXPECT_EQ(pillar->gameObject()->name(), "Backboard");
    EXPECT_NE(pillar->highlightEffect.get(), nullptr);
    EXPECT_EQ(pillar->gameObject()->layer(), interact_testing::kInteractableLayer);
    auto* hit = hoop->GetComponentInChildren<BasketballHitPoint>();
    ASSERT_NE(hit, nullptr);
    // As a trigger the hit point reports the ball without deflecting it, so the throw can pass on
    // through the hoop.
    EXPECT_TRUE(hit->GetComponent<engine::Collider>()->isTrigger());
    EXPECT_NE(hit->goalSound.get(), nullptr);
    EXPECT_NE(hit->effect.get(), nullptr);
    auto* ball = hoop->GetComponentInChildren<Basketball>();
    ASSERT_NE(ball, nullptr);
    EXPECT_NE(ball->PhysicAgent(), nullptr);
    EXPECT_NE(ball->bounceSound.get(), nullptr);

    GameObject* goalGo = Place("templates/garden/FootballGoal.json", {5, 0, -3});
    auto* goal = goalGo->GetComponent<FootballGoal>();
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->scoreStep.get(), nullptr) << "the lead wires the quest";
    auto* score = goalGo->GetComponentInChildren<FootballGoalScoreTrigger>();
    auto* reset = goalGo->GetComponentInChildren<FootballGoalResetTrigger>();
    ASSERT_NE(score, nullptr);
    ASSERT_NE(reset, nullptr);
    // Both triggers must point at this same goal: one records a scored ball and the other clears
    // that record.
    EXPECT_EQ(score->goal.get(), goal);
    EXPECT_EQ(reset->goal.get(), goal);
    auto* football = goalGo->GetComponentInChildren<Football>();
    ASSERT_NE(football, nullptr);
    EXPECT_EQ(FootballOf(*football->GetComponent<engine::Collider>()), football);
}

TEST_F(BallGamesTemplatesTest, SheThrowsTheBasketballThroughTheHoop) {
    // The hoop faces +z; its backboard's centre is 2.2 m up, 0.18 m in front of the pole.
    GameObject* hoop = Place("templates/garden/BasketballHoop.json", {0, 0, -3});
    auto* ball = hoop->GetComponentInChildren<Basketball>();
    auto* pillar = hoop->GetComponentInChildren<BasketballPillar>();
    auto* hit = hoop->GetComponentInChildren<BasketballHitPoint>();
    // The goal effect's end marks the shipped ball games' basket step.
    auto* scored = hit->effect->GetComponent<ParticleEventHandler>();
    ASSERT_NE(scored, nullptr);
    // Read before the test adds its own listener, so this covers just what the template wires up.
    ASSERT_EQ(scored->onStop.calls().size(), 1u);
    EXPECT_EQ(scored->onStop.calls()[0].call, "Done");
    int baskets = 0;
    scored->onStop.AddListener(this, [&baskets] { ++baskets; });
    Frame(10);

    // One metre on the +z side of the ball, the open side of the hoop, so the pole is not between
    // her and the ball.
    StandAt(ball->transform()->position() + Vector3(0, 0, 1));
    Look(ball->transform()->position());
    Frame();
    ASSERT_EQ(data->FocusingItem(), ball);
    interact->TryInteract();
    // Picking up takes time, so the ball counts as in hand only after a second of simulated time.
    world.Advance(1);
    ASSERT_TRUE(ball->IsInHand());

    // Where a walk up to the backboard ends: within 1.3 m of its centre, in front or up to 30
    // degrees off; her view turns up from level until the board is focused, as the player's
    // look does.
    const Vector3 board = pillar->transform()->position();
    int thrown = 0;
    // The straight throw comes first because it uses the ball she picked up by looking at it.
    for (const float off : {0.0f, -27.0f, 27.0f}) {
        SCOPED_TRACE(off);
        // Plays are counted from here, so the check for exactly one HoopGoal covers this throw
        // alone.
        backend().ClearPlays();
        // After a throw the ball lies wherever it came to rest, so for the later angles it is put
        // straight back into her hand.
        if (off != 0) {
            ball->Interact(data);
            interact->ForceHoldItem(ball, true);
            ASSERT_TRUE(ball->IsInHand());
        }
        const float yaw = glm::radians(off);
        // A spot on a circle of 1.04 m around the board. At -27 degrees that is x - 0.47 and z +
        // 0.93, still facing the board.
        StandAt({board.x + 1.04f * std::sin(yaw), 0, board.z + 1.04f * std::cos(yaw)});
        // Aiming at the board's x and z but at the pivot's own height gives a level view, from
        // which the loop below tilts upward.
        Look({board.x, pivot->position().y, board.z});
        Frame();
        // Tilts one degree a frame and stops at the first angle that focuses the board. The limit
        // of 60 turns a board that can't be focused into a failed assertion instead of an endless
        // loop.
        for (int step = 0; step < 60 && data->FocusingItem() != pillar; ++step) {
            pivot->Rotate(Vector3(-1, 0, 0));
            Frame();
        }
        ASSERT_EQ(data->FocusingItem(), pillar);
        interact->TryInteract();
        EXPECT_FALSE(ball->IsInHand());
        // Waits for the sound rather than a fixed time, since the flight differs with the angle;
        // 120 frames is the limit.
        for (int frame = 0; frame < 120 && Plays("HoopGoal") == 0; ++frame)
            Frame();
        EXPECT_EQ(Plays("HoopGoal"), 1) << "the ball dropped through the hoop";
        EXPECT_TRUE(hit->effect->isPlaying());
        world.Advance(2);
        // Two seconds let the effect finish and fire onStop. The expected total rises by one per
        // throw, 1, 2 and 3, so an effect that ended twice would fail here.
        EXPECT_EQ(baskets, ++thrown) << "the goal effect ended once per basket";
    }
}

}  // namespace
}  // namespace game
