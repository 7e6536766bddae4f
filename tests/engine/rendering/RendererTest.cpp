/*
 * Checks what the renderer components share, what space they take up and when the world lists
 * them. Materials and primitive meshes stay shared until material() or mesh() is called, which
 * gives that one component its own copy. Bounds are derived from mesh, line or sprite data
 * together with the transform, so the tests change an input and read the box again. The last test
 * shows that render settings last only as long as their world.
 */
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/RenderWorld.h"
#include "engine/rendering/SpriteRenderer.h"

namespace engine {
namespace {

TEST(Renderer, SharedMaterialUntilAnInstanceIsAskedFor) {
    testing::TestWorld world;
    auto wood = std::make_shared<Material>();
    wood->name = "Wood";
    wood->SetColor(Color(0.5f, 0.3f, 0.1f, 1));
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(wood);
    b->SetSharedMaterial(wood);

    std::shared_ptr<Material> own = a->material();
    ASSERT_NE(own, wood);
    EXPECT_EQ(own->name, "Wood (Instance)");
    EXPECT_EQ(a->sharedMaterial(), own);  // the copy is now what it draws
    EXPECT_EQ(a->material(), own);        // made once
    own->SetColor(Color(1, 0, 0, 1));
    // The second renderer still draws the original, so painting the instance red must not reach
    // it.
    EXPECT_EQ(b->sharedMaterial()->color(), Color(0.5f, 0.3f, 0.1f, 1));

    a->SetSharedMaterial(wood);  // back to sharing
    EXPECT_EQ(a->sharedMaterial(), wood);
    // Setting the shared material dropped the earlier instance, so asking again makes a copy once
    // more.
    EXPECT_NE(a->material(), wood);

    auto* none = GameObject::Create("C")->AddComponent<MeshRenderer>();
    // With no material there is nothing to copy, and the result is null rather than a default.
    EXPECT_EQ(none->material(), nullptr);
}

TEST(Renderer, WorldBoundsFollowTheTransform) {
    testing::TestWorld world;
    GameObject* go = GameObject::Create("Box");
    go->AddComponent<MeshFilter>()->SetPrimitive(PrimitiveType::Cube);
    auto* r = go->AddComponent<MeshRenderer>();
    go->transform()->SetPosition({0, 2, 0});
    go->transform()->SetLocalScale({2, 1, 4});
    const Bounds b = r->bounds();
    EXPECT_EQ(b.center, Vector3(0, 2, 0));
    // The unit cube times the scale (2, 1, 4); the local box below stays unscaled.
    EXPECT_EQ(b.size(), Vector3(2, 1, 4));
    EXPECT_EQ(r->localBounds().size(), Vector3(1, 1, 1));
    // Primitives are shared by the world; asking for an own mesh copies.
    auto* other = GameObject::Create("Box2")->AddComponent<MeshFilter>();
    other->SetPrimitive(PrimitiveType::Cube);
    EXPECT_EQ(other->sharedMesh(), go->GetComponent<MeshFilter>()->sharedMesh());
    EXPECT_NE(other->mesh(), go->GetComponent<MeshFilter>()->sharedMesh());
}

TEST(Renderer, RenderWorldListsEnabledRenderersOnly) {
    testing::TestWorld world;
    auto* r = GameObject::Create("A")->AddComponent<MeshRenderer>();
    RenderWorld& rw = RenderWorld::Of(world);
    EXPECT_EQ(rw.renderers().size(), 1u);
    r->SetEnabled(false);
    EXPECT_TRUE(rw.renderers().empty());
    r->SetEnabled(true);
    // The component is enabled again by now, so only the inactive object can keep it off the list.
    r->gameObject()->SetActive(false);
    EXPECT_TRUE(rw.renderers().empty());
    r->gameObject()->SetActive(true);
    Object::Destroy(r->gameObject());
    // The list is checked after a step, so that the destruction has been carried out.
    world.Step(0.01f);
    EXPECT_TRUE(rw.renderers().empty());
}

TEST(LineRenderer, PositionsWidthsAndBounds) {
    testing::TestWorld world;
    auto* line = GameObject::Create("Guide")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 0, 2});
    // Emptied first so that the warning found below must come from the next call.
    Log::ClearRecent();
    // Only indices 0 and 1 exist. The call warns and changes nothing, neither growing the line nor
    // moving its last point.
    line->SetPosition(5, {9, 9, 9});
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "position index 5"));
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 0, 2));
    line->startWidth = 0.2f;
    line->endWidth = 0.1f;
    // Halfway between 0.2 and 0.1.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.15f);
    // The box is padded by half the larger width: 4 + 0.2 / 2 = 4.1.
    EXPECT_NEAR(line->bounds().max().x, 4.1f, 1e-5f);
    line->useWorldSpace = false;
    line->transform()->SetPosition({10, 0, 0});
    // The points now count as local, so their middle at x = 2 moves by the object's 10.
    EXPECT_NEAR(line->bounds().center.x, 12, 1e-5f);
    line->SetPositionCount(0);
    EXPECT_EQ(line->bounds().size(), Vector3(0.0f));
}

TEST(SpriteRenderer, BoundsFromSpriteSizeAndPivot) {
    testing::TestWorld world;
    auto tex = std::make_shared<Texture>("ui/icons.png", 512, 256);
    auto* sr = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sr->localBounds().size(), Vector3(0.0f));
    // 200 by 100 pixels come out as 2 by 1 units, which is 100 pixels per unit. A pivot of (0, 0)
    // puts the object's origin at the sprite's corner, so the centre lies half a size away.
    sr->sprite = Sprite::Create(tex, {0, 0, 200, 100}, {0, 0});
    EXPECT_EQ(sr->localBounds().size(), Vector3(2, 1, 0));
    EXPECT_EQ(sr->localBounds().center, Vector3(1, 0.5f, 0));
    sr->flipX = true;
    // Flipping mirrors about the pivot and not about the sprite's own middle, so the box moves to
    // the other side of the origin.
    EXPECT_EQ(sr->localBounds().center, Vector3(-1, 0.5f, 0));
    // An empty rect stands for the whole texture: 512 / 100 = 5.12 and 256 / 100 = 2.56.
    sr->sprite->rect = {};
    EXPECT_EQ(sr->sprite->worldSize(), Vector2(5.12f, 2.56f));
}

TEST(RenderSettings, SkyboxBelongsToTheWorld) {
    // Held outside the inner scope, so the material outlives the first world and the null at the
    // end can't come from its destruction.
    auto sky = std::make_shared<Material>("Skybox/Procedural");
    {
        testing::TestWorld world;
        EXPECT_EQ(RenderSettings::skybox(), nullptr);
        RenderSettings::SetSkybox(sky);
        RenderSettings::SetFog(true);
        EXPECT_EQ(RenderSettings::skybox(), sky);
        EXPECT_TRUE(RenderSettings::fog());
    }
    testing::TestWorld fresh;
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

}  // namespace
}  // namespace engine
