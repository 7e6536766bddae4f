/*
 * Checks a tool that returns to its home once its flag is armed, provided tool and home are both
 * out of the camera's view and far enough apart on the floor. MakeTool builds the home and the
 * tool and counts onComeback in comebacks. The tests then raise the flag and advance the world's
 * time, or call the return directly. A return shows as a raised count and as the tool sitting
 * under home at local zero.
 */
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"

#include <gtest/gtest.h>

#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using interact_testing::InteractFixture;

// The camera stands at (0, 1.6, 0) looking along +Z; behind it is out of view.
class AutoComeBackRootTest : public InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
    }
    AutoComeBackRoot* MakeTool(Vector3 at, Vector3 homeAt) {
        home = GameObject::Create("Hook")->transform();
        home->SetPosition(homeAt);
        GameObject* go = GameObject::Create("Shovel");
        go->transform()->SetPosition(at);
        auto* tool = go->AddComponent<AutoComeBackRoot>();
        tool->onComeback.AddListener(this, [this] { ++comebacks; });
        tool->AssignRoot(home);
        Frame();
        return tool;
    }

    engine::Transform* home = nullptr;
    int comebacks = 0;
};

TEST_F(AutoComeBackRootTest, AToolLeftOutOfViewAndFarAwayComesHomeOnceArmed) {
    // Both points lie behind the camera, and on the floor they are sqrt(2*2 + 5*5), about 5.4,
    // apart, which is enough for a return.
    AutoComeBackRoot* tool = MakeTool({1, 0.5f, -8}, {3, 1, -3});
    tool->EnableComeBackFlag();
    world.Advance(0.9f);
    EXPECT_EQ(comebacks, 0);  // armed only after a second
    EXPECT_FALSE(tool->ComeBackFlag());
    world.Advance(0.3f);
    EXPECT_EQ(comebacks, 1);
    EXPECT_EQ(tool->transform()->parent(), home);
    EXPECT_EQ(tool->transform()->localPosition(), Vector3(0, 0, 0));
    // The flag is down both before arming and after the return, so the count above is what proves
    // that the tool came back.
    EXPECT_FALSE(tool->ComeBackFlag());
}

TEST_F(AutoComeBackRootTest, WhatIsInViewOrCloseStaysWhereItIs) {
    struct Case {
        const char* what;
        Vector3 tool, home;
    };
    // Each case breaks one condition only. The third is out of view but just sqrt(3*3 + 1*1),
    // about 3.2, from its home.
    const Case cases[] = {
        {"tool in view, however far", {0, 1, 30}, {3, 1, -3}},
        {"home in view", {1, 0.5f, -8}, {0, 1, 4}},
        {"behind, within reach", {0, 0.5f, -4}, {3, 1, -3}},
        // The floor plane counts: 10 m below but 3 m away is near.
        {"far only in height", {0, -8.4f, -3}, {3, 1, -3}},
    };
    for (const Case& c : cases) {
        comebacks = 0;
        AutoComeBackRoot* tool = MakeTool(c.tool, c.home);
        tool->EnableComeBackFlag();
        world.Advance(3);
        EXPECT_EQ(comebacks, 0) << c.what;
        EXPECT_EQ(tool->transform()->parent(), nullptr) << c.what;
        // All cases share one counter, so the old tool must not live on into the next case.
        engine::Object::Destroy(tool->gameObject());
    }
}

TEST_F(AutoComeBackRootTest, DisablingTheFlagCancelsAPendingArming) {
    AutoComeBackRoot* tool = MakeTool({1, 0.5f, -8}, {3, 1, -3});
    tool->EnableComeBackFlag();
    world.Advance(0.5f);
    tool->DisableComeBackFlag();
    world.Advance(2);
    EXPECT_EQ(comebacks, 0);
}

TEST_F(AutoComeBackRootTest, ComingBackByHandNeedsAHome) {
    AutoComeBackRoot* tool = MakeTool({1, 0.5f, -8}, {3, 1, -3});
    tool->AssignRoot(nullptr);
    tool->ComeBackRoot();
    EXPECT_EQ(comebacks, 0);
    tool->AssignRoot(home);
    tool->ComeBackRootWithDelayShow();
    EXPECT_EQ(comebacks, 1);
    EXPECT_EQ(tool->transform()->position(), home->position());
}

TEST(AutoComeBackRootDistance, IsMeasuredOnTheFloorPlane) {
    // The points differ by 3 in x and 4 in z, which gives 5; the 12 units between their heights do
    // not count.
    EXPECT_FLOAT_EQ(AutoComeBackRoot::FloorDistance({0, 10, 0}, {3, -2, 4}), 5);
}

}  // namespace
}  // namespace game
