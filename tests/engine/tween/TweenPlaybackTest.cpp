// Single tweens: values of every kind, timing settings, loops, callbacks and controls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/base/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tweentest {
namespace {

using Playback = TweenFixture;

// Runs single tweens against plain variables and checks the values, the callbacks and the state of
// the handle after each step. A test makes a tween from a getter, a setter, an end value and a
// length, chains its settings, then steps the fixture's world. Callbacks append to the fixture's
// log, so their order and number can be compared. A completed tween is killed by default, so tests
// that use one after its end turn auto-kill off. Many steps are multiples of a quarter or an
// eighth of a second, which floats hold exactly.
TEST_F(Playback, FloatFollowsItsEaseAndLandsOnTheEnd) {
    Tween t = TweenX(10.0f, 1.0f);  // the default ease is OutQuad
    EXPECT_EQ(x, 0.0f) << "nothing moves before the first frame";
    Run(0.5f);
    EXPECT_NEAR(x, 10.0f * (1.0f - 0.25f), 1e-3);
    Run(0.5f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_FALSE(t.alive()) << "auto-killed once complete";
}

TEST_F(Playback, EveryValueKindBlendsAndEndsExactly) {
    int i = 0;
    int64_t big = 0;
    Vector2 v2{0, 0};
    Vector3 v3{1, 2, 3};
    Quaternion q = QuaternionMath::identity();
    Color c{0, 0, 0, 1};
    const Quaternion turned = QuaternionMath::Euler(0, 90, 0);
    // Ten billion does not fit in 32 bits, so neither the end nor the halfway value survives a
    // trip through a plain int.
    const int64_t far = int64_t{10'000'000'000};

    Tweens::To([&] { return i; }, [&](const int& v) { i = v; }, 10, 1.0f).Easing(Ease::Linear);
    Tweens::To([&] { return big; }, [&](const int64_t& v) { big = v; }, far, 1.0f)
        .Easing(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](const Vector2& v) { v2 = v; }, Vector2(4, -2), 1.0f)
        .Easing(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](const Vector3& v) { v3 = v; }, Vector3(3, 2, 1), 1.0f)
        .Easing(Ease::Linear);
    Tweens::To([&] { return q; }, [&](const Quaternion& v) { q = v; }, turned, 1.0f)
        .Easing(Ease::Linear);
    Tweens::To([&] { return c; }, [&](const Color& v) { c = v; }, Color(1, 0.5f, 0, 0), 1.0f)
        .Easing(Ease::Linear);

    // Two steps of 0.25 s are exactly half the length, so even the integers can be compared
    // exactly.
    Frames(2, 0.25f);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(big, far / 2);
    EXPECT_FLOAT_EQ(v2.x, 2.0f);
    EXPECT_FLOAT_EQ(v2.y, -1.0f);
    EXPECT_FLOAT_EQ(v3.x, 2.0f);
    EXPECT_FLOAT_EQ(v3.z, 2.0f);
    EXPECT_NEAR(QuaternionMath::Angle(q, QuaternionMath::Euler(0, 45, 0)), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(c.g, 0.25f);
    // Alpha blends like the other channels, here from 1 down to 0.
    EXPECT_FLOAT_EQ(c.a, 0.5f);

    Frames(2, 0.25f);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(big, far);
    EXPECT_EQ(v2, Vector2(4, -2));
    EXPECT_EQ(v3, Vector3(3, 2, 1));
    EXPECT_EQ(q, turned);
    EXPECT_EQ(c, Color(1, 0.5f, 0, 0));
}

TEST_F(Playback, IntegersRoundToTheNearestStep) {
    int i = 0;
    Tweens::To([&] { return i; }, [&](const int& v) { i = v; }, 3, 1.0f).Easing(Ease::Linear);
    Frame(0.4f);  // 1.2
    EXPECT_EQ(i, 1);
    Frame(0.1f);  // just past 1.5
    EXPECT_EQ(i, 2);
    // Cutting off the fraction would give 1 here; rounding gives 2.
    Frame(0.1f);  // 1.8
    EXPECT_EQ(i, 2);
}

TEST_F(Playback, DelayWaitsBeforeReadingTheStart) {
    TweenX(10.0f, 1.0f).Delay(0.5f).Easing(Ease::Linear).OnStarted(Note("start"));
    Frame(0.25f);
    x = 4.0f;  // changed during the delay: the tween starts from here
    // Uses up the rest of the delay exactly, which is enough for the tween to start.
    Frame(0.25f);
    EXPECT_EQ(Count("start"), 1);
    Frame(0.5f);
    // Halfway from 4 to 10 is 7; a start read when the tween was made would give 5.
    EXPECT_FLOAT_EQ(x, 7.0f);
}

TEST_F(Playback, RelativeFromAndFromTo) {
    x = 2.0f;
    // Relative makes the given 3 a distance: 2 + 3 = 5.
    TweenX(3.0f, 1.0f).Relative();
    Run(1.0f);
    EXPECT_EQ(x, 5.0f);

    x = 2.0f;
    // From swaps the roles: the given 10 is the start, and the current 2 becomes the end.
    TweenX(10.0f, 1.0f).Easing(Ease::Linear).From();
    EXPECT_EQ(x, 10.0f) << "a From tween shows its start at once";
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 6.0f);
    Frame(0.5f);
    EXPECT_EQ(x, 2.0f);

    x = 2.0f;
    // With true the start is given as an offset: 2 + 3 = 5, then back to 2.
    TweenX(3.0f, 1.0f).From(true);
    EXPECT_EQ(x, 5.0f);
    Run(1.0f);
    EXPECT_EQ(x, 2.0f);

    x = 100.0f;
    // There is no getter, so the 100 in x plays no part.
    Tweens::FromTo<float>([this](float v) { x = v; }, 0.0f, 1.0f, 1.0f).Easing(Ease::Linear);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(Playback, SpeedBasedDurationComesFromTheDistance) {
    x = 1.0f;
    // The 5 is a speed here: the distance from 1 to 11 is 10 units, which takes 2 s.
    Tween t = TweenX(11.0f, 5.0f).SpeedBased().Easing(Ease::Linear);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(x, 6.0f);
    EXPECT_FLOAT_EQ(t.duration(), 2.0f);
    Frame(1.0f);
    EXPECT_EQ(x, 11.0f);
}

TEST_F(Playback, LoopTypes) {
    struct LoopCase {
        LoopType type;
        int loops;
        float at;
        float expectedAt;
        float expectedEnd;
    };
    // Each pass lasts one second. At 1.25 s Restart is 0.25 into its second pass, while Yoyo is on
    // its way back at 1 - 0.25 = 0.75. Yoyo ends at the start after an even number of passes and
    // at the end after an odd one. Incremental starts each pass where the last one stopped, so 2.5
    // s gives 2.5.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 1.25f, 0.25f, 1.0f},
        {LoopType::Yoyo, 2, 1.25f, 0.75f, 0.0f},
        {LoopType::Yoyo, 3, 2.25f, 0.25f, 1.0f},
        {LoopType::Incremental, 3, 2.5f, 2.5f, 3.0f},
    };
    for (const LoopCase& c : cases) {
        // The cases share x and the log, so each one starts them afresh.
        x = 0.0f;
        log.clear();
        Tween t = TweenX(1.0f, 1.0f).Easing(Ease::Linear).Loops(c.loops, c.type);
        t.OnLoopDone(Note("loop")).OnCompleted(Note("done"));
        // All times in the table are multiples of 0.25, so the division gives a whole number of
        // frames, such as 5 for 1.25.
        Frames(static_cast<int>(c.at / 0.25f), 0.25f);
        EXPECT_FLOAT_EQ(x, c.expectedAt) << static_cast<int>(c.type) << " x" << c.loops;
        Run(static_cast<float>(c.loops));
        EXPECT_EQ(x, c.expectedEnd) << static_cast<int>(c.type) << " x" << c.loops;
        // The last pass reports its end too, in addition to the completion.
        EXPECT_EQ(Count("loop"), c.loops);
        EXPECT_EQ(Count("done"), 1);
    }
}

TEST_F(Playback, OneLongFrameCrossesEveryLoop) {
    Tween t = TweenX(1.0f, 0.1f).Loops(5).OnLoopDone(Note("loop")).OnCompleted(Note("done"));
    // Five passes need only 0.5 s. Each one that ends inside this single frame must be reported
    // separately.
    Frame(3.0f);
    EXPECT_EQ(Count("loop"), 5);
    EXPECT_EQ(Count("done"), 1);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(Playback, EndlessLoopsRunUntilCompleted) {
    Tween t = TweenX(1.0f, 1.0f).Easing(Ease::Linear).Loops(-1).OnCompleted(Note("done"));
    Frames(42, 0.25f);  // 10.5 s
    EXPECT_FLOAT_EQ(x, 0.5f);
    // At 10.5 s ten passes are over and the eleventh is half done.
    EXPECT_EQ(t.completedLoops(), 10);
    EXPECT_TRUE(t.isPlaying());
    t.Complete();
    EXPECT_EQ(x, 1.0f) << "ends with the loop it was in";
    EXPECT_EQ(Count("done"), 1);
    EXPECT_FALSE(t.alive());
}

TEST_F(Playback, CallbacksComeInOrder) {
    TweenX(1.0f, 0.5f)
        .Loops(2)
        .OnPlayed(Note("play"))
        .OnStarted(Note("start"))
        .OnLoopDone(Note("loop"))
        .OnCompleted(Note("done"))
        .OnKilled(Note("kill"));
    // The frames end at 0.25, 0.75 and 1.25 s: the first crosses no pass end, the second crosses
    // one, and the third reaches the end of the tween.
    Frame(0.25f);
    Frame(0.5f);
    Frame(0.5f);
    // The final pass reports its loop before the completion, and the kill comes last.
    const std::vector<std::string> expected = {"play", "start", "loop", "loop", "done", "kill"};
    EXPECT_EQ(log, expected);
}

TEST_F(Playback, UpdateCallbackRunsEachFrameItMoves) {
    int updates = 0;
    TweenX(1.0f, 1.0f).OnUpdated([&] { ++updates; });
    // Half a second in all, within the tween's one second, so every frame moves it.
    Frames(30);
    EXPECT_EQ(updates, 30);
}

TEST_F(Playback, PausePlayRestartRewindGoto) {
    // Without auto-kill the handle still works after completion, which the rewind and restart
    // below need.
    Tween t = TweenX(1.0f, 1.0f).Easing(Ease::Linear).AutoKill(false);
    t.OnPlayed(Note("play")).OnStarted(Note("start")).OnCompleted(Note("done"));
    Frame(0.25f);
    t.Pause();
    // Paused time is not made up later: after Play the tween goes on from 0.25.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FALSE(t.isPlaying());
    t.Play();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Once for the first start and once for the resume after the pause.
    EXPECT_EQ(Count("play"), 2);

    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_FALSE(t.isPlaying()) << "Goto pauses unless asked to play";
    t.Goto(0.1f, true);
    EXPECT_FLOAT_EQ(x, 0.1f);
    EXPECT_TRUE(t.isPlaying());

    // From 0.1 a full second runs past the end.
    Run(1.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(t.isComplete());
    EXPECT_TRUE(t.alive()) << "kept: auto-kill is off";
    EXPECT_EQ(Count("done"), 1);

    t.Rewind();
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_FALSE(t.isComplete());

    t.Restart();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Pausing, resuming and jumping about in the first run added no start; only the restart did.
    EXPECT_EQ(Count("start"), 2) << "each play-through starts again";
    Run(0.5f);
    EXPECT_EQ(Count("done"), 2);
}

TEST_F(Playback, GotoPastTheEndCompletes) {
    Tween t = TweenX(1.0f, 1.0f).OnCompleted(Note("done"));
    // No frame runs in this test: the jump itself completes the tween and auto-kills it.
    t.Goto(5.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(Count("done"), 1);
    EXPECT_FALSE(t.alive());
}

TEST_F(Playback, KillWithAndWithoutCompleting) {
    Tween a = TweenX(1.0f, 1.0f).OnCompleted(Note("a done")).OnKilled(Note("a kill"));
    Tween b = TweenY(1.0f, 1.0f).OnCompleted(Note("b done")).OnKilled(Note("b kill"));
    Frame(0.5f);
    const float mid = x;
    a.Kill();
    // True completes the tween first, so y jumps to its end value and "b done" comes before "b
    // kill".
    b.Kill(true);
    Frame();
    EXPECT_EQ(x, mid);
    EXPECT_EQ(y, 1.0f);
    const std::vector<std::string> expected = {"a kill", "b done", "b kill"};
    EXPECT_EQ(log, expected);
}

TEST_F(Playback, CompleteBeforeStartingRunsTheWholeTween) {
    Tween t = TweenX(4.0f, 2.0f).Delay(1.0f).OnStarted(Note("start")).OnCompleted(Note("done"));
    // Skips the delay as well: the tween still starts, with its callback, before it completes.
    t.Complete();
    EXPECT_EQ(x, 4.0f);
    const std::vector<std::string> expected = {"start", "done"};
    EXPECT_EQ(log, expected);
}

TEST_F(Playback, HandlesAreWeak) {
    Tween t = TweenX(1.0f, 0.1f);
    // A copy refers to the same tween and goes dead together with the original.
    Tween copy = t;
    EXPECT_TRUE(copy == t);
    Run(0.2f);
    EXPECT_FALSE(t.alive());
    EXPECT_FALSE(copy);

    // The pooled record is reused; the old handles must not reach the new tween.
    Tween fresh = TweenY(1.0f, 1.0f);
    t.Kill();
    t.Pause();
    t.Complete();
    copy.Goto(0.5f);
    EXPECT_TRUE(fresh.alive());
    // A stale Kill would have ended the new tween, a Pause would have held y at 0 and a Complete
    // would have set it to 1. A value in between shows that none got through.
    Frame(0.5f);
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 1.0f);

    // A handle that never had a tween takes every call, even a chain of settings, and does
    // nothing.
    Tween none;
    EXPECT_FALSE(none.alive());
    none.Kill();
    none.Delay(1).Easing(Ease::InQuad).OnCompleted([] {});
    EXPECT_EQ(none.elapsed(), 0.0f);
}

TEST_F(Playback, HandlesOutliveTheirWorld) {
    Tween kept;
    {
        engine::testing::TestWorld inner;
        // Goes out of scope before the inner world does, so the end of that world must not call
        // the setter.
        float v = 0.0f;
        kept = Tweens::To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f);
        inner.Step(0.1f);
        EXPECT_TRUE(kept.alive());
    }
    EXPECT_FALSE(kept.alive());
    // Calls on a handle whose world is gone have no effect.
    kept.Kill();
    kept.Play();
}

TEST_F(Playback, CallbacksMayKillCreateAndRestartTweens) {
    Tween b = TweenY(1.0f, 5.0f).OnUpdated(Note("b moved")).OnKilled(Note("b kill"));
    Tween made;
    float yAtSwap = 0.0f;
    TweenX(1.0f, 0.5f).OnCompleted([&] {
        b.Kill();
        // The swap value is read inside the callback, so a move that b already made in this frame
        // is included.
        yAtSwap = y;
        made = Tweens::To([this] { return y; }, [this](float v) { y = v; }, -1.0f, 1.0f);
    });
    Frame(0.5f);
    EXPECT_EQ(y, yAtSwap) << "a tween made in a callback starts moving next frame";
    EXPECT_TRUE(made.alive());
    EXPECT_FALSE(b.alive());
    // Drops what b logged in the first frame, so the count below covers only the time after its
    // kill.
    log.clear();
    Frame(0.5f);
    EXPECT_EQ(Count("b moved"), 0);
    // The new tween heads for -1, so y must fall once it runs.
    EXPECT_LT(y, yAtSwap);
}

TEST_F(Playback, ACallbackMayKillItsOwnTween) {
    int target = 0;
    Tween self;
    // The kill goes through the target while this very tween is being updated.
    self = TweenX(1.0f, 1.0f).Target(&target).OnUpdated([&] { Tweens::KillTweensOf(&target); });
    self.OnCompleted(Note("done")).OnKilled(Note("kill"));
    Frame(0.1f);
    // A second frame shows that the tween does not go on and that the kill is not reported twice.
    Frame(0.1f);
    const std::vector<std::string> expected = {"kill"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(self.alive());
}

TEST_F(Playback, ACallbackMayReplaceItselfAndRestartItsTween) {
    int firstCalls = 0;
    int secondCalls = 0;
    Tween t = TweenX(1.0f, 0.25f).AutoKill(false);
    t.OnUpdated([&] {
        ++firstCalls;
        // Swaps the callback while it is running: the first one is called once, and later updates
        // go to the second.
        t.OnUpdated([&] { ++secondCalls; });
    });
    int restarts = 0;
    t.OnCompleted([&] {
        // The first two completions restart the tween and the third lets it rest.
        if (++restarts < 3) t.Restart();
    });
    // Makes 1.5 s in all, more than the three passes of 0.25 s need.
    Frames(12, 0.125f);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_GT(secondCalls, 4);
    EXPECT_EQ(restarts, 3);
    EXPECT_TRUE(t.isComplete());
}

TEST_F(Playback, SettingsThatShapeTheClockAreFixedOnceStarted) {
    Log::ClearRecent();
    Tween t = TweenX(1.0f, 1.0f).Easing(Ease::Linear);
    Frame(0.5f);
    // All three come too late: the tween keeps its start and end, and a delay of 3 s would have
    // held x at 0.5.
    t.Delay(3.0f).Relative().From();
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "Delay ignored once the tween has started"));
    Frame(0.5f);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(Playback, CustomEaseReadsTheCurve) {
    // The curve rises from 0 to 1 at half time and falls back to 0 at the end.
    const AnimationCurve curve{Keyframe(0, 0, 0, 0), Keyframe(0.5f, 1, 0, 0), Keyframe(1, 0, 0, 0)};
    TweenX(8.0f, 2.0f).Easing(curve);
    // Half of the 2 s, where the curve is 1, so x is the full 8.
    Frame(1.0f);
    EXPECT_FLOAT_EQ(x, 8.0f);
    Frame(1.0f);
    EXPECT_EQ(x, 0.0f) << "a curve may end anywhere";

    Log::ClearRecent();
    Tween plain = TweenY(1.0f, 1.0f).Easing(Ease::Custom);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "Custom easing needs a curve"));
    Frame(0.5f);
    // Without a curve the tween moves linearly; the default OutQuad would give 0.75 here.
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(Playback, BadArgumentsAreRefusedWithALogLine) {
    Log::ClearRecent();
    // With nullptr as the getter the value type cannot be deduced, so it is spelled out. The call
    // returns a dead handle.
    Tween t = Tweens::To<float>(
        nullptr, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(t.alive());
    EXPECT_TRUE(Log::RecentContains(LogLevel::Error, "getter and a setter"));
    TweenX(1.0f, -3.0f);
    Frame();
    EXPECT_EQ(x, 1.0f) << "no length: done on its first frame";
    // A value outside the enum; the warning names its number.
    TweenY(1.0f, 1.0f).Easing(static_cast<Ease>(77));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "unknown easing 77"));
}

TEST_F(Playback, SpeedBasedEndlessIncrementalScroll) {
    // A texture offset that scrolls for ever against its direction at one unit per second.
    Vector2 offset{0, 0};
    // Normalised to (0.6, 0.8), a length of 1, so at one unit per second each pass takes one
    // second.
    const Vector2 direction = glm::normalize(Vector2(3, 4));
    Tweens::FromTo<Vector2>([&](const Vector2& v) { offset = v; }, Vector2(0, 0), -direction, 1.0f)
        .SpeedBased()
        .Easing(Ease::Linear)
        .Loops(-1, LoopType::Incremental);
    Frames(10, 0.25f);
    // After 2.5 s two and a half passes have added up: -2.5 * 0.6 = -1.5 in x and -2.5 * 0.8 = -2
    // in y.
    EXPECT_NEAR(offset.x, -2.5f * direction.x, 1e-4);
    EXPECT_NEAR(offset.y, -2.5f * direction.y, 1e-4);
}

}  // namespace
}  // namespace engine::tweentest
