/*
 * Checks which events the quest runner raises, and in which order, as quests are added, advanced,
 * paid and removed. A test builds steps and quests through the fixture, acts on them, and compares
 * the strings that Take returns with an exact sequence. Take also empties the record, so a Take
 * whose result is dropped clears away the events of the setup. RecordRunner adds the runner's own
 * events, such as "added Q" and "removed Q", and has to come before the action that should raise
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "tests/game/quests/QuestFixture.h"

namespace game {
namespace {

using Events = std::vector<std::string>;

class QuestRunnerTest : public testing::QuestFixture {};

TEST_F(QuestRunnerTest, TheDoneThatFinishesAQuestRaisesEverythingInOrder) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestConfig* q = Quest("Q", {{a}, {b}});
    runner->AddQuest(q);
    // Removal raises "focus none" when the removed quest has the focus, so Q gets the focus first.
    runner->UpdateFocusQuest(q);
    a->Done();
    RecordRunner();
    Take();
    // Whatever was logged while A was done is dropped here, so the lines compared below come from
    // B's Done.
    engine::Log::ClearRecent();

    b->Done();

    EXPECT_EQ(Take(), (Events{"completeStep B", "done B", "questCompleted Q", "completeQuest Q",
                              "questStepDone B", "focus none", "removed Q"}));
    EXPECT_FALSE(runner->CheckQuestStillExist(q));
    EXPECT_EQ(runner->FocusQuest(), nullptr);
    EXPECT_TRUE(runner->completedQuests.empty());
    // Steps 0 and 1 are behind the quest, so the index ends at 2, one past the last entry, and can
    // no longer be used to read from steps.
    EXPECT_EQ(q->CurrentStepIndex(), 2);
    std::vector<std::string> lines;
    for (const auto& e : engine::Log::Recent())
        lines.push_back(e.text);
    EXPECT_EQ(lines, (Events{"Quest - Step done: B", "Next step!!", "Quest - Complete quest: Q"}));
}

TEST_F(QuestRunnerTest, AddingStartsTheFirstStepAndCountsTheShownSteps) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* hidden = Step("Hidden");
    // The third member of an entry decides whether it is counted for display. With Hidden left
    // out, NumberQuestsDisplay is 1 of 2 entries, yet Hidden is still reset and gets its StepIndex
    // of 1.
    QuestConfig* q = Quest("Q", {{a}, {hidden, {}, false}});
    RecordRunner();

    runner->AddQuest(q);

    EXPECT_EQ(Take(), (Events{"reset A", "reset Hidden", "questStart Q", "start A", "added Q"}));
    EXPECT_EQ(q->NumberQuestsDisplay(), 1);
    EXPECT_EQ(a->MainQuest(), q);
    EXPECT_EQ(hidden->StepIndex(), 1);
    ASSERT_EQ(runner->ActiveQuests().size(), 1u);
    EXPECT_EQ(runner->ActiveQuests()[0].get(), q);

    // Adding an active quest again changes nothing.
    runner->AddQuest(q);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(runner->ActiveQuests().size(), 1u);
}

TEST_F(QuestRunnerTest, AQuestWhoseStepsAreAllDoneIsPaidAndRemovedWhileItIsAdded) {
    // With false here a step keeps its done flag when its quest is added, which is why no "reset
    // A" appears in the events below.
    QuestStepConfig* a = Step("A", false);
    QuestStepConfig* b = Step("B", false);
    a->SetIsDone(true);
    b->SetIsDone(true);
    QuestConfig* q = Quest("Q", {{a}, {b}});
    RecordRunner();
    bool existedWhenAdded = true;
    int key = 0;
    // This handler runs inside AddQuest, after the removal, and asks the runner at that moment.
    // The flag starts as true, so finding it false also proves that the handler ran.
    runner->onAddNewQuest.Add(
        &key, [&](QuestConfig* added) { existedWhenAdded = runner->CheckQuestStillExist(added); });

    runner->AddQuest(q);

    EXPECT_EQ(Take(), (Events{"questStart Q", "questCompleted Q", "completeQuest Q", "removed Q",
                              "added Q"}));
    EXPECT_FALSE(existedWhenAdded);
    EXPECT_TRUE(runner->ActiveQuests().empty());
    EXPECT_EQ(a->MainQuest(), nullptr);
}

TEST_F(QuestRunnerTest, AQuestWithoutStepsIsRemovedUnpaid) {
    QuestConfig* q = Quest("Empty", {});
    RecordRunner();

    runner->AddQuest(q);

    EXPECT_EQ(Take(), (Events{"questStart Empty", "removed Empty", "added Empty"}));
    EXPECT_TRUE(runner->ActiveQuests().empty());
}

// The first four events belong to Q1 and the last four to Q2: one quest's move is finished, X
// started included, before the next quest handles S.
TEST_F(QuestRunnerTest, AStepSharedByTwoQuestsAdvancesBoth) {
    QuestStepConfig* s = Step("S");
    QuestStepConfig* x = Step("X");
    QuestStepConfig* y = Step("Y");
    QuestConfig* q1 = Quest("Q1", {{s}, {x}});
    QuestConfig* q2 = Quest("Q2", {{s}, {y}});
    runner->AddQuestsRange({q1, q2});
    RecordRunner();
    Take();

    s->Done();

    EXPECT_EQ(Take(), (Events{"completeStep S", "done S", "start X", "questStepDone S",
                              "completeStep S", "done S", "start Y", "questStepDone S"}));
    EXPECT_EQ(q1->CurrentStepIndex(), 1);
    EXPECT_EQ(q2->CurrentStepIndex(), 1);
}

TEST_F(QuestRunnerTest, DoneTwiceAsksTheRunnerTwiceAndChangesNothingTheSecondTime) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestConfig* q = Quest("Q", {{a}, {b}});
    runner->AddQuest(q);
    a->Done();
    RecordRunner();
    Take();

    // The quest already waits on B, which is open, so a second Done of A has nothing to move and
    // the index stays at 1.
    a->Done();

    EXPECT_TRUE(a->IsDone());
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(q->CurrentStepIndex(), 1);
}

TEST_F(QuestRunnerTest, ResettingAStepThatIsNotDoneRaisesNothing) {
    QuestStepConfig* a = Step("A");
    runner->AddQuest(Quest("Q", {{a}}));
    RecordRunner();
    Take();

    a->ResetStep();

    EXPECT_TRUE(Take().empty());
}

TEST_F(QuestRunnerTest, RemovalOfAnInactiveQuestAndDoneOfAForeignStepChangeNothing) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* stray = Step("Stray");
    QuestConfig* active = Quest("Active", {{a}});
    QuestConfig* idle = Quest("Idle", {{Step("Z")}});
    runner->AddQuest(active);
    RecordRunner();
    Take();

    runner->RemoveCompletedQuest(idle);
    // Stray belongs to no quest, so no event follows, but its own flag is still set.
    stray->Done();

    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(stray->IsDone());
    EXPECT_EQ(runner->ActiveQuests().size(), 1u);
    EXPECT_EQ(active->CurrentStepIndex(), 0);
}

TEST_F(QuestRunnerTest, ForceRemovalDropsTheFocusAndDoesNotPay) {
    QuestConfig* q = Quest("Q", {{Step("A")}});
    runner->AddQuest(q);
    runner->UpdateFocusQuest(q);
    RecordRunner();
    Take();

    runner->ForceRemoveQuest(q);

    EXPECT_EQ(Take(), (Events{"focus none", "removed Q"}));
    EXPECT_TRUE(runner->completedQuests.empty());
}

TEST_F(QuestRunnerTest, AQuestCompletedOutsideAStepsHandlingIsPaidThenRemoved) {
    QuestConfig* q = Quest("Q", {{Step("A")}, {Step("B")}});
    runner->AddQuest(q);
    RecordRunner();
    Take();

    // A is still open here. Completing the quest directly raises no step events, and
    // completedQuests is empty again by the time the call returns.
    q->CompleteQuest();

    EXPECT_EQ(Take(), (Events{"questCompleted Q", "completeQuest Q", "removed Q"}));
    EXPECT_FALSE(runner->CheckQuestStillExist(q));
    EXPECT_TRUE(runner->completedQuests.empty());
}

TEST_F(QuestRunnerTest, StepsWithoutARunnerKeepTheirFlagAndLogInsteadOfFailing) {
    // The destruction takes effect at once, so Instance is null on the next line; the runner
    // pointer must not be used from here on.
    engine::Object::DestroyImmediate(runner->gameObject());
    ASSERT_EQ(QuestManager::Instance(), nullptr);
    QuestStepConfig* a = Step("A");
    Take();

    a->Done();
    EXPECT_TRUE(a->IsDone());
    a->ResetStep();
    EXPECT_FALSE(a->IsDone());

    // The step still raises its reset event without a runner, while "done A" does not appear. Done
    // and ResetStep together account for the two warnings.
    EXPECT_EQ(Take(), (Events{"reset A"}));
    EXPECT_EQ(LogCount(engine::LogLevel::Warning, "no quest runner"), 2);
}

TEST_F(QuestRunnerTest, ASecondRunnerDestroysItselfAndTheFirstStays) {
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("More quests");
    second->AddComponent<QuestManager>();
    world.StepFrames(1);

    // The Ref tests false once its object is destroyed, which has to have happened by the end of
    // one frame.
    EXPECT_FALSE(second);
    EXPECT_EQ(QuestManager::Instance(), runner);
    EXPECT_EQ(runner->gameObject()->scene(), world.persistentScene());
}

}  // namespace
}  // namespace game
