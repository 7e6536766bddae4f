// Finding tweens by target and id, and tweens tied to objects that go away.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tweentest {
namespace {

// Checks how tweens are found by target or id, and how they end when the object, component or
// world they depend on goes away. The fixture holds a box with a gauge component, and its helper
// makes a tween of the gauge that counts each write and callback. Most destruction tests start
// such a tween, remove the object, note the counters and step on: unchanged counters mean that
// nothing reached the dead object. The counters live in the fixture, which outlasts the box and
// the gauge.
struct Gauge : Behaviour {
    float level = 0.0f;
};

class Lifetimes : public TweenFixture {
protected:
    void SetUp() override {
        box = GameObject::Create("Box");
        gauge = box->AddComponent<Gauge>();
    }

    // A tween of the gauge that counts every write and callback; none may come once the gauge
    // is gone.
    Tween TweenGauge(float end, float duration) {
        // A local copy, so the lambdas hold this gauge's address and do not read the fixture's
        // member later.
        Gauge* g = gauge;
        return Tweens::To([g] { return g->level; },
                          [this, g](float v) {
                              // The count goes up before the gauge is touched.
                              ++writes;
                              g->level = v;
                          },
                          end, duration)
            .OnUpdated([this] { ++calls; })
            .OnCompleted([this] { ++calls; })
            .OnKilled([this] { ++calls; });
    }

    GameObject* box = nullptr;
    Gauge* gauge = nullptr;
    int writes = 0;
    int calls = 0;
};

TEST_F(Lifetimes, KillAndCompleteByTarget) {
    // Only the addresses matter: a plain int can serve as a target, and two of them make two
    // targets.
    int first = 0;
    int second = 0;
    TweenX(1.0f, 1.0f).Target(&first).OnKilled(Note("x killed"));
    TweenY(1.0f, 1.0f).Target(&first).OnCompleted(Note("y done"));
    // A control that must be left alone by every call aimed at the first target.
    Tween other = TweenGauge(1.0f, 1.0f).Target(&second);
    Frame(0.5f);
    const float xMid = x;

    EXPECT_TRUE(Tweens::IsTweening(&first));
    // The result is the number of tweens completed, here the x and y tweens.
    EXPECT_EQ(Tweens::CompleteTweensOf(&first), 2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(&first));
    EXPECT_EQ(Tweens::KillTweensOf(&first), 0) << "completed tweens were auto-killed";

    // Puts x back where it was, so that any write by the next tween would show.
    x = xMid;
    TweenX(5.0f, 1.0f).Target(&first).OnKilled(Note("x killed"));
    EXPECT_EQ(Tweens::KillTweensOf(&first), 1);
    Frame();
    EXPECT_EQ(x, xMid) << "killed without completing";
    EXPECT_TRUE(other.isPlaying()) << "another target's tween goes on";
    // A null target matches no tween.
    EXPECT_EQ(Tweens::KillTweensOf(nullptr), 0);
}

TEST_F(Lifetimes, KillCompleteAndDelayedCallsById) {
    Tweens::DelayedCall(0.5f, Note("close")).Id("Popup");
    Tweens::DelayedCall(0.5f, Note("other")).Id("Other");
    TweenX(3.0f, 1.0f).Id("Popup");
    // Two, because the delayed call and the x tween share the id; a delayed call is found like any
    // other tween.
    EXPECT_EQ(Tweens::KillById("Popup"), 2);
    // The kill reached only what existed at the time, so reusing the id for a new call works.
    Tweens::DelayedCall(0.5f, Note("close again")).Id("Popup");
    Run(0.6f);
    const std::vector<std::string> expected = {"other", "close again"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(x, 0.0f);

    Tweens::DelayedCall(10.0f, Note("now")).Id("Later");
    // Completing a delayed call runs it at once instead of after ten seconds.
    EXPECT_EQ(Tweens::CompleteById("Later"), 1);
    EXPECT_EQ(Count("now"), 1);
    EXPECT_EQ(Tweens::KillById(""), 0);
}

TEST_F(Lifetimes, PausedTweensCountForIsTweeningOnlyWhenAsked) {
    int owner = 0;
    Tween t = TweenX(1.0f, 1.0f).Target(&owner);
    t.Pause();
    EXPECT_FALSE(Tweens::IsTweening(&owner));
    // The second argument includes paused tweens; by default only those that are playing count.
    EXPECT_TRUE(Tweens::IsTweening(&owner, true));
}

TEST_F(Lifetimes, LinkedTweenOfADestroyedObjectStopsSilently) {
    // The link is to the box although the tween writes to its gauge: the gauge goes when the box
    // does.
    Tween t = TweenGauge(1.0f, 2.0f).LinkTo(box);
    Frame(0.5f);
    Object::Destroy(box);
    Frame(0.1f);  // the object goes at the end of this frame
    // Read after the frame that removes the box, since the tween may still move during that frame.
    const int writesThen = writes;
    const int callsThen = calls;
    Frames(30);
    EXPECT_EQ(writes, writesThen) << "no value written to a dead object";
    EXPECT_EQ(calls, callsThen) << "no callback run for a dead object";
    EXPECT_FALSE(t.alive());
    // The handle is dead by now, so this must neither write the end value nor run callbacks.
    t.Complete();
    EXPECT_EQ(calls, callsThen);
}

TEST_F(Lifetimes, TargetObjectDiesWithItsTween) {
    // No link here: an engine object given as the target is enough to end the tween with it.
    Tween t = TweenGauge(1.0f, 2.0f).Target(gauge);
    Frame(0.5f);
    // Takes effect at once, so the counters can be read without a frame in between.
    Object::DestroyImmediate(gauge);
    const int writesThen = writes;
    const int callsThen = calls;
    EXPECT_FALSE(Tweens::IsTweening(gauge));
    t.Goto(1.0f);  // a dead target's tween takes no orders
    Frames(10);
    EXPECT_EQ(writes, writesThen);
    EXPECT_EQ(calls, callsThen);
    EXPECT_FALSE(t.alive());
}

TEST_F(Lifetimes, ObjectDestroyedInsideACallbackGetsNoMoreWrites) {
    Transform* tr = box->transform();
    Tween t = TransformTweens::Move(tr, Vector3(5, 0, 0), 1.0f);
    // Destroys the box in the middle of the tween's own update, after the first write.
    t.OnUpdated([this] { Object::DestroyImmediate(box); })
        .OnCompleted(Note("done"))
        .OnKilled(Note("killed"));
    Frame(0.5f);
    // Brings the total to 1.5 s, past the one-second length, so a tween that had survived would
    // log "done" here.
    Frame(1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t.alive());
}

TEST_F(Lifetimes, SequenceSkipsANestedTweenWhoseTargetDied) {
    float other = 0.0f;
    Sequence s = Tweens::NewSequence();
    // The two tweens run side by side: the gauge's for 0.5 s, the other for 1 s, which sets the
    // sequence's length.
    s.Then(TweenGauge(1.0f, 0.5f).Target(gauge))
        .With(Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f));
    Frame(0.25f);
    Object::DestroyImmediate(gauge);
    const int writesThen = writes;
    // With the 0.25 s above this passes the one-second end, so the sequence also finishes and is
    // auto-killed.
    Run(1.0f);
    EXPECT_EQ(writes, writesThen);
    EXPECT_EQ(other, 1.0f) << "the rest of the sequence plays on";
    EXPECT_FALSE(s.alive());
}

TEST_F(Lifetimes, LinkBehavioursOnDisable) {
    struct DisableCase {
        LinkBehaviour behaviour;
        // A negative number means that no fixed level is expected.
        float expectedLevel;
        int expectedCompletions;
        bool expectedAlive;
    };
    const DisableCase cases[] = {
        {LinkBehaviour::KillOnDestroy, -1.0f, 0, true},  // still running, level in between
        {LinkBehaviour::KillOnDisable, -1.0f, 0, false},
        {LinkBehaviour::CompleteAndKillOnDisable, 1.0f, 1, false},
        {LinkBehaviour::RewindAndKillOnDisable, 0.0f, 0, false},
    };
    for (const DisableCase& c : cases) {
        // The previous case left the box inactive.
        box->SetActive(true);
        gauge->level = 0.0f;
        int completions = 0;
        int kills = 0;
        Tween t = Tweens::To([this] { return gauge->level; }, [this](float v) { gauge->level = v; },
                             1.0f, 1.0f)
                      .LinkTo(box, c.behaviour)
                      .OnCompleted([&] { ++completions; })
                      .OnKilled([&] { ++kills; });
        Frame(0.5f);
        // With KillOnDisable the level must stay exactly here; the other kinds move on, finish or
        // go back.
        const float mid = gauge->level;
        box->SetActive(false);
        Frame(0.1f);
        // For a negative entry the level is compared with itself, so that check passes whatever
        // the level is.
        const float expected = c.expectedLevel < 0.0f ? gauge->level : c.expectedLevel;
        EXPECT_EQ(gauge->level, expected) << static_cast<int>(c.behaviour);
        if (c.behaviour == LinkBehaviour::KillOnDisable) {
            EXPECT_EQ(gauge->level, mid);
        }
        EXPECT_EQ(completions, c.expectedCompletions) << static_cast<int>(c.behaviour);
        EXPECT_EQ(t.alive(), c.expectedAlive) << static_cast<int>(c.behaviour);
        EXPECT_EQ(kills, c.expectedAlive ? 0 : 1) << "the object lives: kill callbacks run";
        // The KillOnDestroy tween is still alive here. Its callbacks refer to the two counters of
        // this loop pass, so it has to end before they go out of scope.
        t.Kill();
    }
}

TEST_F(Lifetimes, LinkToAComponentFollowsTheComponent) {
    // Linked to the component alone; the box itself lives on through the whole test.
    Tween t = TweenGauge(1.0f, 2.0f).LinkTo(gauge, LinkBehaviour::KillOnDisable);
    Frame(0.5f);
    Object::DestroyImmediate(gauge);
    const int callsThen = calls;
    Frame();
    EXPECT_FALSE(t.alive());
    EXPECT_EQ(calls, callsThen) << "destroyed, not disabled: no kill callback";
}

TEST_F(Lifetimes, TweensGoWithTheirWorld) {
    // Declared outside the block so that the handle outlasts the inner world.
    Tween t;
    {
        engine::testing::TestWorld inner;
        GameObject* lamp = GameObject::Create("Lamp");
        t = TransformTweens::Move(lamp->transform(), Vector3(1, 2, 3), 2.0f)
                .OnUpdated([this] { ++calls; })
                .OnKilled([this] { ++calls; });
        // The lamp and its tween belong to the inner world, so it is this step that moves them,
        // once.
        inner.Step(0.5f);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(t.alive());
    EXPECT_EQ(calls, 1) << "a world going away runs no tween callbacks";
}

TEST_F(Lifetimes, ObjectTargetsMatchWhateverBaseComesFirst) {
    // With a virtual function and data of its own, this base takes up room at the front of the
    // class below.
    struct Listener {
        virtual ~Listener() = default;
        int heard = 0;
    };
    struct Noisy : Listener, Behaviour {};
    Noisy* noisy = box->AddComponent<Noisy>();
    // Confirms the premise: the component's address differs from that of its Object part. If they
    // were equal, the test would prove nothing.
    ASSERT_NE(static_cast<const void*>(noisy),
              static_cast<const void*>(static_cast<const Object*>(noisy)));
    // Setting the target and searching for it must settle on the same address, or the calls below
    // would find nothing.
    TweenX(1.0f, 1.0f).Target(noisy);
    Tweens::DelayedCall(1.0f, Note("call")).Target(noisy);
    EXPECT_TRUE(Tweens::IsTweening(noisy));
    EXPECT_EQ(Tweens::KillTweensOf(noisy), 2);
}

}  // namespace
}  // namespace engine::tweentest
