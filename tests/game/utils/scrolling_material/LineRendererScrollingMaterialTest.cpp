/*
 * Checks a component that scrolls a line's texture by tweening the material offset. Enabling the
 * object starts the tween with the direction and speed set at that moment, and disabling it kills
 * the tween. A zero direction, zero speed or missing line starts nothing.
 */
#include "game/utils/scrolling_material/LineRendererScrollingMaterial.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

struct ScrollFixture : ::testing::Test {
    engine::testing::TestWorld world;
    engine::LineRenderer* line = nullptr;
    LineRendererScrollingMaterial* scroll = nullptr;
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("GuideLine");
        // Kept inactive while components and fields are set, so that scrolling starts only when a
        // test activates the object.
        go->SetActive(false);
        line = go->AddComponent<engine::LineRenderer>();
        line->SetSharedMaterial(std::make_shared<engine::Material>("Unlit/Arrow"));
        scroll = go->AddComponent<LineRendererScrollingMaterial>();
        scroll->lineRenderer = line;
    }
};

TEST_F(ScrollFixture, OffsetRunsAgainstTheDirectionAtItsSpeedForEver) {
    scroll->direction = {2, 0};  // normalised
    scroll->speed = 0.5f;
    scroll->gameObject()->SetActive(true);
    EXPECT_EQ(line->sharedMaterial()->mainTextureOffset(), engine::Vector2(0, 0));
    // 1/64 is exact in binary, so 64 steps sum to exactly one second. Direction (2, 0) becomes (1,
    // 0), and the offset is -1 * 0.5 = -0.5; after four seconds it is -2.
    world.StepFrames(64, 1.0f / 64);  // 1 s
    EXPECT_NEAR(line->sharedMaterial()->mainTextureOffset().x, -0.5f, 1e-3f);
    world.StepFrames(192, 1.0f / 64);  // 3 s more: loops go on from where they ended
    EXPECT_NEAR(line->sharedMaterial()->mainTextureOffset().x, -2.0f, 1e-3f);
    EXPECT_NEAR(line->sharedMaterial()->mainTextureOffset().y, 0, 1e-6f);
    EXPECT_TRUE(engine::Tweens::IsTweening(static_cast<const engine::Object*>(line)));

    scroll->gameObject()->SetActive(false);
    EXPECT_FALSE(engine::Tweens::IsTweening(static_cast<const engine::Object*>(line)));
    // Enabled again, it starts over from zero.
    scroll->gameObject()->SetActive(true);
    EXPECT_EQ(line->sharedMaterial()->mainTextureOffset(), engine::Vector2(0, 0));
}

TEST_F(ScrollFixture, ZeroDirectionOrSpeedDoesNotScroll) {
    struct Case {
        engine::Vector2 direction;
        float speed;
    };
    // A length of 1e-7 counts as zero instead of being normalised to full speed.
    for (const Case& c : {Case{{0, 0}, 1}, Case{{1e-7f, 0}, 1}, Case{{0, 1}, 0}}) {
        scroll->direction = c.direction;
        scroll->speed = c.speed;
        scroll->gameObject()->SetActive(true);
        EXPECT_FALSE(scroll->isScrolling());
        EXPECT_EQ(engine::Tweens::activeCount(), 0);
        world.StepFrames(10);
        EXPECT_EQ(line->sharedMaterial()->mainTextureOffset(), engine::Vector2(0, 0));
        // Deactivated so that the next case goes through enabling again with its own values.
        scroll->gameObject()->SetActive(false);
    }
}

TEST_F(ScrollFixture, NoLineRendererDoesNothing) {
    scroll->lineRenderer = nullptr;
    scroll->gameObject()->SetActive(true);
    EXPECT_FALSE(scroll->isScrolling());
}

}  // namespace
}  // namespace game
