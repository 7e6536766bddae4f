/*
 * Checks that breaking an object plays a pooled copy of its effect at the collision's first
 * contact, with forward along the contact normal, and that nothing plays without a contact or a
 * template.
 */
#include "game/gameplay/misc/BreakPiecesHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/Collision.h"

namespace game {
namespace {

TEST(BreakPiecesHelper, BurstsAtTheFirstContactFacingItsNormal) {
    engine::testing::TestWorld world;
    engine::GameObject* tpl = engine::GameObject::Create("Shards");
    auto* fx = tpl->AddComponent<engine::ParticleSystem>();
    // With play on awake off, a copy that is playing shows that the helper started it.
    fx->playOnAwake = false;
    tpl->SetActive(false);
    auto* helper = engine::GameObject::Create("Plate")->AddComponent<BreakPiecesHelper>();
    helper->breakFxPrefab = fx;

    // The contacts differ in both point and normal, so a burst placed by the second one, or by a
    // mean of the two, would fail the checks below.
    engine::ContactPoint first{{1, 0, 2}, {0, 1, 0}};
    engine::ContactPoint second{{9, 9, 9}, {1, 0, 0}};
    const engine::Collision hit(nullptr, {first, second}, {}, {});
    engine::ParticleSystem* played = helper->Break(hit);
    ASSERT_NE(played, nullptr);
    EXPECT_NE(played, fx);
    EXPECT_TRUE(played->isPlaying());
    EXPECT_EQ(played->transform()->position(), engine::Vector3(1, 0, 2));
    const engine::Vector3 forward = played->transform()->forward();
    EXPECT_NEAR(forward.y, 1, 1e-5f);
    EXPECT_TRUE(engine::ObjectPool::Get().IsSpawned(played->gameObject()));

    EXPECT_EQ(helper->Break(engine::Collision(nullptr, {}, {}, {})), nullptr);  // no contact
    helper->breakFxPrefab = nullptr;
    EXPECT_EQ(helper->Break(hit), nullptr);
}

}  // namespace
}  // namespace game
