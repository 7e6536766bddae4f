// A tween that is already running picks up what is changed on it: callbacks, eases and targets
// added on the way, and controls its own setter calls.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tweentest {
namespace {

using RunningChanges = TweenFixture;

// The clock stands at 0.75 s when the callbacks are added, then moves to 0.875, 1.125 and 1.375 s
// in loops of 1 s. One loop end falls in that span, and x shows the time since it: 0.125, then
// 0.375.
TEST_F(RunningChanges, CallbacksAddedOnTheWayFireFromTheNextFrame) {
    Tween t = TweenX(1.0f, 1.0f).Easing(Ease::Linear).Loops(-1);
    Frames(3, 0.25f);
    int updates = 0;
    t.OnUpdated([&] { ++updates; }).OnLoopDone(Note("loop"));
    Frame(0.125f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Count("loop"), 0);
    Frame(0.25f);  // into the second loop
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Count("loop"), 1);
    EXPECT_FLOAT_EQ(x, 0.125f);
    // A null callback takes the old one off without touching the tween: x moves on while updates
    // stays at 2.
    t.OnUpdated(nullptr);
    Frame(0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(x, 0.375f);
}

TEST_F(RunningChanges, AnEaseSetOnTheWayShapesTheNextFrame) {
    struct EaseCase {
        Ease ease;
        float overshoot;
        float period;
        bool shaped;  // reads its overshoot and period
    };
    const EaseCase cases[] = {
        {Ease::OutQuad, 5.0f, 2.0f, false}, {Ease::InOutSine, 3.0f, 0.5f, false},
        {Ease::OutBack, 3.0f, 0.0f, true},  {Ease::OutElastic, 1.5f, 0.5f, true},
        {Ease::Flash, 3.0f, 0.5f, true},
    };
    for (const EaseCase& c : cases) {
        x = 0.0f;
        Tween t = TweenX(8.0f, 2.0f).Easing(Ease::Linear).Loops(-1);
        Frame(0.5f);
        EXPECT_FLOAT_EQ(x, 2.0f);
        // The new ease keeps the time already run: the next frame evaluates it at 0.5 + 0.25 =
        // 0.75 s of 2 s. Where shaped is false, the overshoot and period passed here must make no
        // difference, so the expected value leaves them out.
        t.Easing(c.ease, c.overshoot, c.period);
        Frame(0.25f);
        const float e = c.shaped ? Easing::Evaluate(c.ease, 0.75f, 2.0f, c.overshoot, c.period)
                                 : Easing::Evaluate(c.ease, 0.75f, 2.0f);
        EXPECT_FLOAT_EQ(x, 8.0f * e) << static_cast<int>(c.ease);
        // The tween loops without end, so left alive it would go on writing x during the next
        // case.
        t.Kill();
    }

    x = 0.0f;
    Tween t = TweenX(8.0f, 2.0f).Easing(Ease::Linear).Loops(-1);
    Frame(0.5f);
    // At 1 s of 2 s the curve is read at 0.5, its key of value 1, which gives 8. Back on Linear,
    // 1.25 s gives 8 * 0.625 = 5.
    const AnimationCurve curve{Keyframe(0, 0, 0, 0), Keyframe(0.5f, 1, 0, 0), Keyframe(1, 0, 0, 0)};
    t.Easing(curve);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 8.0f);
    t.Easing(Ease::Linear);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(RunningChanges, ATargetSetOnTheWayEndsTheTweenWithIt) {
    GameObject* box = GameObject::Create("Box");
    int writes = 0;
    Tween t = Tweens::To([this] { return x; },
                         [&](float v) {
                             ++writes;
                             x = v;
                         },
                         1.0f, 2.0f)
                  .Loops(-1)
                  .OnKilled(Note("kill"));
    Frames(3);
    // Three frames have made three writes. Taking a target does not disturb the tween, so the next
    // frame makes the fourth.
    t.Target(box);
    Frame();
    EXPECT_EQ(writes, 4);
    Object::DestroyImmediate(box);
    Frames(3);
    EXPECT_EQ(writes, 4) << "nothing written once its target is gone";
    EXPECT_FALSE(t.alive());
    EXPECT_EQ(Count("kill"), 0) << "a dead target's tween goes without callbacks";
}

// The setter is the only code a plain running tween calls; it may control that very tween.
TEST_F(RunningChanges, ASetterMayControlItsOwnTween) {
    struct SetterCase {
        const char* name;
        std::function<void(Tween&)> act;  // on the third write (at 0.75 s)
        float after;                      // x two frames of 0.25 s later
        bool alive;
        bool playing;
    };
    const SetterCase cases[] = {
        {"kill", [](Tween& t) { t.Kill(); }, 0.75f, false, false},
        {"complete", [](Tween& t) { t.Complete(); }, 1.0f, false, false},
        {"pause", [](Tween& t) { t.Pause(); }, 0.75f, true, false},
        {"rewind", [](Tween& t) { t.Rewind(); }, 0.0f, true, false},
        {"restart", [](Tween& t) { t.Restart(); }, 0.5f, true, true},
        {"goto", [](Tween& t) { t.Goto(0.1f, true); }, 0.6f, true, true},
    };
    for (const SetterCase& c : cases) {
        x = 0.0f;
        int writes = 0;
        // Declared ahead of the assignment so the setter can capture it by reference; the setter
        // first runs in a later frame, when self already holds the tween.
        Tween self;
        self = Tweens::To([this] { return x; },
                          [&](float v) {
                              x = v;
                              // Testing for exactly 3 makes the action run once, even where it
                              // causes another write itself, as completing does when it writes 1.
                              if (++writes == 3) c.act(self);
                          },
                          1.0f, 1.0f)
                   .Easing(Ease::Linear)
                   .Loops(-1);
        // The third frame triggers the action. Two more frames add 0.5 s where the tween still
        // plays: restart ends at 0 + 0.5, goto at 0.1 + 0.5.
        Frames(3, 0.25f);
        Frames(2, 0.25f);
        EXPECT_FLOAT_EQ(x, c.after) << c.name;
        EXPECT_EQ(self.alive(), c.alive) << c.name;
        EXPECT_EQ(self.isPlaying(), c.playing) << c.name;
        // The setter refers to locals of this pass, so the tween must not outlive it.
        self.Kill();
    }
}

TEST_F(RunningChanges, ASetterMayKillAndMakeOtherTweens) {
    Tween later;
    Tween made;
    Tweens::To([this] { return x; },
               [&](float v) {
                   x = v;
                   // False in the first frame, when later is still empty, and again after the
                   // kill, so the replacement is made once.
                   if (later.alive()) {
                       later.Kill();
                       made = TweenY(-1.0f, 1.0f).Easing(Ease::Linear);
                   }
               },
               1.0f, 1.0f)
        .Loops(-1);
    Frame(0.25f);  // starts the first tween
    // Made after the first tween, so its turn in the frame comes later and the kill reaches it in
    // time; had it run, y would be 5 * 0.25 = 1.25.
    later = Tweens::To([this] { return y; }, [this](float v) { y = v; }, 5.0f, 1.0f);
    Frame(0.25f);
    EXPECT_FALSE(later.alive());
    EXPECT_EQ(y, 0.0f) << "neither the killed nor the new tween wrote this frame";
    Frame(0.25f);
    EXPECT_FLOAT_EQ(y, -0.25f);
}

}  // namespace
}  // namespace engine::tweentest
