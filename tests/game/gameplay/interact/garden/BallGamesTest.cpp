// The garden ball games with the interaction fixture's player: kicks and their directions, the
// foot's speed threshold, a goal that scores a ball once until it has left, and a basketball
// that is silent until its first throw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/interact_items/garden/Basketball.h"
#include "game/gameplay/interact/interact_items/garden/BasketballPillar.h"
#include "game/gameplay/interact/interact_items/garden/Football.h"
#include "game/gameplay/interact/interact_items/garden/FootballGoal.h"
#include "game/gameplay/interact/interact_items/garden/GetKickedHandler.h"
#include "game/gameplay/interact/interact_items/garden/KickTrigger.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Supplies balls wired to a test quest step and a kick counter. It makes no player, so tests that
// need one call MakePlayer themselves.
class BallGamesTest : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        // The steps live in an in-memory content file, which has to be added before the loads
        // below; the part after # picks the asset by its id.
        world.content().AddFile("config/quests/Balls.json", R"({"assets": [
            {"id": "kick", "type": "QuestStepConfig"}, {"id": "score", "type": "QuestStepConfig"}]})");
        kickStep = Load<QuestStepConfig>("config/quests/Balls.json#kick");
        scoreStep = Load<QuestStepConfig>("config/quests/Balls.json#score");
    }
    // Returns null if the template can't be placed or has no Football. All balls made here share
    // one kickStep and one kicks counter, so a test that kicks several times resets them in
    // between.
    Football* MakeBall(Vector3 at) {
        GameObject* go = Place("templates/garden/Football.json", at);
        auto* ball = go ? go->GetComponent<Football>() : nullptr;
        if (ball) {
            ball->kickStep = kickStep;
            ball->onGetKicked.AddListener(this, [this] { ++kicks; });
        }
        return ball;
    }
    // Drops the height so that directions can be compared on the ground plane.
    static Vector3 Level(Vector3 v) { return {v.x, 0, v.z}; }

    QuestStepConfig* kickStep = nullptr;
    QuestStepConfig* scoreStep = nullptr;
    int kicks = 0;
};

TEST_F(BallGamesTest, AKickIsALevelImpulseAwayFromTheSourceOrTowardTheTarget) {
    struct Case {
        std::string name;
        Vector3 point;
        bool toward;
        Vector3 direction;
    };
    // The direction is the level part of the offset between ball and point. For the first case,
    // ball (0, 0.11, 3) minus point (0, -1, -2) is (0, 1.11, 5), which levels to (0, 0, 1). In the
    // last two cases nothing is left after levelling, so the expected velocity is zero rather than
    // the result of normalizing a zero vector.
    const std::vector<Case> cases = {
        {"from behind, lower", {0, -1, -2}, false, {0, 0, 1}},
        {"from the side, higher", {3, 2, 3}, false, {-1, 0, 0}},
        {"toward a raised point", {0, 5, 4}, true, {0, 0, 1}},
        {"toward the ball itself", {0, 0.11f, 3}, true, {0, 0, 0}},
        {"from right under it", {0, -3, 3}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Football* ball = MakeBall({0, 0.11f, 3});
        ASSERT_NE(ball, nullptr);
        kicks = 0;
        // The step is a shared asset and would otherwise still be done from the case before.
        kickStep->SetIsDone(false);
        if (c.toward)
            ball->GetKickedTo(c.point, 2);
        else
            ball->GetKickedFrom(c.point, 2);
        // Read with no frame in between, so gravity and contacts have not yet changed it: an
        // impulse of 2 on a ball at rest gives a speed of 2 / mass.
        const Vector3 v = ball->rb->velocity();
        EXPECT_NEAR(glm::distance(v, c.direction * (2 / ball->rb->mass())), 0, 1e-3f);
        // A kick without a direction still raises the event and completes the step, though the
        // ball stays put.
        EXPECT_EQ(kicks, 1);
        EXPECT_TRUE(kickStep->IsDone());
        // Removed at once so that the next case's ball does not spawn overlapping this one.
        engine::Object::DestroyImmediate(ball->gameObject());
    }
}

TEST_F(BallGamesTest, InteractingKicksTheBallAwayFromThePlayer) {
    MakePlayer();
    Football* ball = MakeBall({1, 0.11f, 2});
    Frame();
    Look(ball->transform()->position());
    Frame();
    ASSERT_EQ(data->FocusingItem(), ball);
    interact->TryInteract();
    const Vector3 v = ball->rb->velocity();
    // The ball is offset by (1, 0, 2) from a player at the origin. A dot product above 0.999
    // allows about 2.6 degrees of error.
    EXPECT_GT(glm::dot(glm::normalize(Level(v)), glm::normalize(Vector3(1, 0, 2))), 0.999f);
    // Uses the whole velocity, not its level part, so any upward share in the kick would have to
    // fit within the same strength.
    EXPECT_NEAR(glm::length(v), ball->defaultStrength / ball->rb->mass(), 1e-3f);
    EXPECT_EQ(kicks, 1);
}

TEST_F(BallGamesTest, TheFootKicksOnlyAtOrAboveItsSpeed) {
    Football* ball = MakeBall({0, 0.11f, 3});
    GameObject* foot = GameObject::Create("Foot");
    foot->transform()->SetPosition({0, 0.11f, 2.5f});
    auto* trigger = foot->AddComponent<KickTrigger>();
    trigger->strength = 3;
    trigger->triggerSpeedThreshold = 1.5f;
    auto* ballCollider = ball->GetComponent<engine::SphereCollider>();
    ASSERT_NE(ball->GetComponent<GetKickedHandler>(), nullptr);
    struct Case {
        std::string name;
        bool hasGetter;
        Vector3 velocity;
        bool kicked;
    };
    // Only the level speed counts. (0.6, 0, 1) gives about 1.17, below 1.5; (0, -9, 0) gives 0;
    // (0.9, 0, 1.2) gives exactly 1.5, which is enough.
    const std::vector<Case> cases = {
        {"no velocity source", false, {}, false},
        {"walking slowly", true, {0.6f, 0, 1}, false},
        {"falling fast but not walking", true, {0, -9, 0}, false},
        {"exactly at the threshold", true, {0.9f, 0, 1.2f}, true},
        {"running", true, {0, 0, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kicks = 0;
        // Cleared for each case, so the first one really has no velocity source and must not kick.
        trigger->getTriggerVelocityDelegate = {};
        if (c.hasGetter) trigger->getTriggerVelocityDelegate = [v = c.velocity] { return v; };
        // Called directly, with no frames run in the loop, so physics contacts can't add kicks to
        // the count.
        trigger->OnTriggerEnter(*ballCollider);
        EXPECT_EQ(kicks, c.kicked ? 1 : 0);
    }
    // Kicked away from the foot.
    EXPECT_GT(ball->rb->velocity().z, 0);
    // Something that cannot be kicked is passed over.
    GameObject* box = MakeFake("Box", {0, 0.2f, 2.6f})->gameObject();
    kicks = 0;
    // The delegate of the running case is still set, so speed can't be what stops this kick; the
    // box simply has nothing that takes one.
    trigger->OnTriggerEnter(*box->GetComponent<engine::Collider>());
    EXPECT_EQ(kicks, 0);
}

TEST_F(BallGamesTest, ThePlayersMovementHandsTheFootItsVelocity) {
    GameObject* go = Place("templates/player/Player.json", {0, 0, 0});
    ASSERT_NE(go, nullptr);
    auto* movement = go->GetComponent<PlayerMovement>();
    ASSERT_NE(movement->kickTrigger.get(), nullptr);
    KickTrigger* foot = movement->kickTrigger.get();
    EXPECT_TRUE(foot->transform()->IsChildOf(go->transform()));
    ASSERT_TRUE(bool(foot->getTriggerVelocityDelegate));
    // Compares the delegate's answer with the movement's own velocity, the source that the foot's
    // speed threshold relies on in play.
    EXPECT_EQ(foot->getTriggerVelocityDelegate(), movement->GetVelocity());
}

TEST_F(BallGamesTest, ABallInTheGoalScoresOnceAndIsKickedOutOnceUntilItPassesTheResetTrigger) {
    GameObject* goalGo = Place("templates/garden/FootballGoal.json", {0, 0, 0});
    ASSERT_NE(goalGo, nullptr);
    auto* goal = goalGo->GetComponent<FootballGoal>();
    ASSERT_NE(goal, nullptr);
    ASSERT_NE(goal->resetPoint.get(), nullptr);
    goal->scoreStep = scoreStep;
    int scores = 0;
    goal->onScore.AddListener(this, [&scores] { ++scores; });
    Football* ball = goalGo->GetComponentInChildren<Football>();
    ASSERT_NE(ball, nullptr);
    ball->onGetKicked.AddListener(this, [this] { ++kicks; });
    // A ball held in the goal (frozen where it lies) is kicked out once.
    ball->rb->SetPosition({0, 0.3f, -0.45f});
    // The ball is moved straight into the goal, and the frames let physics report the trigger
    // contact that scores it.
    Frame(2);
    ASSERT_EQ(scores, 1);
    EXPECT_TRUE(scoreStep->IsDone());
    // Kinematic, the ball ignores the impulse of the kick and stays in the goal, so it never
    // reaches the reset trigger and stays recorded.
    ball->rb->SetIsKinematic(true);
    // The kick comes resetTime after the score; the extra 0.1 s steps just past it.
    world.Advance(goal->resetTime + 0.1f);
    EXPECT_EQ(kicks, 1);
    // Scoring a ball that is still recorded must do nothing. Waiting twice resetTime would also
    // reveal a second kick started by this call.
    goal->TryScore(ball);
    world.Advance(goal->resetTime * 2);
    EXPECT_EQ(scores, 1) << "no second score before the reset trigger";
    EXPECT_EQ(kicks, 1) << "kicked out once";

    // Once it has passed the reset trigger it can score again.
    ball->rb->SetIsKinematic(false);
    // In front of the goal, where the reset trigger forgets the ball. It has to be dynamic again
    // first, to move and score as a normal ball.
    ball->rb->SetPosition({0, 0.3f, 1});
    Frame(2);
    EXPECT_FALSE(goal->IsRecorded(ball));
    ball->rb->SetPosition({0, 0.3f, -0.45f});
    Frame(2);
    EXPECT_EQ(scores, 2);
}

TEST_F(BallGamesTest, TheGoalSendsAScoredBallBackOutThroughItsResetTrigger) {
    MakePlayer();
    GameObject* goalGo = Place("templates/garden/FootballGoal.json", {0, 0, 5});
    auto* goal = goalGo->GetComponent<FootballGoal>();
    goal->scoreStep = scoreStep;
    Football* ball = goalGo->GetComponentInChildren<Football>();
    // Placed with its goal behind it, 3 m from the mouth; she stands behind the ball.
    playerGo->transform()->SetPosition({0, 0, 9});
    // Turned to face -z, toward the ball and the goal behind it. A kick goes away from the player,
    // so standing at z 9 sends the ball into the goal at z 5.
    playerGo->transform()->SetRotation(engine::QuaternionMath::Euler(0, 180, 0));
    Frame(5);
    ball->Interact(data);
    world.Advance(1.5f);
    EXPECT_TRUE(scoreStep->IsDone());
    EXPECT_TRUE(goal->IsRecorded(ball));
    // Covers the wait before the goal kicks the ball out and the time it then needs to roll
    // through the reset trigger.
    world.Advance(goal->resetTime + 2.5f);
    EXPECT_FALSE(goal->IsRecorded(ball)) << "it left the goal and was forgotten";
    EXPECT_GT(ball->transform()->position().z, 5 + 1.0f);
}

TEST_F(BallGamesTest, TheBasketballIsSilentUntilItsFirstThrow) {
    MakePlayer();
    // Placed 1.5 m up so that it falls and bounces without anyone having thrown it.
    GameObject* go = Place("templates/garden/Basketball.json", {0, 1.5f, 1.5f});
    auto* ball = go->GetComponent<Basketball>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->CarryType(), CarryType::HoldBasketball);
    world.Advance(1.5f);  // dropped, it bounces on the floor
    EXPECT_FALSE(ball->CanSound());
    EXPECT_EQ(Plays("BasketballSound"), 0);

    ball->Interact(data);
    // Puts the ball in her hand at once, without waiting out the pick-up.
    interact->ForceHoldItem(ball, true);
    ASSERT_TRUE(ball->IsInHand());
    interact->TryThrowItem();
    // The throw itself switches the sound on, before any bounce; the bounces that follow are then
    // heard.
    EXPECT_TRUE(ball->CanSound());
    world.Advance(1.5f);
    EXPECT_GE(Plays("BasketballSound"), 1);
}

// Goes through the three states of her hand: empty, holding something else, and holding a
// basketball. Only the last one lets the pillar accept her.
TEST_F(BallGamesTest, ThePillarTakesOnlyAnAimedBallAndThrowsIt) {
    MakePlayer();
    GameObject* hoop = Place("templates/garden/BasketballHoop.json", {0, 0, 3});
    auto* pillar = hoop->GetComponentInChildren<BasketballPillar>();
    ASSERT_NE(pillar, nullptr);
    EXPECT_FALSE(pillar->CanInteract(data));
    BasicPickableItem* cup = MakeItem("Cup", {1, 0.1f, 1});
    cup->Interact(data);
    interact->ForceHoldItem(cup, true);
    EXPECT_FALSE(pillar->CanInteract(data));
    // Empties her hand before she takes the ball.
    interact->TryThrowItem();

    auto* ball = hoop->GetComponentInChildren<Basketball>();
    ball->Interact(data);
    interact->ForceHoldItem(ball, true);
    EXPECT_TRUE(pillar->CanInteract(data));
    // Interacting with the pillar performs the throw itself: without a frame passing, the ball has
    // left her hand, nothing is carried, and its sound is on as after an ordinary throw.
    pillar->Interact(data);
    EXPECT_FALSE(ball->IsInHand());
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_TRUE(ball->CanSound());
}

}  // namespace
}  // namespace game
