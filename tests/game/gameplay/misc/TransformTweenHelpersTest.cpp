/*
 * Runs four small tween helpers inside a TestWorld whose time is stepped by hand. Each test builds
 * the world before its objects, starts a tween through the helper, steps a number of frames and
 * reads the result from the target's transform or sprite colour. Where helper and target sit on
 * different objects, the test shows that the tween belongs to the target while the helper supplies
 * the settings. Frame counts are chosen to land either inside the tween or clearly past its end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/misc/PunchScaleHelper.h"
#include "game/gameplay/misc/RotateTransformHelper.h"
#include "game/gameplay/misc/SpriteColorHelper.h"
#include "game/gameplay/misc/TransformScaleHelper.h"

namespace game {
namespace {

// Asks about the tweened object itself, so pass the transform and not the helper or its game
// object.
bool Tweening(const engine::Object* o) {
    return engine::Tweens::IsTweening(o);
}

TEST(PunchScaleHelper, StartsFromUnitScaleAndSettlesBack) {
    engine::testing::TestWorld world;
    engine::GameObject* icon = engine::GameObject::Create("CartIcon");
    // A scale of 2 makes the next check meaningful: Punch has to drop the target to unit scale at
    // once, before any frame has run.
    icon->transform()->SetLocalScale({2, 2, 2});
    auto* punch = icon->AddComponent<PunchScaleHelper>();
    punch->Punch();
    EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(1, 1, 1));
    // Five frames are about 0.08 s, inside the punch; the 30 after them bring the total to about
    // 0.58 s, when it has settled.
    world.StepFrames(5, 1.0f / 60);
    EXPECT_NE(icon->transform()->localScale(), engine::Vector3(1, 1, 1));
    world.StepFrames(30, 1.0f / 60);
    EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST(PunchScaleHelper, DisablingItsObjectRewindsTheTarget) {
    engine::testing::TestWorld world;
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* punch = engine::GameObject::Create("Shaker")->AddComponent<PunchScaleHelper>();
    punch->Punch(target->transform());
    world.StepFrames(5, 1.0f / 60);
    // The helper's object goes inactive while the target stays active, so the rewind has to come
    // from the tween watching its helper.
    punch->gameObject()->SetActive(false);
    world.Step(1.0f / 60);  // the tweens notice on their next step
    EXPECT_EQ(target->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(Tweening(target->transform()));
}

TEST(TransformScaleHelper, FromStartToEndKillingEarlierTweens) {
    engine::testing::TestWorld world;
    engine::GameObject* target = engine::GameObject::Create("Seed");
    auto* helper = engine::GameObject::Create("Grower")->AddComponent<TransformScaleHelper>();
    helper->tweenFromStart = true;
    helper->tweenStart = {0, 0, 0};
    helper->tweenEnd = {2, 2, 2};
    helper->tweenDuration = 0.5f;
    helper->TweenScale(target->transform());
    EXPECT_EQ(target->transform()->localScale(), engine::Vector3(0, 0, 0));
    // Ten frames are about 0.17 s of the 0.5 s tween, so it is still growing when the second one
    // starts from the current scale.
    world.StepFrames(10, 1.0f / 60);
    helper->tweenFromStart = false;
    helper->tweenEnd = {1, 1, 1};
    helper->TweenScale(target->transform());  // the first tween is killed
    world.StepFrames(40, 1.0f / 60);
    EXPECT_EQ(target->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST(RotateTransformHelper, SpinsForEverUntilReset) {
    engine::testing::TestWorld world;
    engine::GameObject* fan = engine::GameObject::Create("Fan");
    auto* helper = fan->AddComponent<RotateTransformHelper>();
    helper->loopAngles = {0, 360, 0};
    helper->loopDuration = 1;
    helper->RotateLoop(fan->transform());
    // 16 frames of 1/64 s make exactly 0.25 s, and 360 * 0.25 = 90 degrees.
    world.StepFrames(16, 1.0f / 64);  // a quarter turn
    EXPECT_NEAR(fan->transform()->localEulerAngles().y, 90, 0.5f);
    world.StepFrames(64 * 3, 1.0f / 64);
    EXPECT_TRUE(Tweening(fan->transform()));
    // After 3.25 turns the fan stands a quarter turn off, so identity can only come from the
    // reset.
    helper->ResetRotation(fan->transform());
    EXPECT_FALSE(Tweening(fan->transform()));
    EXPECT_TRUE(engine::QuaternionMath::Approximately(fan->transform()->localRotation(),
                                                      engine::QuaternionMath::identity()));
}

TEST(SpriteColorHelper, FadesTheSpritesAlpha) {
    engine::testing::TestWorld world;
    auto* sprite = engine::GameObject::Create("Ring")->AddComponent<engine::SpriteRenderer>();
    auto* helper = engine::GameObject::Create("Fader")->AddComponent<SpriteColorHelper>();
    helper->tweenAlphaEnd = 0.25f;
    helper->tweenAlphaDuration = 0.2f;
    helper->TweenAlpha(sprite);
    helper->TweenAlpha(sprite);  // the first fade is replaced, not doubled
    // The count covers every running tween, which is why the world must hold no other tween here.
    EXPECT_EQ(engine::Tweens::activeCount(), 1);
    world.StepFrames(20, 1.0f / 60);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    helper->TweenAlpha(nullptr);
}

}  // namespace
}  // namespace game
