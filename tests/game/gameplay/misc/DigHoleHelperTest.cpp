/*
 * Checks the path of a dug hole: Dig takes a copy of a template from the object pool, places it
 * under the given parent and raises two events. The copy's AutoEndHelper later ends it, which
 * raises the end event and returns the copy to the pool; a forced clear brings that end forward.
 * The shared log keeps the order of the events.
 */
#include "game/gameplay/misc/DigHoleHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/testing/TestWorld.h"
#include "game/gameplay/misc/AutoEndHelper.h"

namespace game {
namespace {

struct DigFixture : ::testing::Test {
    engine::testing::TestWorld world;
    DigHoleHelper* digger = nullptr;
    engine::GameObject* holeTemplate = nullptr;
    engine::GameObject* ground = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        holeTemplate = engine::GameObject::Create("HoleTemplate");
        holeTemplate->AddComponent<AutoEndHelper>()->completeDuration = 1;
        holeTemplate->SetActive(false);
        ground = engine::GameObject::Create("Soil");
        // Standing at x = 10 keeps local and world positions apart: a dig at local x = 2 must be
        // logged as 12, while the hole's local position stays 2.
        ground->transform()->SetPosition({10, 0, 0});
        digger = ground->AddComponent<DigHoleHelper>();
        digger->holePool = {holeTemplate};
        digger->onDig2.AddListener(this, [this](engine::GameObject* h) {
            log.push_back("dig2:" + std::string(h ? "hole" : "null"));
        });
        digger->onDig.AddListener(this, [this](engine::Vector3 p) {
            log.push_back("dig:" + std::to_string(static_cast<int>(p.x)));
        });
        digger->onDiggedEnd.AddListener(this,
                                        [this](engine::GameObject*) { log.push_back("ended"); });
    }
};

TEST_F(DigFixture, DigRaisesItsTwoEventsInOrderAndTheHoleReturnsToThePool) {
    engine::GameObject* hole = digger->Dig({2, 0, 0}, {0, 1, 0}, ground->transform());
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"dig2:hole", "dig:12"}));
    EXPECT_EQ(hole->transform()->parent(), ground->transform());
    EXPECT_EQ(hole->transform()->localPosition(), engine::Vector3(2, 0, 0));
    // Turned about the normal only.
    const engine::Vector3 up = hole->transform()->localRotation() * engine::Vector3(0, 1, 0);
    // The normal points straight up, so a turn about it by whatever angle leaves the up direction
    // at y = 1.
    EXPECT_NEAR(up.y, 1, 1e-5f);
    EXPECT_TRUE(engine::ObjectPool::Get().IsSpawned(hole));

    // The copy brings the template's duration of 1 s with it, so 1.1 s takes it past its end.
    world.Advance(1.1f, 0.05f);
    EXPECT_EQ(log.back(), "ended");
    EXPECT_FALSE(engine::ObjectPool::Get().IsSpawned(hole));
    EXPECT_EQ(engine::ObjectPool::Get().CountPooled(holeTemplate), 1);
}

TEST_F(DigFixture, ForceClearEndsAtOnce) {
    engine::GameObject* hole = digger->Dig({0, 0, 0}, {0, 0, 1}, nullptr);
    ASSERT_NE(hole, nullptr);
    digger->TryForceClearHole(hole);
    EXPECT_EQ(log.back(), "ended");
    digger->TryForceClearHole(hole);  // a hole already back in the pool is not ended twice
    // The entries are counted because the last one would read "ended" after a second end as well.
    int ended = 0;
    for (const auto& l : log)
        ended += l == "ended";
    EXPECT_EQ(ended, 1);
    // Null is accepted and must simply do nothing.
    digger->TryForceClearHole(nullptr);
}

TEST_F(DigFixture, NoTemplateDigsNothing) {
    digger->holePool.clear();
    // Emptied first, so that the warning found below can only come from this Dig.
    engine::Log::ClearRecent();
    EXPECT_EQ(digger->Dig({0, 0, 0}, {0, 1, 0}, nullptr), nullptr);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "no hole template"));
    // Without a hole neither of the two dig events may be raised.
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace game
