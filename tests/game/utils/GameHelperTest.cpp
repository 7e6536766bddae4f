/*
 * Checks GameHelper's static helpers: the panel type read from a name, and switching lists of
 * objects or a parent's children on and off.
 */
#include "game/utilities/GameHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/testing/TestWorld.h"

namespace game {
namespace {

struct PanelCase {
    const char* name;
    PanelType type;
};

class GameHelperPanelTypeTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(GameHelperPanelTypeTest, WordInTheNameGivesTheLayer) {
    EXPECT_EQ(GameHelper::GetPanelType(GetParam().name), GetParam().type);
}

// The mixed names fix the precedence: "PopupScreenMix" is a Screen and "PopupNotification" a
// Popup, so Screen is tested before Popup and Popup before Notification. "Noti" alone is enough
// for the last. A name without such a word, or an empty one, gives None.
INSTANTIATE_TEST_SUITE_P(Table, GameHelperPanelTypeTest,
                         ::testing::Values(PanelCase{"PlayScreen", PanelType::Screen},
                                           PanelCase{"PopupSetting", PanelType::Popup},
                                           PanelCase{"NotiPanel", PanelType::Notification},
                                           PanelCase{"PopupScreenMix", PanelType::Screen},
                                           PanelCase{"PopupNotification", PanelType::Popup},
                                           PanelCase{"Loading", PanelType::None},
                                           PanelCase{"", PanelType::None}));

TEST(GameHelperTest, SetActiveSwitchesEveryObjectAndSkipsEmptyOnes) {
    engine::testing::TestWorld world;
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    // The null sits in the middle, so `b` is switched only if the loop goes on past it.
    std::vector<engine::GameObject*> objects{a, nullptr, b};
    GameHelper::SetActive(objects, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());

    std::vector<engine::Ref<engine::GameObject>> refs{a, b};
    GameHelper::SetActive(refs, true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());

    GameHelper::SetActive(std::vector<engine::GameObject*>{}, false);  // nothing to do
}

TEST(GameHelperTest, SetChildActiveGivesTheExceptionTheOpposite) {
    engine::testing::TestWorld world;
    auto* parent = engine::GameObject::Create("parent");
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < 3; ++i)
        children.push_back(engine::GameObject::Create("c", parent));

    // The index picks the exception: child 1 gets the opposite of false and stays on, while 0 and
    // 2 go off.
    GameHelper::SetChildActive(parent->transform(), false, 1);
    EXPECT_FALSE(children[0]->activeSelf());
    EXPECT_TRUE(children[1]->activeSelf());
    EXPECT_FALSE(children[2]->activeSelf());

    // No child has index -1, so all three get the value itself, including the two switched off
    // above.
    GameHelper::SetChildActive(parent->transform(), true, -1);  // no exception
    for (auto* child : children)
        EXPECT_TRUE(child->activeSelf());
    // A null parent must simply return.
    GameHelper::SetChildActive(nullptr, true, 0);
}

}  // namespace
}  // namespace game
