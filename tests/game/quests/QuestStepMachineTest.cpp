/*
 * Checks how a quest picks its current step when steps are done out of turn, undone, or require
 * one another. The quest goes on after the last done step in list order, and a step with an open
 * requirement sends it to that requirement instead. SetIsDone changes the flag without telling the
 * runner, whereas Done and ResetStep make the quest react, and the tests use that difference to
 * set up awkward states. Where RecordRunner is not called, Take returns just the events of steps
 * and quests, so the expected lists are shorter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/game/quests/QuestFixture.h"

namespace game {
namespace {

using Events = std::vector<std::string>;

class QuestStepMachineTest : public testing::QuestFixture {};

TEST_F(QuestStepMachineTest, ALaterStepDoneFirstWaitsAndThenFinishesTheQuestAtOnce) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestStepConfig* c = Step("C");
    QuestConfig* q = Quest("Q", {{a}, {b}, {c}});
    runner->AddQuest(q);
    RecordRunner();
    Take();

    // The quest waits on A at index 0, so C's flag is set without an event and without a move.
    c->Done();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(c->IsDone());
    EXPECT_EQ(q->CurrentStepIndex(), 0);

    // C at index 2 is the last done step, so the quest looks for index 3, finds the end and
    // completes. B is passed over while still open, and C gets no "done" event of its own.
    a->Done();
    const Events got = Take();
    EXPECT_EQ(got, (Events{"completeStep A", "done A", "questCompleted Q", "completeQuest Q",
                           "questStepDone A", "removed Q"}));
    EXPECT_FALSE(b->IsDone());
}

TEST_F(QuestStepMachineTest, AQuestResumesAfterTheLastDoneStepThatKeepsItsFlag) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B", false);
    QuestStepConfig* c = Step("C");
    // The flag has to be set before AddQuest, which chooses the starting step. B is done at index
    // 1, so the quest starts at 2 and passes over A, although A has just been reset to open.
    b->SetIsDone(true);
    QuestConfig* q = Quest("Q", {{a}, {b}, {c}});

    runner->AddQuest(q);

    EXPECT_EQ(Take(), (Events{"reset A", "reset C", "questStart Q", "start C"}));
    EXPECT_EQ(q->CurrentStepIndex(), 2);
}

TEST_F(QuestStepMachineTest, StartingAStepWhoseRequirementIsOpenMovesToTheRequirement) {
    QuestStepConfig* x = Step("X", false);
    QuestStepConfig* b = Step("B");
    QuestStepConfig* a = Step("A");
    x->SetIsDone(true);
    // X is done at index 0, so the quest reaches B at index 1. B needs A, which stands later in
    // the list, so the move to a requirement can go forward as well: the index becomes 2.
    QuestConfig* q = Quest("Q", {{x}, {b, {a}}, {a}});

    runner->AddQuest(q);

    // B is reached but needs A: only A starts.
    EXPECT_EQ(Take(), (Events{"reset B", "reset A", "questStart Q", "start A"}));
    EXPECT_EQ(q->CurrentStepIndex(), 2);
}

TEST_F(QuestStepMachineTest, UndoingARequiredStepResetsTheWaitingStepAndMovesBack) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestConfig* q = Quest("Q", {{a}, {b, {a}}});
    runner->AddQuest(q);
    a->Done();
    b->SetIsDone(true);  // done by an object out of turn, still waiting to be handled
    RecordRunner();
    Take();

    // The quest stands at B, index 1, and B requires A. Undoing A therefore clears B's flag too;
    // if it stayed set, the quest would count B as done without its requirement.
    a->ResetStep();

    EXPECT_EQ(Take(), (Events{"reset A", "reset B", "start A"}));
    EXPECT_FALSE(b->IsDone());
    EXPECT_EQ(q->CurrentStepIndex(), 0);
}

TEST_F(QuestStepMachineTest, UndoingTwoRequirementsDoesNotLeaveTheQuestWaitingOnADoneStep) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestStepConfig* c = Step("C");
    QuestConfig* q = Quest("Q", {{a}, {b}, {c, {a, b}}});
    runner->AddQuest(q);
    a->Done();
    b->Done();
    ASSERT_EQ(q->CurrentStepIndex(), 2);
    b->ResetStep();  // back to B
    a->ResetStep();  // B does not require A: the quest stays at B
    ASSERT_EQ(q->CurrentStepIndex(), 1);
    Take();

    // B done while A is still open: C may not start, so the quest goes back to A.
    b->Done();
    EXPECT_EQ(Take(), (Events{"done B", "start A"}));
    EXPECT_EQ(q->CurrentStepIndex(), 0);

    // B kept its flag from the Done above, so it is the last done step at index 1. The quest goes
    // straight on to C at index 2, whose two requirements are now both met.
    a->Done();
    EXPECT_EQ(Take(), (Events{"done A", "start C"}));
    c->Done();
    EXPECT_FALSE(runner->CheckQuestStillExist(q));
}

TEST_F(QuestStepMachineTest, AQuestLeftOnADoneStepMovesOnWithTheNextDoneOfAnyOfItsSteps) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestStepConfig* c = Step("C");
    QuestConfig* q = Quest("Q", {{a}, {b}, {c}});
    runner->AddQuest(q);
    a->Done();
    // Marked done behind the runner's back: the quest waits on a step that is already done.
    b->SetIsDone(true);
    Take();

    // A was already done, but its Done still makes the quest look at its current step. B at index
    // 1 is found done, so the quest moves to 2 and raises no "done B".
    a->Done();

    EXPECT_EQ(Take(), (Events{"start C"}));
    EXPECT_EQ(q->CurrentStepIndex(), 2);
}

TEST_F(QuestStepMachineTest, RequirementLoopsAreReportedOnceAndTheQuestStaysPlayable) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestStepConfig* self = Step("Self");
    // A needs B and B needs A, so following the requirements leads back to the start. The quest
    // breaks out by starting B; Self, which requires itself, is started in the same way.
    QuestConfig* loop = Quest("Loop", {{a, {b}}, {b, {a}}});
    QuestConfig* own = Quest("Own", {{self, {self}}});

    runner->AddQuest(loop);
    runner->AddQuest(own);
    const Events got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "start B"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "start Self"), got.end());
    // These extra starts meet the same loop again, and the error count below must still be 1 for
    // the quest.
    for (int i = 0; i < 3; ++i)
        loop->StartCurrentStep();
    EXPECT_EQ(LogCount(engine::LogLevel::Error, "\"Loop\": its required steps form a loop"), 1);
    EXPECT_EQ(LogCount(engine::LogLevel::Error, "\"Own\": its required steps form a loop"), 1);

    // Doing whatever step is current finishes both quests.
    for (QuestConfig* q : {loop, own}) {
        // The check that the quest still exists has to come before the body, since a finished
        // quest's index can lie past the end of steps. The guard stops the loop after 4 rounds if
        // a quest never finishes.
        for (int guard = 0; guard < 4 && runner->CheckQuestStillExist(q); ++guard)
            q->steps[q->CurrentStepIndex()].stepConfig->Done();
        EXPECT_FALSE(runner->CheckQuestStillExist(q)) << q->QuestName();
    }
}

TEST_F(QuestStepMachineTest, ARequirementFromOutsideTheQuestIsReportedOnceAndIgnored) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestStepConfig* elsewhere = Step("Elsewhere");
    QuestConfig* q = Quest("Q", {{a}, {b, {elsewhere}}});
    runner->AddQuest(q);
    Take();

    a->Done();
    EXPECT_EQ(Take(), (Events{"done A", "start B"}));
    // Undoing the outside step finds no entry to move back to: B starts again.
    elsewhere->SetIsDone(true);
    elsewhere->ResetStep();
    EXPECT_EQ(Take(), (Events{"reset Elsewhere", "reset B", "start B"}));
    EXPECT_EQ(q->CurrentStepIndex(), 1);
    EXPECT_EQ(LogCount(engine::LogLevel::Error, "not one of its steps"), 1);

    b->Done();
    EXPECT_FALSE(runner->CheckQuestStillExist(q));
}

TEST_F(QuestStepMachineTest, AnEmptyStepEntryIsSkipped) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* c = Step("C");
    // The null entry sits at index 1. After A at 0 the quest reports it and starts C at 2, so a
    // gap in the list does not block the quest.
    QuestConfig* q = Quest("Q", {{a}, {nullptr}, {c}});
    runner->AddQuest(q);
    Take();

    a->Done();

    EXPECT_EQ(Take(), (Events{"done A", "start C"}));
    EXPECT_EQ(LogCount(engine::LogLevel::Error, "empty step at index 1"), 1);
}

}  // namespace
}  // namespace game
