/*
 * Checks the life of an AutoEndHelper: Init raises the spawn slot, then a timed wait or ForceEnd
 * raises the complete slot, and last the callback given to Init receives the helper. The fixture
 * writes all three into one log, so the tests check their order as well as their number.
 */
#include "game/gameplay/misc/AutoEndHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace game {
namespace {

struct AutoEndFixture : ::testing::Test {
    engine::testing::TestWorld world;
    AutoEndHelper* helper = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        helper = engine::GameObject::Create("Hole")->AddComponent<AutoEndHelper>();
        helper->onSpawn.AddListener(this, [this] { log.push_back("spawn"); });
        helper->onComplete.AddListener(this, [this] { log.push_back("complete"); });
    }
    void Init() {
        helper->Init(
            [this](AutoEndHelper* h) { log.push_back(h == helper ? "end(self)" : "end(other)"); });
    }
};

TEST_F(AutoEndFixture, EndsAfterItsDurationCompleteThenEnd) {
    helper->completeDuration = 1.5f;
    Init();
    EXPECT_EQ(log, std::vector<std::string>{"spawn"});
    // 1.4 s stays two steps short of the 1.5 s duration and the next 0.2 s carries the total to
    // 1.6 s, so the end falls inside the second advance even with rounding in the steps.
    world.Advance(1.4f, 0.05f);
    EXPECT_EQ(log.size(), 1u);
    world.Advance(0.2f, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"spawn", "complete", "end(self)"}));
    EXPECT_TRUE(helper->IsEnded());
    world.Advance(3, 0.05f);  // the callback is forgotten: nothing more
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(AutoEndFixture, ManualEndNeverEndsByItself) {
    helper->manualEnd = true;
    Init();
    world.Advance(30, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"spawn"});
    EXPECT_FALSE(helper->IsEnded());
    helper->ForceEnd();
    EXPECT_EQ(log, (std::vector<std::string>{"spawn", "complete", "end(self)"}));
}

TEST_F(AutoEndFixture, ForceEndStopsTheWaitAndEndsOnce) {
    Init();
    world.Advance(0.5f, 0.05f);
    helper->ForceEnd();
    helper->ForceEnd();  // already ended: the mark is not handed back twice
    world.Advance(3, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"spawn", "complete", "end(self)"}));
    // A new Init starts a new life.
    Init();
    // The duration is left at its default here, and 2.1 s has to cover it. The second life adds
    // three entries to the first three, which makes six.
    world.Advance(2.1f, 0.05f);
    EXPECT_EQ(log.size(), 6u);
}

}  // namespace
}  // namespace game
