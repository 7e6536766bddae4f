/*
 * Exercises ClipPlayerLayer, which plays clips directly, without a state graph, and hands back a
 * ClipPlayback handle for each Play. Update only collects reports of events and clip ends; the
 * caller dispatches them afterwards and drops those that are no longer current. The Step helper
 * does both halves, and one test calls Update itself to look at reports in between. The cases
 * cover end callbacks, looping, replay, cross-fades and the layer's own weight.
 */
#include "engine/animation/ClipPlayerLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

AnimationEvent Ev(float time, std::string function) {
    AnimationEvent e;
    e.time = time;
    e.function = std::move(function);
    return e;
}

AnimationClip MakeClip(std::string name, float length, bool loop = false) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    return c;
}

// Runs the layer and dispatches like the component does: after the update, dropping stale
// reports.
void Step(ClipPlayerLayer& layer, float dt, std::vector<std::string>* events = nullptr) {
    // Reports are gathered in full before any callback runs, so a callback may call Play or Stop
    // on the layer without changing it in the middle of its update.
    std::vector<ClipPlayerReport> reports;
    layer.Update(dt, reports);
    for (auto& r : reports) {
        // Checked just before each dispatch, not once for the batch, because a callback run
        // earlier in the loop can make a later report stale.
        if (!r.Current()) continue;
        if (r.event && events) events->push_back(r.event->function);
        // A report may carry no end callback, so the result is tested before it is called.
        if (auto onEnd = r.EndCallback()) onEnd();
    }
}

TEST(ClipPlayerLayer, EndEventAfterLengthOverSpeedOnce) {
    const AnimationClip punch = MakeClip("Punch", 1.2f);
    ClipPlayerLayer layer;
    // At speed 2 the 1.2 s clip ends after 0.6 s. The first loop stops at 0.35 s and the second at
    // 0.65 s, so the end falls inside the second.
    ClipPlayback p = layer.Play(punch, 0.2f, 2.0f);
    int ends = 0;
    p.SetOnEnd([&] { ++ends; });
    for (int i = 0; i < 35; ++i)
        Step(layer, 0.01f);  // 0.35 s: not yet 0.6 s
    EXPECT_EQ(ends, 0);
    for (int i = 0; i < 30; ++i)
        Step(layer, 0.01f);  // 0.65 s
    EXPECT_EQ(ends, 1);
    for (int i = 0; i < 100; ++i)
        Step(layer, 0.01f);  // holds its last frame
    EXPECT_EQ(ends, 1);
    // Reaching the end does not stop a clip that does not loop: it stays the playing clip until
    // something replaces or stops it.
    EXPECT_TRUE(p.isPlaying());
}

TEST(ClipPlayerLayer, LoopingClipEndsOnceAndEventsEachLoop) {
    AnimationClip idle = MakeClip("Idle", 0.5f, true);
    // The time is a fraction of the clip, so on a 0.5 s loop the event falls at 0.25 s, 0.75 s and
    // 1.25 s. Read as seconds it would fall only twice within the run.
    idle.events = {Ev(0.5f, "Step")};
    ClipPlayerLayer layer;
    int ends = 0;
    layer.Play(idle).SetOnEnd([&] { ++ends; });
    std::vector<std::string> events;
    for (int i = 0; i < 100; ++i)
        Step(layer, 0.0125f, &events);  // 1.25 s = 2.5 loops
    // The first pass ends at 0.5 s and reports the end. The loop completed at 1.0 s adds nothing.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(events.size(), 3u);
}

TEST(ClipPlayerLayer, ReplayClearsEndEventAndRestarts) {
    const AnimationClip wave = MakeClip("Wave", 1);
    ClipPlayerLayer layer;
    int ends = 0;
    layer.Play(wave).SetOnEnd([&] { ++ends; });
    Step(layer, 0.8f);
    ClipPlayback again = layer.Play(wave);  // restart without an end event: holds
    EXPECT_FLOAT_EQ(again.normalizedTime(), 0);
    // Goes past the 1 s length counted from the replay. The callback set on the first Play would
    // run here if the replay had kept it.
    Step(layer, 1.5f);
    EXPECT_EQ(ends, 0);
}

TEST(ClipPlayerLayer, CrossFadeReplacesAndRetiresTheOld) {
    const AnimationClip a = MakeClip("A", 1), b = MakeClip("B", 1);
    ClipPlayerLayer layer;
    ClipPlayback pa = layer.Play(a);
    int endsA = 0;
    pa.SetOnEnd([&] { ++endsA; });
    Step(layer, 0.5f);
    ClipPlayback pb = layer.Play(b, 0.25f);
    // A replaced clip stops counting as playing at once, but its handle stays valid while it fades
    // out and becomes invalid when the layer drops it.
    EXPECT_FALSE(pa.isPlaying());
    Step(layer, 0.1f);
    EXPECT_TRUE(pa.valid());
    // 0.1 s of a 0.25 s fade is 0.4. The next 0.6 s finishes the fade and takes A from 0.6 s to
    // beyond its 1 s length.
    EXPECT_NEAR(pb.weight(), 0.4f, 1e-5f);
    Step(layer, 0.6f);  // A passes its end while fading out: reports nothing
    EXPECT_FALSE(pa.valid());
    EXPECT_EQ(endsA, 0);
    EXPECT_FLOAT_EQ(pb.weight(), 1);
    EXPECT_EQ(layer.stateCount(), 1);
}

TEST(ClipPlayerLayer, FadeOutStopsClipsAndPlayFadesBackIn) {
    const AnimationClip a = MakeClip("A", 1);
    ClipPlayerLayer layer;
    ClipPlayback pa = layer.Play(a);
    layer.StartFade(0, 0.2f);
    Step(layer, 0.1f);
    EXPECT_NEAR(layer.weight(), 0.5f, 1e-5f);
    Step(layer, 0.1f);
    EXPECT_FLOAT_EQ(layer.weight(), 0);
    // When the layer's weight reaches 0 by fading, its clips are dropped and not kept running
    // unheard, so the old handle becomes invalid.
    EXPECT_FALSE(pa.valid());
    EXPECT_EQ(layer.stateCount(), 0);

    // With the layer at weight 0 there is nothing to blend from, so the 0.2 s fade goes to the
    // layer and the clip starts at full weight. Fading both would multiply the two ramps.
    ClipPlayback again = layer.Play(a, 0.2f);
    EXPECT_FLOAT_EQ(again.weight(), 1);  // the layer fades, not the clip
    Step(layer, 0.1f);
    EXPECT_NEAR(layer.weight(), 0.5f, 1e-5f);
}

TEST(ClipPlayerLayer, InstantZeroWeightStopsWithoutEndEvents) {
    const AnimationClip soap = MakeClip("Soap", 0.5f);
    ClipPlayerLayer layer;
    int ends = 0;
    layer.Play(soap).SetOnEnd([&] { ++ends; });
    Step(layer, 0.1f);
    layer.SetWeight(0);
    // This step is longer than the 0.5 s clip, so the end would be reported if the clip were still
    // running.
    Step(layer, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(layer.stateCount(), 0);
    layer.Play(soap, 0.2f);
    Step(layer, 0.1f);
    EXPECT_NEAR(layer.weight(), 0.5f, 1e-5f);
}

TEST(ClipPlayerLayer, EndCallbackMayPlayTheNextClip) {
    const AnimationClip thr = MakeClip("Throw", 0.5f), idle = MakeClip("ThrowIdle", 1, true);
    ClipPlayerLayer layer;
    // The end is reported during a 0.6 s step of a 0.5 s clip, and the callback starts the next
    // clip from inside the dispatch. The lambda holds the layer by reference, so it must not
    // outlive it.
    layer.Play(thr).SetOnEnd([&] { layer.Play(idle, 0.1f); });
    Step(layer, 0.6f);
    EXPECT_TRUE(layer.IsPlaying(idle));
    EXPECT_FALSE(layer.IsPlaying(thr));
    // Compares addresses: the handle gives back the very clip object passed to Play, not a copy of
    // it.
    EXPECT_EQ(layer.current().clip(), &idle);
}

TEST(ClipPlayerLayer, StaleReportsAreDropped) {
    const AnimationClip a = MakeClip("A", 0.5f);
    ClipPlayerLayer layer;
    int ends = 0;
    layer.Play(a).SetOnEnd([&] { ++ends; });
    std::vector<ClipPlayerReport> reports;
    // Calls Update directly, since Step would dispatch the report at once and leave no gap in
    // which to replay the clip.
    layer.Update(0.6f, reports);
    ASSERT_EQ(reports.size(), 1u);
    layer.Play(a);  // replayed before the report is dispatched
    // Replaying the same clip is enough to make the old report stale; without that, the new run
    // would be told it had ended.
    EXPECT_FALSE(reports[0].Current());
    layer.Stop();
    EXPECT_FALSE(reports[0].Current());
    EXPECT_EQ(ends, 0);
}

TEST(ClipPlayerLayer, EmptyHandleIsHarmless) {
    ClipPlayback none;
    // Setters on a handle that refers to no clip are ignored, so hasOnEnd stays false even after a
    // callback was given.
    none.SetOnEnd([] {});
    none.SetSpeed(3);
    EXPECT_FALSE(none.valid());
    EXPECT_FALSE(none.hasOnEnd());
    EXPECT_EQ(none.clip(), nullptr);
    EXPECT_FLOAT_EQ(none.normalizedTime(), 0);
}

}  // namespace
}  // namespace engine
