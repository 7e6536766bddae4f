/*
 * Walks the player into a wave point's trigger and follows what comes after: controls frozen, a
 * turn toward the look point, the wave, its quest steps, and controls and display given back. The
 * steps run on simulated time counted from the entry, so the amounts advanced within a test add
 * up. The give-back is checked with the fade popup reaching black, with no fade popup, and with
 * one closed early. The other tests cover when the trigger is armed and who sets it off.
 */
#include "game/gameplay/interact/interact_items/misc/SayByeTriggerPoint.h"

#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/PopupFadeTransition.h"
#include "tests/game/gameplay/interact/misc/QuestPropsTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using props_testing::Panels;
using props_testing::QuestPropsFixture;

class SayByeTriggerPointTest : public QuestPropsFixture {
protected:
    // The body is what lets her set off triggers, so it is added before any walk. Waves are
    // counted from the hub's event, not read from the point.
    void SetUp() override {
        QuestPropsFixture::SetUp();
        GiveBody();
        hub->OnStartWaving.Add(this, [this] { ++waves; });
        Frame();
    }

    // Walks her into the point (or anywhere) and lets the physics see it.
    void WalkTo(Vector3 position) {
        // She is placed there at once rather than moved along a path, so nothing between the two
        // spots is touched.
        playerGo->transform()->SetPosition(position);
        Frame(2);
    }

    bool Done(const char* step) { return Step(step)->IsDone(); }

    int waves = 0;
};

TEST_F(SayByeTriggerPointTest, ItSleepsWithItsAuraHiddenUntilItsQuestStarts) {
    SayByeTriggerPoint* point = MakeWavePoint();
    EXPECT_FALSE(point->auraFx->gameObject()->activeSelf());
    WalkTo({0, 0, 3});
    EXPECT_EQ(waves, 0);
    EXPECT_TRUE(CanMoveFreely());

    // She steps out before the start, so that arming the trigger does not find her already inside
    // it.
    WalkTo({0, 0, 0});
    point->OnQuestStart();
    EXPECT_TRUE(point->col->enabled());
    EXPECT_TRUE(point->auraFx->gameObject()->activeSelf());
    EXPECT_TRUE(point->auraFx->isPlaying());
}

TEST_F(SayByeTriggerPointTest, SheStopsTurnsWavesAndGetsHerControlsBackAtFullBlack) {
    MakeUi({.fade = true});
    SayByeTriggerPoint* point = MakeWavePoint();
    point->OnQuestStart();
    world.Advance(0.3f);
    ASSERT_TRUE(HudShown());

    WalkTo({0, 0, 3});
    EXPECT_FALSE(point->col->enabled());
    EXPECT_FALSE(point->auraFx->gameObject()->activeSelf());
    EXPECT_TRUE(Frozen());
    EXPECT_NE(PopupFadeTransition::Instance(), nullptr);
    // The wave waits for the turn to end, so none is counted at the entry.
    EXPECT_EQ(waves, 0);

    // The turn: body toward the point, view to its rotation, both in 0.3 s.
    world.Advance(SayByeTriggerPoint::kTurnTime + 0.05f);
    EXPECT_TRUE(HudHidden());
    EXPECT_EQ(waves, 1);
    engine::Transform* look = point->lookPoint.get();
    Vector3 toLook = look->position() - playerGo->transform()->position();
    // The look point is at (2, 1.6, 5) and she stands at (0, 0, 3), so the flattened direction is
    // (2, 0, 2), a heading of 45 degrees. With the height kept, a level body would seem about 30
    // degrees off.
    toLook.y = 0;
    EXPECT_LT(engine::VectorMath::Angle(playerGo->transform()->forward(), toLook), 0.5f);
    EXPECT_LT(engine::QuaternionMath::Angle(pivot->rotation(), look->rotation()), 0.5f);

    // The wave's step 1.5 s after the wave starts.
    world.Advance(1.3f);
    EXPECT_FALSE(Done("startWaving"));
    world.Advance(0.3f);
    EXPECT_TRUE(Done("startWaving"));
    EXPECT_FALSE(Done("waving"));
    EXPECT_TRUE(Frozen());

    // Full black 3 s after the entry: the step, her controls and the display.
    world.Advance(1.2f);
    EXPECT_TRUE(Done("waving"));
    EXPECT_TRUE(CanMoveFreely());
    world.Advance(0.3f);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(waves, 1);
}

TEST_F(SayByeTriggerPointTest, WithoutTheFadePopupSheIsStillGivenBack) {
    MakeUi({});  // no fade template
    SayByeTriggerPoint* point = MakeWavePoint();
    point->OnQuestStart();
    WalkTo({0, 0, 3});
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(PopupFadeTransition::Instance(), nullptr);
    // With no black to wait for, the latest give-back time ends the freeze; the checks fall 0.2 s
    // before it and 0.1 s after.
    world.Advance(SayByeTriggerPoint::kGiveBackLatest - 0.2f);
    EXPECT_TRUE(Frozen());
    world.Advance(0.3f);
    EXPECT_TRUE(CanMoveFreely());
    EXPECT_TRUE(Done("waving"));
    EXPECT_TRUE(Done("startWaving"));
    world.Advance(0.3f);
    EXPECT_TRUE(HudShown());
}

TEST_F(SayByeTriggerPointTest, AFadeClosedBeforeFullBlackStillGivesHerBack) {
    MakeUi({.fade = true});
    SayByeTriggerPoint* point = MakeWavePoint();
    point->OnQuestStart();
    WalkTo({0, 0, 3});
    world.Advance(1.0f);
    // One second in is well before full black at 3 s, so the fade can no longer be what returns
    // her controls.
    PopupFadeTransition::Instance()->Close();
    world.Advance(SayByeTriggerPoint::kGiveBackLatest);
    EXPECT_TRUE(CanMoveFreely());
    EXPECT_TRUE(HudShown());
}

TEST_F(SayByeTriggerPointTest, SheWavesOnlyOnceAndOnlyForHerself) {
    MakeUi({.fade = true});
    SayByeTriggerPoint* point = MakeWavePoint();
    point->OnQuestStart();

    // A ball rolling in is no goodbye.
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({3, 0.5f, 3});
    ball->AddComponent<engine::SphereCollider>();
    // Kinematic, so gravity does not move the ball and it enters only when placed inside the box.
    ball->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Frame();
    ball->transform()->SetPosition({0, 0.5f, 3});
    Frame(2);
    EXPECT_TRUE(point->col->enabled());
    EXPECT_TRUE(CanMoveFreely());

    WalkTo({0, 0, 3});
    world.Advance(4);
    EXPECT_EQ(waves, 1);
    ASSERT_TRUE(CanMoveFreely());

    // Out and in again: the trigger stays off.
    WalkTo({0, 0, 0});
    WalkTo({0, 0, 3});
    world.Advance(0.5f);
    EXPECT_EQ(waves, 1);
    EXPECT_TRUE(CanMoveFreely());

    // A new start of the quest arms it again.
    WalkTo({0, 0, 0});
    point->OnQuestStart();
    WalkTo({0, 0, 3});
    // Longer than the 0.3 s turn, so the second wave has been counted.
    world.Advance(0.5f);
    EXPECT_EQ(waves, 2);
}

}  // namespace
}  // namespace game
