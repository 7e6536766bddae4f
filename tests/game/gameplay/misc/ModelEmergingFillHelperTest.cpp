/*
 * Runs fills and clears of a model's `_Value` on a stepped world and reads the progress back
 * through `value()`. The fixture builds a bowl whose food renderer shares one material, and hands
 * that renderer to the helper. Fill and Clear take an optional callback and advance as the world
 * steps, so a test has to step past the 0.5 second duration before it can expect an end value.
 */
#include "game/gameplay/misc/ModelEmergingFillHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/MeshRenderer.h"

namespace game {
namespace {

struct FillFixture : ::testing::Test {
    engine::testing::TestWorld world;
    engine::MeshRenderer* food = nullptr;
    ModelEmergingFillHelper* fill = nullptr;
    void SetUp() override {
        engine::GameObject* bowl = engine::GameObject::Create("Bowl");
        food = engine::GameObject::Create("Food", bowl)->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>("Custom/Emerging");
        // 0.75 is neither the empty 0 nor the full 1, so a test can tell the material's value from
        // one the helper wrote.
        material->SetFloat("_Value", 0.75f);
        food->SetSharedMaterial(material);
        fill = bowl->AddComponent<ModelEmergingFillHelper>();
        fill->mainRenderer = food;
        fill->duration = 0.5f;
    }
};

TEST_F(FillFixture, FillWritesThroughTheBlockThenCompletes) {
    int done = 0;
    fill->Fill([&] { ++done; });
    // 16 steps of 1/64 make 0.25 s, half the duration; the 20 further steps bring it to 0.5625 s,
    // just past the end.
    world.StepFrames(16, 1.0f / 64);
    EXPECT_GT(fill->value(), 0);
    EXPECT_LT(fill->value(), 1);
    EXPECT_FLOAT_EQ(food->sharedMaterial()->GetFloat("_Value"), 0.75f);  // the material stays
    world.StepFrames(20, 1.0f / 64);
    EXPECT_FLOAT_EQ(fill->value(), 1);
    EXPECT_EQ(done, 1);
}

TEST_F(FillFixture, ClearStartsFromTheMaterialsOwnValue) {
    fill->Fill();
    world.StepFrames(40, 1.0f / 64);
    ASSERT_FLOAT_EQ(fill->value(), 1);
    int done = 0;
    fill->Clear([&] { ++done; });
    world.Step(1.0f / 64);
    // From 0.75 (the material), not 1 (the block).
    EXPECT_LT(fill->value(), 0.75f);
    EXPECT_GT(fill->value(), 0.6f);
    world.StepFrames(40, 1.0f / 64);
    EXPECT_FLOAT_EQ(fill->value(), 0);
    EXPECT_EQ(done, 1);
}

TEST_F(FillFixture, DisablingRewindsAndKills) {
    int done = 0;
    fill->Fill([&] { ++done; });
    world.StepFrames(10, 1.0f / 64);
    fill->gameObject()->SetActive(false);
    world.Step(1.0f / 64);              // the tweens notice on their next step
    EXPECT_FLOAT_EQ(fill->value(), 0);  // back to where it started
    // Waking the object again must not resume the killed fill, and its callback stays uncalled.
    fill->gameObject()->SetActive(true);
    world.StepFrames(40, 1.0f / 64);
    EXPECT_FLOAT_EQ(fill->value(), 0);
    EXPECT_EQ(done, 0);
    fill->Fill();
    world.StepFrames(40, 1.0f / 64);
    fill->ClearInstant();
    EXPECT_FLOAT_EQ(fill->value(), 0);
}

}  // namespace
}  // namespace game
