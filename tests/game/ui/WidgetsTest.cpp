// The game's widgets: buttons that tween in, out and under the finger, tab strips that know
// their first available tab, single-selection lists and the scroll follower.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/ButtonAnim.h"
#include "game/ui/widgets/LMButton.h"
#include "game/ui/widgets/SelectableList.h"
#include "game/ui/widgets/Tabs.h"
#include "game/ui/widgets/UIScrollFollowHelper.h"

namespace game {
namespace {

// Exercises the widgets through the calls that the UI would make, such as Hide, OnPointerDown and
// OnClick, with no event system or input behind them. The button tests share a fixture that adds a
// canvas group, a button and its tweens, then step the clock to read scale, alpha and active
// state. Tabs and lists are put together from bare objects and initialised once their entries are
// in place. The scroll follower is checked as a pure calculation without a world.
class WidgetsTest : public ::testing::Test {
protected:
    // A button with a canvas group and tweens of `hide` kind and a press squeeze.
    LMButton* MakeButton(HideAnimType hide) {
        engine::GameObject* go = engine::RectTransform::Create("Button")->gameObject();
        group = go->AddComponent<engine::CanvasGroup>();
        auto* button = go->AddComponent<LMButton>();
        anim = go->AddComponent<ButtonAnim>();
        anim->hideAnimType = hide;
        anim->showAnimType = ShowAnimType::FromScale;
        anim->pressAnimType = PressAnimType::Scale;
        return button;
    }

    engine::testing::TestWorld world;
    engine::CanvasGroup* group = nullptr;
    ButtonAnim* anim = nullptr;
};

TEST_F(WidgetsTest, AShrinkingButtonStaysUntilItsTweenEndsAndComesBackWhole) {
    LMButton* button = MakeButton(HideAnimType::ToScale);
    // MakeButton never assigns buttonAnim, so this checks that the button and its tweens have
    // found each other; Hide could not animate otherwise.
    ASSERT_EQ(button->buttonAnim.get(), anim);
    button->Hide(false);
    world.Advance(0.2f);
    // The object has to stay active during the shrink, as deactivating it at once would cut the
    // tween off.
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_LT(button->transform()->localScale().x, 1);
    // Shown again during the shrink: it starts over from full alpha and scale.
    anim->ShowAnim(nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0);  // a pop fades in from nothing
    // Long enough for the pop to end. The button must also still be active, which shows that the
    // interrupted shrink no longer deactivates it.
    world.Advance(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    button->Hide(false);
    world.Advance(0.5f);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // Without tweens, or instant, it goes at once.
    button->Show(true);
    // The argument true asks for no tween, so the check follows with no time passed. Show comes
    // first because the last Hide left the button inactive.
    button->Hide(true);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, ADisabledButtonDoesNotSqueezeUnderTheFinger) {
    LMButton* button = MakeButton(HideAnimType::None);
    engine::PointerEventData press;
    anim->OnPointerDown(press);
    world.Advance(0.3f);
    // The squeeze holds at 0.95 for as long as the finger is down; only the release brings the
    // scale back to 1.
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.95f);
    anim->OnPointerUp(press);
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1);
    button->SetInteractable(false);
    // The tweens receive the press directly, so they must ask the button whether it is
    // interactable for the scale to stay at 1.
    anim->OnPointerDown(press);
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1);
}

// One call of SetTabEnable and the first available index expected after it. The steps run on the
// same strip, so each result depends on those before it.
struct TabStep {
    bool enable;
    int index;
    int minAfter;
};

TEST_F(WidgetsTest, TheFirstAvailableTabFollowsTheTabsTurnedOffAndOn) {
    auto* tabs = engine::GameObject::Create("Tabs")->AddComponent<Tabs>();
    for (int i = 0; i < 3; ++i) {
        auto* button = engine::GameObject::Create("Tab")->AddComponent<TabButton>();
        button->content = engine::GameObject::Create("Page")->AddComponent<TabContent>();
        tabs->buttons.emplace_back(button);
    }
    // Init runs once all three buttons are in the list, each with its page assigned.
    tabs->Init();
    // Turning off 0, 1 and 2 moves the first available index to 1, 2 and then 3, the tab count,
    // which stands for no tab at all. Turning 0 on brings it back to 0. Turning off 1, already
    // off, changes nothing, and neither does index 7, which lies outside the strip.
    const std::vector<TabStep> steps = {{false, 0, 1}, {false, 1, 2}, {false, 2, 3},
                                        {true, 0, 0},  {false, 1, 0}, {false, 7, 0}};
    for (const TabStep& s : steps) {
        tabs->SetTabEnable(s.enable, s.index);
        EXPECT_EQ(tabs->MinAvailableTabIndex(), s.minAfter) << s.enable << " " << s.index;
    }
    // A tap on a tab shows its page alone.
    tabs->buttons[2]->OnClick();
    EXPECT_FALSE(tabs->buttons[0]->content->gameObject()->activeSelf());
    EXPECT_TRUE(tabs->buttons[2]->content->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, ATappedCellIsTheOnlyOneMarked) {
    auto* list = engine::GameObject::Create("List")->AddComponent<BaseSelectableList>();
    std::vector<BaseSelectableItem*> cells;
    for (int i = 0; i < 3; ++i) {
        auto* cell = engine::GameObject::Create("Cell")->AddComponent<BaseSelectableItem>();
        cell->selected = engine::GameObject::Create("Mark");
        cells.push_back(cell);
        // The third cell is left out here so that it can join after Init through AppendItem.
        if (i < 2) list->items.emplace_back(cell);
    }
    list->Init();
    // The list has to hear the taps of an appended cell as well, or the tap on cell 2 below would
    // leave the mark on cell 1.
    list->AppendItem(cells[2]);  // added later, it is heard too
    cells[1]->OnClick();
    EXPECT_FALSE(cells[0]->selected->activeSelf());
    EXPECT_TRUE(cells[1]->selected->activeSelf());
    EXPECT_FALSE(cells[2]->selected->activeSelf());
    // The second tap checks both halves of the change: the old mark goes off and the new one comes
    // on.
    cells[2]->OnClick();
    EXPECT_FALSE(cells[1]->selected->activeSelf());
    EXPECT_TRUE(cells[2]->selected->activeSelf());
}

TEST(ScrollFollowTest, TheFollowerLeansWithTheScrollUpToItsDistance) {
    const engine::Vector2 dist{40, 20};
    EXPECT_EQ(UIScrollFollowHelper::Lean({0, 0}, 1000, dist), engine::Vector2(0, 0));
    // The scroll divided by 1000 gives 0.5 and -0.25, and times the distance of 40 and 20 this is
    // 20 and -5.
    EXPECT_EQ(UIScrollFollowHelper::Lean({500, -250}, 1000, dist), engine::Vector2(20, -5));
    // The ratios of -5 and 3 are held to -1 and 1 on each axis separately, so the lean stops at
    // the full distance with its sign kept.
    EXPECT_EQ(UIScrollFollowHelper::Lean({-5000, 3000}, 1000, dist), engine::Vector2(-40, 20));
}

}  // namespace
}  // namespace game
