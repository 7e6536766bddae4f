// The shipped quest panel on the play screen of level 1: a card per offered quest, the first
// expanded, rows that tick when their steps are done, and a place on screen clear of the title
// strip, the joystick and the action buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Content.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/hud/quest/QuestItemUI.h"
#include "game/ui/hud/quest/QuestPanel.h"
#include "game/ui/hud/quest/QuestStepItemUI.h"
#include "game/ui/panels/PlayScreen.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

// Plays the shipped level 1 in process and compares the quest panel with the quest configs, then
// with the layout around it. Both tests call Start() first, which fills screen and panel; the card
// helpers read through panel and would dereference null before that. Layout is judged on boxes
// from BoxOf, and Overlaps uses strict comparisons, so boxes that only share an edge count as
// apart.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Taking the minimum and maximum over the corners makes the result independent of their order. The
// transform must belong to an object with a RectTransform, as the pointer is used unchecked.
Box BoxOf(const engine::Transform* t) {
    auto* rect = t->gameObject()->GetComponent<engine::RectTransform>();
    const auto corners = rect->GetWorldCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        box.left = std::min(box.left, c.x);
        box.right = std::max(box.right, c.x);
        box.bottom = std::min(box.bottom, c.y);
        box.top = std::max(box.top, c.y);
    }
    return box;
}

class ShippedQuestPanelTest : public lumora::testing::ShippedWorldTest {
protected:
    ShippedQuestPanelTest() : ShippedWorldTest("questpanel") {}

    // Returns void because ASSERT macros need it; the results are left in the fields.
    void Start() {
        // Set before the level loads, so the layout does not depend on the machine's display.
        engine::Screen::SetResolution(1280, 720, false);
        StartLevel();
        // StartLevel stops at the first frame with active quests; these roughly 30 further frames
        // let the panel build and settle its cards.
        Seconds(0.5f);
        screen = game::PlayScreen::Instance();
        ASSERT_NE(screen, nullptr);
        panel = screen->GetComponentInChildren<game::QuestPanel>();
        ASSERT_NE(panel, nullptr);
    }
    // Keeps the panel's order, so comparing the result checks the order of the cards as well as
    // their names.
    std::vector<std::string> Cards() const {
        std::vector<std::string> names;
        for (game::QuestItemUI* card : panel->ActiveCards())
            names.push_back(card->QuestName());
        return names;
    }
    game::QuestItemUI* CardOf(const std::string& name) const {
        for (game::QuestItemUI* card : panel->ActiveCards()) {
            if (card->QuestName() == name) return card;
        }
        return nullptr;
    }

    game::PlayScreen* screen = nullptr;
    game::QuestPanel* panel = nullptr;
};

TEST_F(ShippedQuestPanelTest, LevelOneShowsItsQuestCardsAndTicksARowWhenItsStepIsDone) {
    Start();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Make yourself at home", "Feed the baby",
                                                 "Make breakfast"}));
    game::QuestItemUI* first = panel->ActiveCards().front();
    EXPECT_EQ(panel->FocusedCard(), first);
    EXPECT_TRUE(first->Expanded());
    // The panel and the quest manager must agree on the focus, down to the same config object.
    EXPECT_EQ(game::QuestManager::Instance()->FocusQuest(), first->GetQuestConfig());
    EXPECT_EQ(panel->canvasGroup->alpha(), 1);

    // Each card lists its quest's shown steps, open.
    for (game::QuestItemUI* card : panel->ActiveCards()) {
        SCOPED_TRACE(card->QuestName());
        std::vector<std::string> expected;
        // Expected rows come from the config, so rewording a step needs no change here. Steps not
        // showing are skipped, and the order must match too.
        for (const auto& entry : card->GetQuestConfig()->steps) {
            if (entry.isShowing) expected.push_back(entry.stepConfig->StepDescription());
        }
        std::vector<std::string> shown;
        for (game::QuestStepItemUI* row : card->Rows()) {
            shown.push_back(row->Description());
            EXPECT_EQ(row->Status(), game::QuestStepItemUI::QuestStepStatus::Begin);
        }
        EXPECT_EQ(shown, expected);
    }

    auto step =
        engine::Assets::Load<game::QuestStepConfig>("config/quests/FeedBaby.json#pick_milk_bottle");
    ASSERT_TRUE(step);
    // Finishes the step directly on its config, so the quest need not be played.
    step->Done();
    Seconds(0.1f);
    // Looked up by name after the frames have run, so the check does not rely on the card's
    // position.
    game::QuestItemUI* feed = CardOf("Feed the baby");
    ASSERT_NE(feed, nullptr);
    ASSERT_FALSE(feed->Rows().empty());
    EXPECT_EQ(feed->Rows()[0]->Status(), game::QuestStepItemUI::QuestStepStatus::Done);
    // The next row must stay unticked: one finished step ticks one row.
    EXPECT_EQ(feed->Rows()[1]->Status(), game::QuestStepItemUI::QuestStepStatus::Begin);
}

TEST_F(ShippedQuestPanelTest, ThePanelSitsTopLeftClearOfTheTitleStripAndTheControls) {
    Start();
    // The screen's own rectangle gives the limits in the same world units as the boxes below.
    const Box screenBox = BoxOf(screen->transform());
    // The expanded first card and the collapsed others, with the toggle beside them.
    Box cards = BoxOf(panel->ActiveCards().front()->transform());
    // Grows one box around all the cards. It starts from a real card, since a zeroed box would
    // stretch the result to the origin.
    for (game::QuestItemUI* card : panel->ActiveCards()) {
        const Box b = BoxOf(card->transform());
        cards = {std::min(cards.left, b.left), std::min(cards.bottom, b.bottom),
                 std::max(cards.right, b.right), std::max(cards.top, b.top)};
    }
    const Box toggle = BoxOf(panel->togglePanelButton.get());
    for (const Box& b : {cards, toggle}) {
        EXPECT_GE(b.left, screenBox.left);
        // Y grows upwards: with a screen top of 720, the highest allowed top is 664.
        EXPECT_LE(b.top, screenBox.top - 56);  // below the window's title strip
        // For a screen from 0 to 1280, the right edge must stay below 448.
        EXPECT_LT(b.right, screenBox.left + (screenBox.right - screenBox.left) * 0.35f);
    }
    for (const char* control :
         {"Joystick", "Controls/InteractPanel/Interact", "Controls/InteractPanel/Throw",
          "Controls/InteractPanel/Jump", "Menu/Money", "Menu/SettingsButton"}) {
        SCOPED_TRACE(control);
        engine::Transform* t = screen->transform()->Find(control);
        // A renamed or moved control fails here instead of going unchecked.
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(cards.Overlaps(BoxOf(t)));
        EXPECT_FALSE(toggle.Overlaps(BoxOf(t)));
    }
}

}  // namespace
