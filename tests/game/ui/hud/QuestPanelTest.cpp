// The quest panel on the shipped templates: a card per active quest, at most one expanded (the
// runner's focus quest), rows that follow their steps, and cards that leave half a second after
// their quest.
#include "game/ui/hud/quest/QuestPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/TypeSound.h"
#include "game/ui/hud/quest/QuestItemUI.h"
#include "game/ui/hud/quest/QuestStepItemUI.h"
#include "game/utils/AudioAssistant.h"
#include "tests/game/quests/QuestFixture.h"

namespace game {
namespace {

using Status = QuestStepItemUI::QuestStepStatus;

// Quests enter through the fixture's runner and the tests read the cards back from the panel. The
// runner's focus quest and the panel's focused card are two records of one choice, so the tests
// check both, above all where one could change without the other.
class QuestPanelTest : public testing::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        auto* canvas = engine::RectTransform::Create("UI");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        ui = canvas->gameObject();
        auto shipped = world.content().LoadTemplate("ui/hud/QuestPanel.json");
        ASSERT_TRUE(shipped.ok()) << shipped.ErrorText();
        // Created under the canvas, so destroying the canvas object takes the panel with it.
        auto* copy = engine::Instantiate(shipped.value, canvas->transform());
        panel = copy->GetComponent<QuestPanel>();
        ASSERT_NE(panel, nullptr);
        world.StepFrames(1);
    }
    // The steps are the fixture's: the panel goes before them.
    void TearDown() override {
        // Immediate, because no frame runs between here and the base tear-down to finish a normal
        // Destroy. The pointer is null when a test has already destroyed the canvas itself.
        if (ui) engine::Object::DestroyImmediate(ui);
        QuestFixture::TearDown();
    }

    // A quest of two open steps.
    QuestConfig* TwoStepQuest(const std::string& name) {
        return Quest(name, {{Step(name + " 1")}, {Step(name + " 2")}});
    }
    // Finishes the steps in their listed order. The last one completes the quest, and its card
    // leaves ActiveCards within this call, with no frame in between.
    void Complete(QuestConfig* quest) {
        for (auto& entry : quest->steps)
            entry.stepConfig->Done();
    }
    // Names in the panel's order. A card on its way out is missing here although its object still
    // exists for a while.
    std::vector<std::string> Cards() const {
        std::vector<std::string> names;
        for (QuestItemUI* card : panel->ActiveCards())
            names.push_back(card->QuestName());
        return names;
    }
    // Looks the list up anew each time, so Card(0) is a different card once the first quest has
    // left. Tests that follow a leaving card keep their own reference for that reason. An index
    // out of range throws.
    QuestItemUI* Card(int i) const { return panel->ActiveCards().at(static_cast<size_t>(i)); }
    static float Height(QuestItemUI* card) { return card->rectTrans->sizeDelta().y; }
    float Alpha() const { return panel->canvasGroup->alpha(); }

    engine::GameObject* ui = nullptr;
    QuestPanel* panel = nullptr;
};

// An expanded card with two listed steps is 192 high and a collapsed one 50. No time is advanced
// here, so both heights have to be set on arrival.
TEST_F(QuestPanelTest, TheFirstQuestArrivesExpandedAtOnceAndLaterOnesCollapsed) {
    EXPECT_EQ(Alpha(), 0);  // no quest yet
    QuestConfig* first = TwoStepQuest("First");
    runner->AddQuest(first);
    ASSERT_EQ(Cards(), std::vector<std::string>{"First"});
    QuestItemUI* card = Card(0);
    EXPECT_EQ(panel->FocusedCard(), card);
    EXPECT_EQ(runner->FocusQuest(), first);
    EXPECT_TRUE(card->Expanded());
    EXPECT_EQ(Height(card), 192);  // no animation
    EXPECT_EQ(card->questDescriptionCanvasGroup->alpha(), 1);
    EXPECT_EQ(card->questNameText->text(), "First");
    EXPECT_EQ(Alpha(), 1);

    // A later quest must leave both records of the focus alone.
    runner->AddQuest(TwoStepQuest("Second"));
    EXPECT_EQ(Cards(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_FALSE(Card(1)->Expanded());
    EXPECT_EQ(Height(Card(1)), 50);
    EXPECT_EQ(Card(1)->questDescriptionCanvasGroup->alpha(), 0);
    EXPECT_EQ(panel->FocusedCard(), card);
    EXPECT_EQ(runner->FocusQuest(), first);
}

TEST_F(QuestPanelTest, TappingTheExpandedCardClearsTheFocusUntilAnotherIsTapped) {
    QuestConfig* second = TwoStepQuest("Second");
    runner->AddQuest(TwoStepQuest("First"));
    runner->AddQuest(second);
    // What a tap on the card does. On the expanded card it works as a switch: the card collapses,
    // the runner's focus is cleared too, and no other card takes its place.
    Card(0)->FocusQuest();
    EXPECT_EQ(runner->FocusQuest(), nullptr);
    EXPECT_EQ(panel->FocusedCard(), nullptr);
    // Long enough for the height animation to end. The heights are compared exactly, so the
    // animation has to land on its target and not merely near it.
    world.Advance(0.3f);
    EXPECT_EQ(Height(Card(0)), 50);
    EXPECT_EQ(Height(Card(1)), 50);

    Card(1)->FocusQuest();
    EXPECT_EQ(runner->FocusQuest(), second);
    world.Advance(0.3f);
    EXPECT_EQ(Height(Card(1)), 192);
    EXPECT_EQ(Card(1)->questDescriptionCanvasGroup->alpha(), 1);
}

TEST_F(QuestPanelTest, HalfASecondAfterTheFocusedQuestLeavesTheFirstRemainingCardExpands) {
    QuestConfig* first = TwoStepQuest("First");
    QuestConfig* second = TwoStepQuest("Second");
    runner->AddQuest(first);
    runner->AddQuest(second);
    runner->AddQuest(TwoStepQuest("Third"));
    // Unlike a raw pointer, the reference turns false once the card is destroyed, which lets the
    // test watch the object go.
    engine::Ref<QuestItemUI> leaving = Card(0);
    Complete(first);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Second", "Third"}));
    // The focus is empty during the wait; the next card is chosen only when the leaving one is
    // gone.
    EXPECT_EQ(panel->FocusedCard(), nullptr);
    world.Advance(0.4f);
    EXPECT_TRUE(leaving);  // still shown
    EXPECT_EQ(runner->FocusQuest(), nullptr);
    // Now 0.6 s after the quest ended, so the half second ran out no more than about 0.1 s ago.
    // The next card is therefore still growing, and its height is below 192.
    world.Advance(0.2f);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(runner->FocusQuest(), second);
    EXPECT_EQ(panel->FocusedCard(), Card(0));
    EXPECT_LT(Height(Card(0)), 192);  // animated
    world.Advance(0.2f);
    EXPECT_EQ(Height(Card(0)), 192);
}

// The same wait as for a focused quest, but the focus rule that runs at its end must find a focus
// already there and keep it.
TEST_F(QuestPanelTest, AnUnfocusedQuestLeavingKeepsTheFocus) {
    QuestConfig* first = TwoStepQuest("First");
    QuestConfig* second = TwoStepQuest("Second");
    runner->AddQuest(first);
    runner->AddQuest(second);
    Complete(second);
    world.Advance(0.6f);
    EXPECT_EQ(Cards(), std::vector<std::string>{"First"});
    EXPECT_EQ(runner->FocusQuest(), first);
    EXPECT_EQ(panel->FocusedCard(), Card(0));
    EXPECT_EQ(Alpha(), 1);
}

// Here the two records disagree: the runner has no focus while the panel still has an expanded
// card. When the removal ends, the panel has to give that card's quest back to the runner.
// Handling it like a tap would collapse the card, as a tap on an expanded one does.
TEST_F(QuestPanelTest, ARemovalWhileTheRunnerLostTheFocusKeepsTheExpandedCardExpanded) {
    QuestConfig* first = TwoStepQuest("First");
    QuestConfig* second = TwoStepQuest("Second");
    runner->AddQuest(first);
    runner->AddQuest(second);
    runner->UpdateFocusQuest(nullptr);  // someone else cleared it; the card still shows expanded
    Complete(second);
    world.Advance(0.6f);
    EXPECT_EQ(runner->FocusQuest(), first);
    EXPECT_EQ(panel->FocusedCard(), Card(0));
    EXPECT_TRUE(Card(0)->Expanded());
}

TEST_F(QuestPanelTest, TheLastQuestLeavingHidesThePanel) {
    QuestConfig* only = TwoStepQuest("Only");
    runner->AddQuest(only);
    Complete(only);
    // The list of cards is already empty, but the panel must stay visible until the last card has
    // finished leaving.
    EXPECT_EQ(Alpha(), 1);
    world.Advance(0.6f);
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(Alpha(), 0);
    // Alpha and raycast blocking are separate settings, so an invisible panel would go on taking
    // touches if only its alpha were changed.
    EXPECT_FALSE(panel->canvasGroup->blocksRaycasts());
}

// A tap within the half second must change neither record, or the runner would focus a quest it no
// longer has. It must not upset the wait either: at 0.6 s the second quest gets the focus as
// usual.
TEST_F(QuestPanelTest, ACardLeavingCannotBeFocusedByATap) {
    QuestConfig* first = TwoStepQuest("First");
    QuestConfig* second = TwoStepQuest("Second");
    runner->AddQuest(first);
    runner->AddQuest(second);
    engine::Ref<QuestItemUI> leaving = Card(0);
    Complete(first);
    world.Advance(0.2f);
    leaving->FocusQuest();  // its button still shows for half a second
    EXPECT_EQ(runner->FocusQuest(), nullptr);
    EXPECT_EQ(panel->FocusedCard(), nullptr);
    world.Advance(0.4f);
    EXPECT_EQ(runner->FocusQuest(), second);
    EXPECT_EQ(panel->FocusedCard(), Card(0));
}

TEST_F(QuestPanelTest, DisablingThePanelWithARemovalPendingNeverFocusesTheRemovedCard) {
    QuestConfig* first = TwoStepQuest("First");
    QuestConfig* second = TwoStepQuest("Second");
    runner->AddQuest(first);
    runner->AddQuest(second);
    engine::Ref<QuestItemUI> leaving = Card(0);
    Complete(first);
    world.Advance(0.1f);
    // Switches off the component and not its object, with 0.4 s of the wait still to go.
    panel->SetEnabled(false);
    world.Advance(1.0f);
    // The removal must still be completed while the panel is off. The check comes after a full
    // second, so it does not fix the moment at which the card goes.
    EXPECT_FALSE(leaving);
    // No focus is chosen by a disabled panel, although a card remains that could take it; the
    // choice is put off until the panel is enabled.
    EXPECT_EQ(runner->FocusQuest(), nullptr);
    EXPECT_EQ(Cards(), std::vector<std::string>{"Second"});

    // Shown again, the focus rule that was due runs at once.
    panel->SetEnabled(true);
    EXPECT_EQ(runner->FocusQuest(), second);
    EXPECT_EQ(panel->FocusedCard(), Card(0));
    // No time has passed since the panel was enabled, so this height is set directly and not
    // animated.
    EXPECT_EQ(Height(Card(0)), 192);
}

TEST_F(QuestPanelTest, ListenersGoWhenThePanelIsDisabledOrDestroyed) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    runner->AddQuest(Quest("Q", {{a}, {b}}));
    // Counts are taken while the panel listens and later compared by difference, because the
    // fixture listens to the same steps and a fixed number would include it.
    const int added = runner->onAddNewQuest.Count();
    const int removed = runner->onRemoveCompletedQuest.Count();
    const int doneA = a->onStepDone.Count();
    const int resetB = b->onStepReset.Count();

    // Each count must fall by exactly one: the panel's own listeners on the runner, and those of
    // the rows on their steps. A drop of more would mean that someone else's listener was removed.
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(runner->onAddNewQuest.Count(), added - 1);
    EXPECT_EQ(runner->onRemoveCompletedQuest.Count(), removed - 1);
    EXPECT_EQ(a->onStepDone.Count(), doneA - 1);
    EXPECT_EQ(b->onStepReset.Count(), resetB - 1);

    // What happened meanwhile shows when the panel is back.
    a->Done();
    QuestConfig* later = TwoStepQuest("Later");
    runner->AddQuest(later);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(runner->onAddNewQuest.Count(), added);
    // Back to the first count, not above it: hiding and showing must not leave a row listening
    // twice.
    EXPECT_EQ(a->onStepDone.Count(), doneA);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Q", "Later"}));
    EXPECT_EQ(Card(0)->Rows()[0]->Status(), Status::Done);

    // A card on its way out stops following its steps at once.
    engine::Ref<QuestItemUI> leaving = Card(0);
    // The first step is done already, so this completes the quest and its card starts to leave.
    b->Done();
    EXPECT_TRUE(leaving);
    EXPECT_EQ(a->onStepDone.Count(), doneA - 1);
    EXPECT_EQ(b->onStepReset.Count(), resetB - 1);

    engine::Object::DestroyImmediate(ui);
    // Cleared so that TearDown does not destroy the canvas a second time.
    ui = nullptr;
    EXPECT_EQ(runner->onAddNewQuest.Count(), added - 1);
    EXPECT_EQ(later->steps[0].stepConfig->onStepDone.Count(), 1);  // the fixture's own
}

// B requires A and is done from the start, while A is not. A's row is then drawn as done because a
// step that needs it is done, yet A's own IsDone stays false: this concerns the display only. C is
// required by nothing that is done, so it stays at Begin.
TEST_F(QuestPanelTest, ADoneStepShowsTheStepsItRequiresAsDone) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B", /*resetOnStart=*/false);
    QuestStepConfig* c = Step("C");
    b->SetIsDone(true);  // done before the quest starts, and kept
    runner->AddQuest(Quest("Q", {{a}, {b, {a}}, {c}}));
    const std::vector<QuestStepItemUI*> rows = Card(0)->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(a->IsDone());
    EXPECT_EQ(rows[0]->Status(), Status::Done);
    EXPECT_EQ(rows[1]->Status(), Status::Done);
    EXPECT_EQ(rows[2]->Status(), Status::Begin);
    EXPECT_EQ(rows[0]->Description(), "A");
    // Drawn done on arrival: the tick sounds (repeats in one frame merge into one).
    const auto& played = AudioAssistant::MixBuffer();
    // Two rows arrive done, yet the buffer may hold the sound only once.
    EXPECT_EQ(std::count(played.begin(), played.end(), TypeSound::StepComplete), 1);
    // The open row is the focused one; done rows stay bright.
    EXPECT_EQ(rows[2]->canvasGroup->alpha(), 1);
    EXPECT_EQ(rows[0]->canvasGroup->alpha(), 1);
}

// Reset is a state of its own: it needs a step that was done and then undone. In both colour lists
// index 0 is for done and index 1 for not done.
TEST_F(QuestPanelTest, AStepUndoneAfterItWasDoneShowsResetInTheNotDoneColours) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestStepConfig* c = Step("C");
    runner->AddQuest(Quest("Q", {{a}, {b, {a}}, {c}}));
    QuestStepItemUI* row = Card(0)->Rows()[0];
    a->Done();
    EXPECT_EQ(row->Status(), Status::Done);
    EXPECT_EQ(row->stepBg->color(), row->bgColors[0]);
    EXPECT_EQ(row->stepDescriptionText->color(), row->textColors[0]);

    a->ResetStep();
    EXPECT_EQ(row->Status(), Status::Reset);
    EXPECT_EQ(row->stepBg->color(), row->bgColors[1]);
    EXPECT_EQ(row->stepDescriptionText->color(), row->textColors[1]);
    // Guards the colour checks above: if the template had the same colour twice, they would pass
    // whichever one the row used.
    EXPECT_NE(row->bgColors[0], row->bgColors[1]);
    EXPECT_NE(row->textColors[0], row->textColors[1]);
    // Only the reset icon shows.
    EXPECT_TRUE(row->stepStatusMap.at(Status::Reset)->activeSelf());
    EXPECT_FALSE(row->stepStatusMap.at(Status::Done)->activeSelf());
    EXPECT_FALSE(row->stepStatusMap.at(Status::Begin)->activeSelf());
    EXPECT_EQ(Card(0)->Rows()[1]->Status(), Status::Begin);  // never done

    // Reset is not the end of the road; the row has to go back to Done when the step is done
    // again.
    a->Done();
    EXPECT_EQ(row->Status(), Status::Done);
}

// Only entries marked as showing get a row, and the height follows the rows and not the steps. Two
// steps with one listed give one row and a height of 135; with both listed it is 192.
TEST_F(QuestPanelTest, AQuestWithFewerThanTwoListedStepsExpandsToTheSmallHeight) {
    struct Case {
        const char* name;
        std::vector<bool> showing;
        float height;
    };
    for (const Case& c :
         {Case{"none listed", {false, false}, 135}, Case{"one listed", {true, false}, 135},
          Case{"two listed", {true, true}, 192}}) {
        SCOPED_TRACE(c.name);
        std::vector<testing::Entry> entries;
        for (bool showing : c.showing)
            entries.push_back({Step(std::string(c.name) + " step"), {}, showing});
        QuestConfig* quest = Quest(c.name, entries);
        runner->AddQuest(quest);
        QuestItemUI* card = panel->ActiveCards().back();
        EXPECT_EQ(card->Rows().size(),
                  static_cast<size_t>(std::count(c.showing.begin(), c.showing.end(), true)));
        // Fatal on purpose: the height below means something only for the expanded card.
        ASSERT_EQ(panel->FocusedCard(), card);  // the only card
        EXPECT_EQ(Height(card), c.height);
        // The quest is removed and its half second waited out, so the next one arrives on an empty
        // panel and expands. Otherwise it would come in collapsed, at 50.
        runner->ForceRemoveQuest(quest);
        world.Advance(0.6f);
    }
}

// The second quest has no reward set, so its badge must be hidden rather than show a zero.
TEST_F(QuestPanelTest, TheRewardBadgeShowsOnlyAMoneyReward) {
    QuestConfig* paid = TwoStepQuest("Paid");
    paid->SetMoneyReward(45);
    runner->AddQuest(paid);
    runner->AddQuest(TwoStepQuest("Free"));
    EXPECT_TRUE(Card(0)->moneyContainer->activeSelf());
    EXPECT_EQ(Card(0)->moneyRewardText->text(), "45");
    EXPECT_FALSE(Card(1)->moneyContainer->activeSelf());
}

// The panel slides left by its own width: x goes from 0 to minus the width and back, while y stays
// as the template has it. The toggle's icon is mirrored while the panel is shown, and the button
// is larger while it is hidden.
TEST_F(QuestPanelTest, TheToggleSlidesThePanelOffItsWidthAndBack) {
    runner->AddQuest(TwoStepQuest("Q"));
    engine::RectTransform* rect = panel->panelRectTrans.get();
    const engine::Vector2 shown = rect->anchoredPosition();
    world.Advance(0.2f);
    EXPECT_EQ(panel->toggleIcon->localScale().x, -1);
    panel->TogglePanel();
    world.Advance(0.2f);
    EXPECT_FALSE(panel->IsShowPanel());
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(-rect->sizeDelta().x, shown.y));
    EXPECT_FLOAT_EQ(panel->togglePanelButton->localScale().x, 1.35f);
    EXPECT_EQ(panel->toggleIcon->localScale().x, 1);
    panel->TogglePanel();
    world.Advance(0.2f);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, shown.y));
    EXPECT_FLOAT_EQ(panel->togglePanelButton->localScale().x, 1);
}

}  // namespace
}  // namespace game
