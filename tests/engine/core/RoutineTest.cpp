/*
 * Checks coroutines run by the world's routine scheduler. Host's routines write to a shared
 * journal as they go, and the tests step the world by set amounts and compare the journal, which
 * pins down both the order and the frame of the resumes. A routine runs at once to its first wait
 * when started, then resumes from inside Step. FrameGuard adds an entry when a frame goes away,
 * which shows that stopping frees suspended routines too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Notes when a routine frame is destroyed.
struct FrameGuard {
    Journal* journal;
    std::string label;
    // A coroutine's locals live in its frame, so this runs when the body ends and also when a
    // suspended routine is destroyed.
    ~FrameGuard() { journal->push_back(label + " gone"); }
};

class Host : public Behaviour {
public:
    // Note() uses this unchecked, and LateUpdate calls it during a frame, so it must be set before
    // the first Step.
    Journal* journal = nullptr;
    bool ready = false;
    RoutineHandle self;

    void Note(const std::string& s) { journal->push_back(s); }
    void LateUpdate() override { Note("late"); }

    Routine Seconds(float s) {
        Note("begin");
        co_await WaitForSeconds{s};
        Note("after " + std::to_string(Time::frameCount()));
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime{s};
        Note("real " + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        co_await NextFrame{};
        Note("frame " + std::to_string(Time::frameCount()));
        co_await EndOfFrame{};
        Note("eof " + std::to_string(Time::frameCount()));
        co_await EndOfFrame{};
        Note("eof " + std::to_string(Time::frameCount()));
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate{};
        Note(std::string("fixed ") + (world()->time().inFixedStep ? "in step" : "outside"));
    }
    Routine Until() {
        co_await WaitUntil{[this] { return ready; }};
        Note("ready " + std::to_string(Time::frameCount()));
        co_await WaitWhile{[this] { return ready; }};
        Note("unready " + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        FrameGuard guard{journal, "inner"};
        Note("inner start");
        co_await NextFrame{};
        Note("inner end");
    }
    Routine Outer() {
        FrameGuard guard{journal, "outer"};
        Note("outer start");
        // The inner routine starts inside this wait, and the outer one goes on in the same frame
        // in which the inner one ends.
        co_await Inner();
        Note("outer after inner");
        co_await NextFrame{};
        Note("outer end");
    }
    Routine StopsItself() {
        Note("one");
        // self is assigned only after StartRoutine returns, which happens at this first wait, so
        // the stop has to come after it.
        co_await NextFrame{};
        StopRoutine(self);
        Note("runs to the next wait");
        co_await NextFrame{};
        Note("never");
    }
    Routine StopsItselfAtOnce() {
        Note("one");
        // StartRoutine has not returned yet, so no handle is stored; the scheduler's current
        // routine is used instead.
        StopRoutine(gameObject()->world()->routines().Current());
        Note("runs to the next wait");
        co_await NextFrame{};
        Note("never");
    }
    Routine Forever() {
        // The loop has no end, so the guard's entry can only come from a stop or from destruction.
        FrameGuard guard{journal, "forever"};
        for (;;) {
            co_await NextFrame{};
            Note("tick");
        }
    }
    Routine DestroysOwnObject() {
        co_await NextFrame{};
        DestroyImmediate(gameObject());
        // Reads journal through the destroyed behaviour, so its storage has to last until the
        // routine reaches its next wait.
        Note("still running in the destroyed behaviour");
        co_await NextFrame{};
        Note("never");
    }

private:
    World* world() const { return gameObject()->world(); }
};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before world so that it is destroyed after it; frames dropped with the world can
    // still write here.
    Journal journal;
    engine::testing::TestWorld world;
    Host* host = nullptr;

    void SetUp() override {
        host = GameObject::Create("Host")->AddComponent<Host>();
        host->journal = &journal;
    }
    Journal Without(const std::string& noise) {
        Journal out;
        for (const auto& e : journal)
            if (e != noise) out.push_back(e);
        return out;
    }
};

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
    host->StartRoutine(host->Seconds(1));
    EXPECT_EQ(journal, (Journal{"begin"}));
}

TEST_F(RoutineTest, GameTimeWaitResumesOnTheFrameThatCrossesIt) {
    host->StartRoutine(host->Seconds(0.5f));
    // Four frames make 0.4 s, short of 0.5 s; the fifth crosses it, hence the 5 in the entry.
    for (int i = 0; i < 4; ++i)
        world.Step(0.1f);
    EXPECT_EQ(Without("late"), (Journal{"begin"}));
    world.Step(0.1f);
    EXPECT_EQ(Without("late"), (Journal{"begin", "after 5"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameTimeButNotRealTime) {
    Time::SetTimeScale(0);
    host->StartRoutine(host->Seconds(0.2f));
    host->StartRoutine(host->Realtime(0.2f));
    // Real time reaches 0.2 s on frame 2. Game time stands still for three frames, then gains 0.1
    // s on each of frames 4 and 5.
    world.StepFrames(3, 0.1f);
    EXPECT_EQ(Without("late"), (Journal{"begin", "real 2"}));
    Time::SetTimeScale(1);
    world.StepFrames(2, 0.1f);
    EXPECT_EQ(Without("late"), (Journal{"begin", "real 2", "after 5"}));
}

TEST_F(RoutineTest, FrameAndEndOfFrameWaits) {
    world.Step(0.01f);
    journal.clear();
    host->StartRoutine(host->Frames());  // between frames 1 and 2
    world.Step(0.01f);
    // NextFrame resumes after Update; EndOfFrame later in the same frame, after LateUpdate.
    EXPECT_EQ(journal, (Journal{"frame 2", "late", "eof 2"}));
    // The second EndOfFrame wait began in frame 2's end phase and must not be met by that same
    // phase.
    world.Step(0.01f);
    EXPECT_EQ(journal, (Journal{"frame 2", "late", "eof 2", "late", "eof 3"}));
}

TEST_F(RoutineTest, FixedUpdateWaitResumesInsideTheNextFixedStep) {
    Time::SetFixedDeltaTime(0.02f);
    host->StartRoutine(host->Fixed());
    // Half a fixed step has built up after this frame; the next brings it to 0.02 s and runs one.
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), Journal{});
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), (Journal{"fixed in step"}));
}

TEST_F(RoutineTest, UntilAndWhileCheckOnceAFrame) {
    host->StartRoutine(host->Until());
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), Journal{});
    host->ready = true;
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), (Journal{"ready 2"}));
    host->ready = false;
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), (Journal{"ready 2", "unready 3"}));
}

TEST_F(RoutineTest, UntilAlreadyTrueGoesOnAtOnce) {
    host->ready = true;
    host->StartRoutine(host->Until());
    // The condition is tested before any suspension, so no frame has run and the count is 0.
    EXPECT_EQ(journal, (Journal{"ready 0"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideAndOuterResumesAfterIt) {
    host->StartRoutine(host->Outer());
    EXPECT_EQ(journal, (Journal{"outer start", "inner start"}));
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), (Journal{"outer start", "inner start", "inner end", "inner gone",
                                        "outer after inner"}));
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), (Journal{"outer start", "inner start", "inner end", "inner gone",
                                        "outer after inner", "outer end", "outer gone"}));
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, StoppingOuterDestroysNestedFrames) {
    RoutineHandle h = host->StartRoutine(host->Outer());
    EXPECT_TRUE(world.routines().IsRunning(h));
    host->StopRoutine(h);
    EXPECT_FALSE(world.routines().IsRunning(h));
    // The inner frame goes first, then the outer one, both within StopRoutine; the step below
    // shows that nothing resumes later.
    EXPECT_EQ(journal, (Journal{"outer start", "inner start", "inner gone", "outer gone"}));
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), (Journal{"outer start", "inner start", "inner gone", "outer gone"}));
}

TEST_F(RoutineTest, StopByHandleFromInsideEndsAtTheNextWait) {
    host->self = host->StartRoutine(host->StopsItself());
    world.StepFrames(3, 0.01f);
    EXPECT_EQ(Without("late"), (Journal{"one", "runs to the next wait"}));
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, StopOfTheCurrentRoutineBeforeItsFirstWait) {
    host->StartRoutine(host->StopsItselfAtOnce());
    world.StepFrames(2, 0.01f);
    EXPECT_EQ(Without("late"), (Journal{"one", "runs to the next wait"}));
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot) {
    host->StartRoutine(host->Forever());
    world.Step(0.01f);
    // A disabled behaviour keeps its routines, so a second tick follows; deactivating the object
    // destroys them inside SetActive.
    host->SetEnabled(false);
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), (Journal{"tick", "tick"}));
    host->SetEnabled(true);
    host->gameObject()->SetActive(false);
    EXPECT_EQ(Without("late"), (Journal{"tick", "tick", "forever gone"}));
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), (Journal{"tick", "tick", "forever gone"}));

    host->gameObject()->SetActive(true);
    host->StartRoutine(host->Forever());
    // Destroy is deferred: the routine still ticks once in the coming step before its frame goes.
    Object::Destroy(host->gameObject());
    world.Step(0.01f);
    EXPECT_EQ(Without("late"), (Journal{"tick", "tick", "forever gone", "tick", "forever gone"}));
}

TEST_F(RoutineTest, StopAllStopsEveryRoutineOfTheBehaviour) {
    host->StartRoutine(host->Forever());
    host->StartRoutine(host->Forever());
    host->StopAllRoutines();
    EXPECT_EQ(journal, (Journal{"forever gone", "forever gone"}));
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    Log::ClearRecent();
    host->gameObject()->SetActive(false);
    // The body never begins, since calling Seconds only makes the routine, and StartRoutine, which
    // refuses here, is what runs it.
    RoutineHandle h = host->StartRoutine(host->Seconds(1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
    Ref<GameObject> ref = host->gameObject();
    host->StartRoutine(host->DestroysOwnObject());
    // The extra frames would show the last entry if the routine were resumed after destroying its
    // object.
    world.StepFrames(3, 0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Without("late"), (Journal{"still running in the destroyed behaviour"}));
}

}  // namespace
