/*
 * Checks what the quest runner does when listeners call back into it while it is still handling a
 * finished step. Each test hooks a listener into a runner or step event that marks a step done, or
 * adds or removes a quest, and then compares the complete ordered event list. The order is the
 * point: nested calls run to their end inside the outer one, while removals wait for the outermost
 * call. Quests are added before recording starts, and the list is emptied just before the call
 * under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/quests/QuestFixture.h"

namespace game {
namespace {

using Events = std::vector<std::string>;

class QuestNestingTest : public testing::QuestFixture {
protected:
    // Only its address is used, as a listener key that differs from the fixture's own and keeps
    // these listeners apart from the recorder's.
    int key = 0;  // listeners of the tests themselves
};

TEST_F(QuestNestingTest, AStepDoneFromAStepEventIsSkippedWhenReached) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestStepConfig* c = Step("C");
    QuestConfig* q = Quest("Q", {{a}, {b}, {c}});
    runner->AddQuest(q);
    RecordRunner();
    runner->onCompleteStep.Add(&key, [&](QuestStepConfig* s) {
        // B is marked done while A is still the current step. That raises no events for B, but the
        // runner finds it done when it moves on, so the quest goes from index 0 straight to 2 and
        // C starts.
        if (s == a) b->Done();
    });
    Take();

    a->Done();

    EXPECT_EQ(Take(), (Events{"completeStep A", "done A", "start C", "questStepDone A"}));
    EXPECT_EQ(q->CurrentStepIndex(), 2);
}

TEST_F(QuestNestingTest, AStepDoneAsSoonAsItStartsAdvancesAgain) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestStepConfig* c = Step("C");
    QuestConfig* q = Quest("Q", {{a}, {b}, {c}});
    runner->AddQuest(q);
    RecordRunner();
    // An object already in the wanted state answers the start of its step at once.
    b->onStepStart.Add(&key, [&] { b->Done(); });
    Take();

    a->Done();

    // The second Done runs inside the start event of B, so everything it causes, including the
    // start of C, comes before the closing entry of A. The closing entries therefore appear in
    // reverse order, B and then A.
    EXPECT_EQ(Take(), (Events{"completeStep A", "done A", "start B", "completeStep B", "done B",
                              "start C", "questStepDone B", "questStepDone A"}));
    EXPECT_EQ(q->CurrentStepIndex(), 2);
}

TEST_F(QuestNestingTest, QuestsCompletedInsideAnEventLeaveOnlyWhenTheOutermostDoneEnds) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestConfig* q1 = Quest("Q1", {{a}});
    QuestConfig* q2 = Quest("Q2", {{b}});
    runner->AddQuestsRange({q1, q2});
    RecordRunner();
    runner->onCompleteQuest.Add(&key, [&](QuestConfig* q) {
        // A completed quest is still known to the runner while its completion event is being
        // raised.
        EXPECT_TRUE(runner->CheckQuestStillExist(q));
        if (q == q1) b->Done();
    });
    Take();

    a->Done();

    // Finishing Q1 sets off B, which finishes Q2 in a nested call. That inner call removes
    // nothing; both removals follow the last closing entry, in the order of completion.
    EXPECT_EQ(Take(), (Events{"completeStep A", "done A", "questCompleted Q1", "completeQuest Q1",
                              "completeStep B", "done B", "questCompleted Q2", "completeQuest Q2",
                              "questStepDone B", "questStepDone A", "removed Q1", "removed Q2"}));
    EXPECT_TRUE(runner->ActiveQuests().empty());
    EXPECT_TRUE(runner->completedQuests.empty());
}

TEST_F(QuestNestingTest, QuestsAddedOrForceRemovedDuringTheWalkDoNotDisturbIt) {
    QuestStepConfig* a = Step("A");
    QuestConfig* q1 = Quest("Q1", {{a}, {Step("X")}});
    QuestConfig* q2 = Quest("Q2", {{a}, {Step("Y")}});
    QuestConfig* q3 = Quest("Q3", {{Step("Z")}});
    runner->AddQuestsRange({q1, q2});
    RecordRunner();
    // Registered for a single call, so the removal and the addition happen once, in the middle of
    // handling A.
    runner->onCompleteStep.AddOnce(&key, [&](QuestStepConfig*) {
        runner->ForceRemoveQuest(q2);
        runner->AddQuest(q3);
    });
    Take();

    a->Done();

    // Q2 waits for removal and no longer advances; Q3 joins after this step.
    EXPECT_EQ(Take(), (Events{"completeStep A", "reset Z", "questStart Q3", "start Z", "added Q3",
                              "done A", "start X", "questStepDone A", "removed Q2"}));
    ASSERT_EQ(runner->ActiveQuests().size(), 2u);
    EXPECT_EQ(runner->ActiveQuests()[0].get(), q1);
    EXPECT_EQ(runner->ActiveQuests()[1].get(), q3);
    // Q1 and Q2 share step A, yet only Q1 moves on to its next step; the index of Q2 stays at 0
    // and Y does not start.
    EXPECT_EQ(q2->CurrentStepIndex(), 0);
}

TEST_F(QuestNestingTest, AStepMarkedDoneAgainByItsOwnListenerIsHandledOnce) {
    QuestStepConfig* a = Step("A");
    QuestStepConfig* b = Step("B");
    QuestConfig* q = Quest("Q", {{a}, {b}});
    runner->AddQuest(q);
    // Marking the step done again from its own done event would go round forever if the second
    // call were handled like the first.
    a->onStepDone.Add(&key, [&] { a->Done(); });
    Take();

    a->Done();

    // RecordRunner() was not called, so only step and quest events are listed: one "done A" and
    // one advance to B.
    EXPECT_EQ(Take(), (Events{"done A", "start B"}));
    EXPECT_EQ(q->CurrentStepIndex(), 1);
}

}  // namespace
}  // namespace game
