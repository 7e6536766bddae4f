// Chained punches. The punches are played by hand through the same three calls the player's
// animation makes (hit moment, end, cancel), so the timing is the test's.
#include "game/gameplay/misc/PlayerPunchHelper.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "tests/game/gameplay/misc/PlayerTestSupport.h"

namespace game {
namespace {

struct PlayedPunch {
    Callback hit, end, cancel;
};

struct PunchFixture : ::testing::Test {
    engine::testing::TestWorld world;
    testing::TestPlayer player;
    PlayerPunchHelper* helper =
        engine::GameObject::Create("Punching")->AddComponent<PlayerPunchHelper>();
    std::vector<PlayedPunch> played;
    int hits = 0;

    void SetUp() override {
        helper->SetPunchPlayer([this](Callback hit, Callback end, Callback cancel) {
            played.push_back({std::move(hit), std::move(end), std::move(cancel)});
        });
        helper->onHit.AddListener(this, [this] { ++hits; });
    }
    PlayedPunch& Last() { return played.back(); }
};

TEST_F(PunchFixture, APunchHitsAtItsHitMomentAndEnds) {
    helper->Punch();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(helper->IsHitting());
    EXPECT_EQ(hits, 0);
    Last().hit();
    EXPECT_EQ(hits, 1);
    Last().end();
    EXPECT_FALSE(helper->IsHitting());
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(PunchFixture, APressBeforeTheHitMomentIsLost) {
    helper->Punch();
    helper->Punch();
    helper->Punch();
    EXPECT_EQ(played.size(), 1u);
    Last().hit();
    Last().end();
    EXPECT_EQ(played.size(), 1u);
    EXPECT_FALSE(helper->IsHitting());
}

TEST_F(PunchFixture, PressesAfterTheHitMomentQueueExactlyOneMore) {
    helper->Punch();
    Last().hit();
    helper->Punch();
    helper->Punch();
    helper->Punch();
    EXPECT_EQ(played.size(), 1u);
    Last().end();  // the queued punch starts at once
    ASSERT_EQ(played.size(), 2u);
    EXPECT_TRUE(helper->IsHitting());
    Last().hit();
    Last().end();
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(hits, 2);

    // The follow-up can queue its own follow-up: a chain as long as the presses keep coming.
    helper->Punch();
    Last().hit();
    helper->Punch();
    Last().end();
    Last().hit();
    helper->Punch();
    Last().end();
    Last().hit();
    Last().end();
    EXPECT_EQ(played.size(), 5u);
    EXPECT_EQ(hits, 5);
}

TEST_F(PunchFixture, ACancelledPunchLetsTheNextPressPunch) {
    helper->Punch();
    Last().hit();
    helper->Punch();  // queued
    Last().cancel();  // another action took the arms: this punch never ends
    EXPECT_FALSE(helper->IsHitting());
    EXPECT_EQ(played.size(), 1u);  // the queue goes with the cancelled punch

    helper->Punch();
    ASSERT_EQ(played.size(), 2u);
    played[0].end();  // a stray call of the cancelled punch changes nothing
    EXPECT_TRUE(helper->IsHitting());
    Last().hit();
    Last().end();
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(PunchFixture, DisablingGivesUpTheRunningPunch) {
    helper->Punch();
    helper->SetEnabled(false);
    EXPECT_FALSE(helper->IsHitting());
    Last().hit();  // the animation plays on, but the helper no longer hears it
    Last().end();
    EXPECT_EQ(hits, 0);
    helper->SetEnabled(true);
    helper->Punch();
    EXPECT_EQ(played.size(), 2u);
    EXPECT_TRUE(helper->IsHitting());

    // A queued punch goes too: the end of the given-up punch starts nothing.
    Last().hit();
    helper->Punch();
    helper->gameObject()->SetActive(false);
    helper->gameObject()->SetActive(true);
    Last().end();
    EXPECT_EQ(played.size(), 2u);
    helper->Punch();
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(PunchFixture, NothingWithoutAPlayerAndNoCallIntoAGoneHelper) {
    helper->Punch();
    engine::Object::DestroyImmediate(helper->gameObject());
    world.StepFrames(1);  // freed
    Last().hit();
    Last().end();
    EXPECT_EQ(hits, 0);

    engine::Object::DestroyImmediate(player.go);
    auto* other = engine::GameObject::Create("Other")->AddComponent<PlayerPunchHelper>();
    other->SetPunchPlayer([this](Callback hit, Callback end, Callback cancel) {
        played.push_back({std::move(hit), std::move(end), std::move(cancel)});
    });
    other->Punch();
    EXPECT_EQ(played.size(), 1u);
    EXPECT_FALSE(other->IsHitting());
}

// Through the player's own animation. Against its real body the punch needs its clip's length
// to play out; the time stepped is more than any punch.
TEST(PlayerPunchHelperWithThePlayer, PunchesThroughThePlayersAnimation) {
    engine::testing::TestWorld world;
    testing::TestPlayer player;
    player.player->SetAnimation(player.go->AddComponent<PlayerAnimation>());
    auto* helper = engine::GameObject::Create("Punching")->AddComponent<PlayerPunchHelper>();
    int hits = 0;
    helper->onHit.AddListener(&hits, [&hits] { ++hits; });
    helper->Punch();
    world.Advance(3);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(helper->IsHitting());
    helper->Punch();
    world.Advance(3);
    EXPECT_EQ(hits, 2);
}

}  // namespace
}  // namespace game
