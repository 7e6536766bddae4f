// The minimap: world corners to the content's corners, icons that turn with their objects, the
// map turning under the followed icon, one icon per object and icons given back on destroy.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/minimap/MinimapController.h"
#include "game/ui/hud/minimap/MinimapIcon.h"
#include "game/ui/hud/minimap/MinimapWorldObject.h"

namespace game {
namespace {

// A map built by hand with easy numbers: content of 400 by 200 over a world of 20 by 10, so one
// world unit is 20 map units on both axes. SetIcon takes icons from the object pool, and the map
// then places them as frames pass.
class MinimapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RectTransform* frame = engine::RectTransform::Create("Minimap");
        content = engine::RectTransform::Create("Content", frame);
        content->SetSizeDelta({400, 200});
        map = frame->gameObject()->AddComponent<MinimapController>();
        map->contentRectTrans = content;
        // The corners are world x and z; height plays no part in the mapping.
        map->minWorldPos = {-10, 0};
        map->maxWorldPos = {10, 10};
        // This icon is the prefab. It is not on the map itself, and the pool's count for it tells
        // how many copies are out.
        engine::RectTransform* iconRect = engine::RectTransform::Create("Icon");
        icon = iconRect->gameObject()->AddComponent<MinimapIcon>();
        icon->RectTrans = iconRect;
        world.Advance(0);
    }

    // Prepares an object without showing it: the caller switches the icon on with SetIcon once the
    // prefab and flags are in place.
    MinimapWorldObject* Object(engine::Vector3 at, bool follow = false) {
        auto* obj = engine::GameObject::Create("Thing")->AddComponent<MinimapWorldObject>();
        obj->transform()->SetPosition(at);
        obj->IconPrefab = icon;
        obj->Follow = follow;
        obj->RotateToDirection = true;
        return obj;
    }

    engine::testing::TestWorld world;
    engine::RectTransform* content = nullptr;
    MinimapController* map = nullptr;
    MinimapIcon* icon = nullptr;
};

TEST_F(MinimapTest, TheWorldCornersAreTheContentsCorners) {
    struct Case {
        engine::Vector3 world;
        engine::Vector2 map;
    };
    // For (5, 0, 2.5), x is 15/20 = 0.75 of the way, so (0.75 - 0.5) * 400 = 100; z is 0.25 of the
    // way, so (0.25 - 0.5) * 200 = -50. The first case has a height of 5, which must change
    // nothing.
    const Case cases[] = {{{-10, 5, 0}, {-200, -100}},
                          {{10, 0, 10}, {200, 100}},
                          {{0, 0, 5}, {0, 0}},
                          {{5, 0, 2.5f}, {100, -50}}};
    for (const Case& c : cases) {
        const engine::Vector2 p = map->WorldPosToMapPos(c.world);
        EXPECT_NEAR(p.x, c.map.x, 1e-3f);
        EXPECT_NEAR(p.y, c.map.y, 1e-3f);
    }
}

TEST_F(MinimapTest, IconsFollowAndTurnAndTheFollowedOneStaysCentredPointingUp) {
    MinimapWorldObject* cat = Object({5, 0, 2.5f});
    MinimapWorldObject* player = Object({0, 0, 5}, true);
    cat->transform()->SetEulerAngles({0, 90, 0});  // turned to the right
    cat->SetIcon(true);
    player->SetIcon(true);
    player->SetIcon(true);  // twice: still one icon
    EXPECT_EQ(map->iconCount(), 2u);
    world.Advance(1.0f / 60);
    MinimapIcon* catIcon = map->IconOf(cat);
    ASSERT_NE(catIcon, nullptr);
    EXPECT_NEAR(catIcon->RectTrans->anchoredPosition().x, 100, 1e-3f);
    EXPECT_NEAR(catIcon->RectTrans->anchoredPosition().y, -50, 1e-3f);
    // Clockwise on the map: a turn of -90 about the view axis.
    const float z = catIcon->RectTrans->transform()->localEulerAngles().z;
    // An angle of -90 may be reported as such or as 270; adding 360 and taking the remainder makes
    // both 270.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 270, 1e-2f);

    player->transform()->SetPosition({5, 0, 7.5f});
    player->transform()->SetEulerAngles({0, 90, 0});
    world.Advance(1.0f / 60);
    // The map scrolls by its pivot and not by its position. The player at x 5, z 7.5 is at (100,
    // 50) on the map, which gives a pivot of (0.75, 0.75). With the anchored position at zero that
    // point stays in the centre, and the content also turns around it.
    EXPECT_NEAR(content->pivot().x, 100.0f / 400 + 0.5f, 1e-4f);
    EXPECT_NEAR(content->pivot().y, 50.0f / 200 + 0.5f, 1e-4f);
    EXPECT_EQ(content->anchoredPosition(), engine::Vector2(0, 0));
    // The map turns the other way, so the followed icon points up on screen.
    const float mapZ = content->transform()->localEulerAngles().z;
    const float iconZ = map->IconOf(player)->RectTrans->transform()->localEulerAngles().z;
    // The two turns must cancel out to a whole number of circles; the 720 keeps the sum from going
    // below zero when both angles are negative.
    EXPECT_NEAR(std::fmod(mapZ + iconZ + 720.0f, 360.0f), 0, 1e-2f);
}

TEST_F(MinimapTest, ADestroyedObjectGivesItsIconBack) {
    MinimapWorldObject* player = Object({0, 0, 5}, true);
    player->SetIcon(true);
    // Shows that an icon really was out. Afterwards both the map's count and the pool's must reach
    // zero, since an icon dropped by the map alone would never be used again.
    ASSERT_EQ(engine::ObjectPool::Get().CountSpawned(icon->gameObject()), 1);
    engine::Object::Destroy(player->gameObject());
    world.Advance(1.0f / 60);
    EXPECT_EQ(map->iconCount(), 0u);
    EXPECT_EQ(engine::ObjectPool::Get().CountSpawned(icon->gameObject()), 0);
    world.Advance(1.0f / 60);  // no followed icon left: the map stays where it is
}

TEST_F(MinimapTest, WithoutAMapSwitchingAnIconDoesNothing) {
    // With the map gone, SetIcon(true) may take nothing from the pool, and SetIcon(false) has to
    // cope with having no icon to return.
    engine::Object::Destroy(map->gameObject());
    world.Advance(1.0f / 60);
    MinimapWorldObject* obj = Object({0, 0, 0});
    obj->SetIcon(true);
    obj->SetIcon(false);
    EXPECT_EQ(engine::ObjectPool::Get().CountSpawned(icon->gameObject()), 0);
}

}  // namespace
}  // namespace game
