// The dart board's rules: how close a landing must be for perfect or good, and the force a turn
// sets from its drawn perfect bar position.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/gameplay/interact/interact_items/dart_throwing/DartBoard.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/dart_throwing/DartsTestSupport.h"

namespace game {
namespace {

using dart_testing::DartFixture;

using DartBoardTest = DartFixture;

// Both cutoffs are exclusive, which the pairs on either side show: 0.0099 is perfect but 0.01 only
// good, and 0.0499 is good but 0.05 announces nothing. In `announced`, true stands for perfect,
// false for good, and an empty list means the listener was not called.
TEST_F(DartBoardTest, ALandingBelowOneCentimetreIsPerfectAndBelowFiveGood) {
    struct Case {
        float distance;
        std::vector<bool> announced;
        bool celebrated;
    };
    const std::vector<Case> cases = {
        {0, {true}, true},       {0.0099f, {true}, true},   {0.01f, {false}, false},
        {0.03f, {false}, false}, {0.0499f, {false}, false}, {0.05f, {}, false},
        {0.2f, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Each case gets its own board, because an effect still playing from a perfect case would
        // spoil the next check. The results and the recorded plays outlive the board, so they are
        // cleared separately.
        DartBoard* board = MakeBoard();
        results.clear();
        backend().ClearPlays();
        board->CheckResult(c.distance);
        EXPECT_EQ(results, c.announced);
        EXPECT_EQ(board->perfectEffect->isPlaying(), c.celebrated);
        EXPECT_EQ(Plays("DartPerfect"), c.celebrated ? 1 : 0);
        engine::Object::DestroyImmediate(board->gameObject());
    }
}

TEST_F(DartBoardTest, EachTurnDrawsRAndABaseForceThatMakesABarAtRThrowTheExactForce) {
    DartBoard* board = MakeBoard();
    ProjectileThrow* launcher = board->projectileThrow.get();
    for (std::uint64_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
        SCOPED_TRACE(seed);
        // Seeding twice with the same value lets the test draw the number first and StartGame draw
        // it again. This holds only while r is the first number a turn takes from the generator.
        engine::Random::InitState(seed);
        const float expected = engine::Random::Range(0.2f, 0.8f);
        engine::Random::InitState(seed);
        turns.clear();
        board->StartGame();
        ASSERT_EQ(turns.size(), 1u);
        const float r = turns[0];
        EXPECT_FLOAT_EQ(r, expected);
        EXPECT_GE(r, 0.2f);
        EXPECT_LE(r, 0.8f);
        // The launcher multiplies its base force by one plus the bar value. With r = 0.5 the base
        // is 8.6 / 1.5 = 5.733, and a bar stopped at 0.5 gives 5.733 x 1.5 = 8.6 again.
        EXPECT_FLOAT_EQ(launcher->baseForce, 8.6f / (r + 1));

        launcher->UpdateForce(r);
        EXPECT_NEAR(launcher->force, 8.6f, 1e-5f);
        launcher->UpdateForce(0);
        EXPECT_FLOAT_EQ(launcher->force, 8.6f / (r + 1));
        launcher->UpdateForce(1);
        EXPECT_FLOAT_EQ(launcher->force, 2 * 8.6f / (r + 1));
    }
}

TEST_F(DartBoardTest, ThrowsWaitForThePlayerAndQuittingBeforeAnyResetsTheGoToStep) {
    world.content().AddFile("config/quests/Darts.json", R"({"assets": [
        {"id": "goTo", "type": "QuestStepConfig"}, {"id": "throw", "type": "QuestStepConfig"}]})");
    auto* goTo = Load<QuestStepConfig>("config/quests/Darts.json#goTo");
    auto* thrown = Load<QuestStepConfig>("config/quests/Darts.json#throw");
    MakePlayer();
    DartBoard* board = MakeBoard();
    board->goToDartStep = goTo;
    board->throwDartsStep = thrown;

    // Nothing in hand and no game running.
    EXPECT_TRUE(board->CanInteract(data));
    board->Interact(data);
    EXPECT_TRUE(board->IsMiniGameStarted());
    EXPECT_FALSE(board->CanInteract(data));
    EXPECT_TRUE(goTo->IsDone());
    // No dart was thrown in this game, so quitting takes back the step that Interact had
    // completed.
    board->QuitPlay();
    EXPECT_FALSE(goTo->IsDone());
    EXPECT_FALSE(thrown->IsDone());
    EXPECT_FALSE(board->IsMiniGameStarted());

    board->Interact(data);
    Frame();
    // Interact has already started a turn, so the count is taken here to measure only the turn
    // that follows the throw.
    const std::size_t turnsBefore = turns.size();
    board->Throw();
    EXPECT_EQ(board->ThrowCount(), 1);
    board->Throw();  // a second press while the dart is on its way does nothing
    EXPECT_EQ(board->ThrowCount(), 1);
    world.Advance(0.35f + 1.5f + 0.05f);
    EXPECT_EQ(turns.size(), turnsBefore + 1) << "the next turn starts 1.85 s after the throw";
    // With one throw counted, quitting keeps the first step and completes the second.
    board->QuitPlay();
    EXPECT_TRUE(goTo->IsDone());
    EXPECT_TRUE(thrown->IsDone());
}

}  // namespace
}  // namespace game
