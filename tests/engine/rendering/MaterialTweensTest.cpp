/*
 * Checks that tweens on materials and sprites reach exact end values as the world steps, and that
 * they end when their target goes away. Tweens are keyed by the target's address, which is how
 * they are found and killed.
 */
#include "engine/rendering/MaterialTweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

TEST(MaterialTweens, ColourFloatAndOffsetReachTheirEnds) {
    testing::TestWorld world;
    auto m = std::make_shared<Material>();
    m->SetColor(Color(0, 0, 0, 1));
    MaterialTweens::Color(m, Color(1, 1, 1, 1), 0.5f);
    MaterialTweens::Float(m, "_Value", 1, 0.5f);
    MaterialTweens::Offset(m, {2, -1}, 0.5f);
    // Fifteen frames are 0.25 s, half of the tween's 0.5 s, so the value must be strictly between
    // its ends. Twenty more pass the end.
    world.StepFrames(15, 1.0f / 60);
    EXPECT_GT(m->GetFloat("_Value"), 0);
    EXPECT_LT(m->GetFloat("_Value"), 1);
    world.StepFrames(20, 1.0f / 60);
    EXPECT_EQ(m->color(), Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(m->GetFloat("_Value"), 1);
    EXPECT_EQ(m->mainTextureOffset(), Vector2(2, -1));
}

TEST(MaterialTweens, TargetsTheMaterialAndOutlivesNothing) {
    testing::TestWorld world;
    auto m = std::make_shared<Material>();
    MaterialTweens::Fade(m, 0, 1);
    EXPECT_TRUE(Tweens::IsTweening(m.get()));
    EXPECT_EQ(Tweens::KillTweensOf(m.get()), 1);
    Tween t = MaterialTweens::Float(m, "_Value", 5, 1);
    // This drops the only strong reference here, so the tween must not rely on the material still
    // existing.
    m.reset();  // dropped by its owner: the tween writes nowhere
    world.StepFrames(70, 1.0f / 60);
    EXPECT_FALSE(t.alive());
}

TEST(SpriteTweens, FadeTheSpriteAndDieWithIt) {
    testing::TestWorld world;
    auto* sprite = GameObject::Create("Fx")->AddComponent<SpriteRenderer>();
    SpriteTweens::Fade(sprite, 0, 0.25f);
    world.StepFrames(20, 1.0f / 60);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    Tween t = SpriteTweens::Color(sprite, Color(1, 0, 0, 1), 1);
    Object::Destroy(sprite->gameObject());
    // Three frames are 0.05 s of a 1 s tween, so it can have ended only because its sprite was
    // destroyed.
    world.StepFrames(3, 1.0f / 60);
    EXPECT_FALSE(t.alive());
}

}  // namespace
}  // namespace engine
