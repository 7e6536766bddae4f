// Sequences: placement of nested tweens and calls, time order, exact landing, loops, control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tweentest {
namespace {

// Fixture for the sequence tests. Four floats stand for the animated properties, Build assembles
// one timeline that several tests share, and callbacks made by Note leave their text in log, so a
// test can compare order as well as final values. Time moves only when a test steps it with Frame,
// Frames or Run.
class Sequences : public TweenFixture {
protected:
    // Both lambdas hold a reference to the float, which therefore has to outlive the tween; the
    // fixture's own members do. The start value is not given here but read through the getter.
    Tween TweenOf(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                          duration);
    }

    // Every kind of placement in one timeline. Times after the prepend (which moves everything
    // else back by 0.15 s):
    //   d 0.00-0.15   c0 0.35   a1 0.15-0.45   c 0.25-0.50 (0.05 of delay)
    //   b 0.15-0.65   c1 0.65   a2 0.65-0.90   c2 1.00 (after a 0.1 s wait)
    Sequence Build() {
        // Then appends at the current end, With starts together with the tween appended before it,
        // and At and CallAt use absolute times that First later shifts. The second Then begins at
        // 0.5 s before the shift, when the longer b ends, not at 0.3 s when a1 does. The total is
        // 0.15 + 0.5 + 0.25 + 0.1 = 1.0 s.
        Sequence s = Tweens::NewSequence().OnCompleted(Note("sequence done"));
        s.Then(TweenOf(a, 1.0f, 0.3f).OnCompleted(Note("a1 done")))
            .With(TweenOf(b, 2.0f, 0.5f).Easing(Ease::InOutSine).OnCompleted(Note("b done")))
            .Call(Note("c1"))
            .Then(TweenOf(a, 3.0f, 0.25f)
                      .OnStarted([this] { aAtSecondStart = a; })
                      .OnCompleted(Note("a2 done")))
            .At(0.1f, TweenOf(c, 4.0f, 0.2f).Delay(0.05f).OnCompleted(Note("c done")))
            .CallAt(0.2f, Note("c0"))
            .Wait(0.1f)
            .Call(Note("c2"))
            .First(TweenOf(d, 1.0f, 0.15f).Easing(Ease::OutBounce).OnCompleted(Note("d done")));
        return s;
    }

    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    // Stays at -1, a value that a does not take in these tests, until the OnStarted callback has
    // run.
    float aAtSecondStart = -1.0f;
};

TEST_F(Sequences, FireInTimeOrderAndLandExactlyAtAnyFrameRate) {
    const std::vector<std::string> expected = {
        "d done", "c0", "a1 done", "c done", "b done", "c1", "a2 done", "c2", "sequence done"};
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        // The previous pass leaves the floats at their end values. Tweens read their start through
        // the getter, so without this reset the next pass would start from there.
        a = b = c = d = 0.0f;
        aAtSecondStart = -1.0f;
        log.clear();
        Sequence s = Build();
        EXPECT_FLOAT_EQ(s.duration(), 1.0f);
        Run(1.2f, 1.0f / fps);
        EXPECT_EQ(log, expected) << fps << " fps";
        // Compared exactly, not within a tolerance: the last step has to set the end value itself
        // however the frames fall.
        EXPECT_EQ(a, 3.0f) << fps << " fps";
        EXPECT_EQ(b, 2.0f) << fps << " fps";
        EXPECT_EQ(c, 4.0f) << fps << " fps";
        EXPECT_EQ(d, 1.0f) << fps << " fps";
        EXPECT_EQ(aAtSecondStart, 1.0f) << "the second move starts where the first ended";
        EXPECT_FALSE(s.alive());
    }
}

// A single step of five times the sequence's length must give the same log as small steps, so the
// calls have to be ordered by their place on the timeline and not by frame.
TEST_F(Sequences, OneHugeFrameStillFiresEverythingInOrder) {
    Build();
    Frame(5.0f);
    const std::vector<std::string> expected = {
        "d done", "c0", "a1 done", "c done", "b done", "c1", "a2 done", "c2", "sequence done"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(a, 3.0f);
}

TEST_F(Sequences, NestedTweensKeepTheirOwnEasing) {
    Sequence s = Build();
    // The shift by d puts a1 at 0.15, so it is 0.15 of 0.3 s in, and OutQuad gives 0.5 * 1.5 =
    // 0.75. b is at 0.3 of its time.
    s.Goto(0.30f);  // a1 halfway (OutQuad), b 0.15 of 0.5 s in (InOutSine)
    EXPECT_NEAR(a, 0.75f, 1e-5);
    EXPECT_NEAR(b, 2.0f * 0.5f * (1.0f - std::cos(3.14159265f * 0.3f)), 1e-5);
    EXPECT_TRUE(log.empty()) << "Goto fires no calls on the way";
}

TEST_F(Sequences, YoyoLoopsPlayBackToTheStart) {
    Sequence s = Tweens::NewSequence().Loops(2, LoopType::Yoyo).OnLoopDone(Note("loop"));
    s.Then(TweenOf(a, 1.0f, 0.5f)).Then(TweenOf(a, 3.0f, 0.5f)).CallAt(0.25f, Note("call"));
    // One loop lasts 1 s, so 1.25 s is the timeline position 0.75 on the way back. That is the
    // middle of the second tween, which eases to 0.75 of the way from 1 to 3, giving 2.5.
    Frames(5, 0.25f);  // 1.25 s: halfway back through the second tween
    EXPECT_NEAR(a, 1.0f + 2.0f * 0.75f, 1e-5);
    Run(1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(Count("loop"), 2);
    // The call at 0.25 is passed at 0.25 s going forward and again at 1.75 s going back.
    EXPECT_EQ(Count("call"), 2) << "a call fires when passed either way";
}

TEST_F(Sequences, RestartLoopsReplayFromTheStartValues) {
    std::vector<float> seenAtStart;
    Sequence s = Tweens::NewSequence().Loops(3);
    s.Call([&] { seenAtStart.push_back(a); }).Then(TweenOf(a, 2.0f, 0.5f).Easing(Ease::Linear));
    // 1.25 s is two loops of 0.5 s plus half of the third, so the linear tween stands at 1.
    Frames(5, 0.25f);  // into the third loop
    EXPECT_FLOAT_EQ(a, 1.0f);
    Run(1.0f);
    EXPECT_EQ(a, 2.0f);
    const std::vector<float> expected = {0.0f, 0.0f, 0.0f};
    EXPECT_EQ(seenAtStart, expected) << "the call at 0 fires each loop, after the rewind";
}

TEST_F(Sequences, IncrementalLoopsCarryOn) {
    Sequence s = Tweens::NewSequence().Loops(3, LoopType::Incremental);
    s.Then(TweenOf(a, 1.0f, 0.5f).Easing(Ease::Linear)).Then(TweenOf(b, 1.0f, 0.5f).Relative());
    Frames(9, 0.25f);  // 2.25 s: into the third loop's first tween
    // Two finished loops have added 1 each and the third is halfway through its first tween, hence
    // 2 + 0.5.
    EXPECT_FLOAT_EQ(a, 2.5f);
    Run(1.0f);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 3.0f);
}

TEST_F(Sequences, SequencesNestInSequences) {
    Sequence inner = Tweens::NewSequence();
    inner.Then(TweenOf(a, 1.0f, 0.5f)).Then(TweenOf(b, 1.0f, 0.5f));
    Sequence outer = Tweens::NewSequence();
    outer.Then(inner).Then(TweenOf(c, 1.0f, 0.5f)).OnCompleted(Note("done"));
    // The inner sequence counts with its full second, so the outer one lasts 1.0 + 0.5 s.
    EXPECT_FLOAT_EQ(outer.duration(), 1.5f);
    Run(1.6f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(Count("done"), 1);
    EXPECT_FALSE(inner.alive()) << "killed with its sequence";
}

TEST_F(Sequences, CompleteFiresTheRemainingCallsAndRewindPutsStartsBack) {
    // AutoKill is switched off because a sequence is otherwise dead once it completes, and the
    // Rewind and Play below need it alive.
    Sequence s = Build().AutoKill(false);
    Frame(0.3f);
    // At 0.3 s only "d done" has fired, as c0 comes at 0.35. Complete has to fire the other eight
    // entries in timeline order without repeating the first.
    s.Complete();
    const std::vector<std::string> expected = {
        "d done", "c0", "a1 done", "c done", "b done", "c1", "a2 done", "c2", "sequence done"};
    EXPECT_EQ(log, expected);
    s.Rewind();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(d, 0.0f);
    log.clear();
    s.Play();
    Run(1.2f);
    EXPECT_EQ(log, expected) << "a rewound sequence plays through again";
    EXPECT_EQ(a, 3.0f);
}

TEST_F(Sequences, EmptyAndCallOnlySequencesFinish) {
    Sequence empty = Tweens::NewSequence().OnCompleted(Note("empty done"));
    Sequence calls = Tweens::NewSequence().Call(Note("now")).CallAt(0.0f, Note("also now"));
    // One frame is enough for both, since neither has any length. The log follows the order in
    // which the sequences were created.
    Frame();
    const std::vector<std::string> expected = {"empty done", "now", "also now"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(empty.alive());
    EXPECT_FALSE(calls.alive());
}

TEST_F(Sequences, NestedTweensBelongToTheSequence) {
    // RecentContains searches the recent messages, so warnings left from before must not satisfy
    // the checks below.
    Log::ClearRecent();
    Tween child = TweenOf(a, 1.0f, 1.0f);
    Sequence s = Tweens::NewSequence().Then(child);
    // A nested tween cannot be killed on its own; the request only logs a warning. Just the kill
    // of the whole sequence at the end reaches the child.
    child.Kill();
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "inside a sequence"));
    EXPECT_TRUE(child.alive());
    EXPECT_EQ(Tweens::activeCount(), 1) << "only the sequence is top-level";

    Tweens::NewSequence().Then(child);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "only a live tween"));

    Frame(0.5f);
    // The sequence has been running for half a second here, and its timeline is closed to
    // additions from its first step on.
    s.Then(TweenOf(b, 1.0f, 1.0f));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "once it has started"));
    s.Kill();
    EXPECT_FALSE(child.alive());
}

TEST_F(Sequences, StartedOrEndlessTweensAreHandledOnAdding) {
    Log::ClearRecent();
    Tween running = TweenOf(a, 1.0f, 1.0f);
    Frame(0.1f);
    Sequence s = Tweens::NewSequence().Then(running);
    // The sequence stays empty after the refusal. No frame has passed since it was created, so it
    // can still take the next tween.
    EXPECT_FLOAT_EQ(s.duration(), 0.0f) << "a started tween is refused";

    Tween endless = TweenOf(b, 1.0f, 0.5f).Loops(-1);
    s.Then(endless);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "cannot loop for ever"));
    // The endless tween is accepted but counts as a single pass of 0.5 s; an infinite span would
    // leave the sequence without an end.
    EXPECT_FLOAT_EQ(s.duration(), 0.5f);
}

// A target is only an address used as a key, so a local int will do. The child's own target finds
// nothing once it is nested, which keeps a kill by target from taking a piece out of a running
// timeline.
TEST_F(Sequences, KillByTargetReachesTheSequenceNotItsChildren) {
    int owner = 0;
    Sequence s = Tweens::NewSequence().Target(&owner);
    s.Then(TweenOf(a, 1.0f, 1.0f).Target(&a));
    EXPECT_EQ(Tweens::KillTweensOf(&a), 0);
    EXPECT_TRUE(Tweens::IsTweening(&owner));
    EXPECT_EQ(Tweens::KillTweensOf(&owner), 1);
    EXPECT_FALSE(s.alive());
}

TEST_F(Sequences, NestedLoopsTakeTheirWholeSpan) {
    Sequence s = Tweens::NewSequence();
    s.Then(TweenOf(a, 1.0f, 0.25f).Easing(Ease::Linear).Loops(2, LoopType::Yoyo))
        .Then(TweenOf(b, 1.0f, 0.5f).OnStarted([this] { aAtSecondStart = a; }));
    EXPECT_FLOAT_EQ(s.duration(), 1.0f);
    // 0.375 s is halfway through the second, backward loop of 0.25 s, so a is at 0.5 again.
    Frames(3, 0.125f);  // back down the yoyo
    EXPECT_FLOAT_EQ(a, 0.5f);
    Run(1.0f);
    EXPECT_EQ(aAtSecondStart, 0.0f) << "the yoyo ended before the next tween began";
    EXPECT_EQ(b, 1.0f);
}

// The outer ease bends the time passed to the children: at 0.5 s InQuad gives 0.25, and the linear
// child then shows 0.25.
TEST_F(Sequences, ASequenceEaseWarpsItsTimeline) {
    Tweens::NewSequence().Easing(Ease::InQuad).Then(TweenOf(a, 1.0f, 1.0f).Easing(Ease::Linear));
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    Frame(0.5f);
    EXPECT_EQ(a, 1.0f);
}

}  // namespace
}  // namespace engine::tweentest
