// The UI's declarative tweens: restarts, delayed starts, the group a tap completes, loops that
// stop where they are, and the compliment text that goes back to the pool.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/anim/ComplimentText.h"
#include "game/ui/anim/UIAnimationFadeAlpha.h"
#include "game/ui/anim/UIAnimationGroup.h"
#include "game/ui/anim/UIAnimationMoveTo.h"
#include "game/ui/anim/UIAnimationScaleLoop.h"

namespace game {
namespace {

// Plays the tween components on small hand-made elements and steps a test world's clock to look at
// them before, during and after their run. Activating the element is what starts a tween, so most
// tests add and configure it while the element is inactive. The later tests cover what surrounds a
// single run: a group finished by a tap, a loop that is disabled and killed, and a pooled text
// that must start afresh on each spawn.
class UIAnimationTest : public ::testing::Test {
protected:
    // A disabled fade of 0.3 s on a fresh element, so a test chooses when it first plays.
    UIAnimationFadeAlpha* MakeFade(float delay = 0) {
        engine::GameObject* go = engine::RectTransform::Create("Panel")->gameObject();
        group = go->AddComponent<engine::CanvasGroup>();
        go->SetActive(false);
        auto* fade = go->AddComponent<UIAnimationFadeAlpha>();
        fade->canvasGroup = group;
        fade->delayAnimTime = delay;
        // Linear easing makes the alpha follow elapsed time directly, so a check half way through
        // can expect half the value.
        fade->animEaseType = EasingType::Linear;
        return fade;
    }

    engine::testing::TestWorld world;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(UIAnimationTest, EnablingAgainRestartsFromTheStartValues) {
    UIAnimationFadeAlpha* fade = MakeFade();
    fade->gameObject()->SetActive(true);
    world.Advance(0.15f);
    // 0.15 s of a 0.3 s fade is 0.5. The tolerance of 0.07 equals about 0.02 s of the fade, which
    // leaves room for the clock moving in steps.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.07f);
    fade->gameObject()->SetActive(false);
    fade->gameObject()->SetActive(true);
    // No time has passed since the element was enabled again, so the start value has to be set by
    // the enabling itself and not by the first update.
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    world.Advance(0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FALSE(fade->IsPlaying());
}

TEST_F(UIAnimationTest, ADelayedTweenSaysItWasAskedAtOnceAndStartedAfterItsDelay) {
    UIAnimationFadeAlpha* fade = MakeFade(0.5f);
    std::vector<const char*> events;
    fade->startEvent.AddListener(this, [&] { events.push_back("asked"); });
    fade->animStartEvent.AddListener(this, [&] { events.push_back("started"); });
    fade->animCompleteEvent.AddListener(this, [&] { events.push_back("done"); });
    fade->gameObject()->SetActive(true);
    EXPECT_EQ(events, (std::vector<const char*>{"asked"}));
    // The delay is 0.5 s: at 0.4 s the tween still waits, at 0.6 s it has started, and at 0.9 s it
    // is past its end at 0.5 + 0.3 = 0.8 s.
    world.Advance(0.4f);
    EXPECT_EQ(events.size(), 1u);
    world.Advance(0.2f);
    EXPECT_EQ(events, (std::vector<const char*>{"asked", "started"}));
    world.Advance(0.3f);
    EXPECT_EQ(events, (std::vector<const char*>{"asked", "started", "done"}));
}

TEST_F(UIAnimationTest, AFirstTapFinishesTheAnimationsAndTheNextGoesOn) {
    UIAnimationFadeAlpha* fade = MakeFade();
    auto* anims = fade->gameObject()->AddComponent<UIAnimationGroup>();
    anims->anims.emplace_back(fade);
    auto* info = fade->gameObject()->AddComponent<UIInfoAnimationController>();
    info->animGroup = anims;
    int completed = 0;
    info->onCompleted.AddListener(this, [&] { ++completed; });

    fade->gameObject()->SetActive(true);
    // Init comes after the activation, so the group is already playing when the first tap is
    // checked.
    info->Init();
    EXPECT_TRUE(anims->CheckPlaying());
    // While the group plays, the call only brings the animations to their end values; onCompleted
    // waits for the next call.
    info->CheckCompleted();
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1);  // finished at once
    EXPECT_FALSE(anims->CheckPlaying());
    info->CheckCompleted();
    EXPECT_EQ(completed, 1);

    // A first tap after they ended goes on at once.
    info->Init();
    // Init does not replay the fade, so the group is not playing and a single call raises
    // onCompleted, taking the count from 1 to 2.
    info->CheckCompleted();
    EXPECT_EQ(completed, 2);
}

TEST_F(UIAnimationTest, APulseStopsWhereItIsWhenDisabledAndKillPutsItBack) {
    engine::GameObject* go = engine::RectTransform::Create("Badge")->gameObject();
    // The object is active, so the loop starts when the component is added, with no call to play
    // it.
    auto* pulse = go->AddComponent<UIAnimationScaleLoop>();
    world.Advance(0.15f);
    const float mid = go->transform()->localScale().x;
    EXPECT_GT(mid, 1.0f);
    EXPECT_LT(mid, 1.1f);
    go->SetActive(false);
    // Time goes on while the object is disabled, and the scale must not move with it or jump back.
    world.Advance(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, mid);
    // Kill restores the scale of 1 even though the object is still inactive.
    pulse->Kill();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}

TEST_F(UIAnimationTest, AMoveGoesToItsStartPlusTheOffset) {
    engine::RectTransform* rect = engine::RectTransform::Create("Card");
    rect->gameObject()->SetActive(false);
    auto* move = rect->gameObject()->AddComponent<UIAnimationMoveTo>();
    move->rectTrans = rect;
    move->startAnchorPos = {0, -100};
    move->needMoveFromStart = true;
    // With this set, the end is the start plus offsetToEnd: -100 + 150 = 50 on the y axis.
    move->endPosWithOffset = true;
    move->offsetToEnd = {0, 150};
    rect->gameObject()->SetActive(true);
    // needMoveFromStart puts the card on startAnchorPos as soon as it is enabled, before the clock
    // moves.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, -100));
    world.Advance(0.4f);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 50));
    // Prepare puts the card back on its start without playing, and PlayInstant then sets the end
    // position with no time passing.
    move->Prepare();
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, -100));
    move->PlayInstant();
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 50));
}

TEST_F(UIAnimationTest, AComplimentFromThePoolPopsFromNothingEachTime) {
    engine::GameObject* original = engine::RectTransform::Create("Compliment")->gameObject();
    // The original is inactive, so it serves only as the model for copies and does not play
    // itself.
    original->SetActive(false);
    original->AddComponent<ComplimentText>();
    // The second round spawns after the first copy went back to the pool, so a scale of 1 left
    // over from that use would show in the first check.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        engine::GameObject* copy = engine::ObjectPool::Get().Spawn(original);
        ASSERT_NE(copy, nullptr);
        EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 0);
        world.Advance(0.4f);
        EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 1);
        world.Advance(1.0f);
        EXPECT_FALSE(copy->activeSelf());  // back in the pool
        // An inactive copy alone could just be hidden; the pool must also have stopped counting it
        // as spawned.
        EXPECT_FALSE(engine::ObjectPool::Get().IsSpawned(copy));
    }
}

}  // namespace
}  // namespace game
