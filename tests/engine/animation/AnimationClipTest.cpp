/*
 * Checks which events a clip reports for a step from one time to another, and that its effective
 * length stays above zero. ClipWithEvents builds the clip and Passed turns the collected pointers
 * into names, so that the table can compare order and repeats at once.
 */
#include "engine/animation/AnimationClip.h"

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

// Event times are fractions of the clip, not seconds: the length is 2, yet "Middle" at 0.5 is
// passed halfway through.
AnimationClip ClipWithEvents(bool loop) {
    AnimationClip clip;
    clip.name = "Wave";
    clip.length = 2;
    clip.loop = loop;
    // Authored out of order on purpose: passing order is by time.
    clip.events = {Ev(0.75f, "Late"), Ev(0.0f, "Start"), Ev(0.5f, "Middle")};
    return clip;
}

std::vector<std::string> Passed(const AnimationClip& clip, float from, float to, bool includeFrom) {
    std::vector<const AnimationEvent*> out;
    clip.CollectEventsPassed(from, to, includeFrom, out);
    std::vector<std::string> names;
    for (const AnimationEvent* e : out)
        names.push_back(e->function);
    return names;
}

using Names = std::vector<std::string>;

// The start of a step is left out unless includeFrom is set, and the end is counted, so steps laid
// end to end fire an event once. A looping clip goes on past 1: from 0.6 to 2.6 it passes 0.75, 1,
// 1.5, 1.75, 2 and 2.5.
TEST(AnimationClip, EventsPassedInTimeOrderTable) {
    struct Case {
        bool loop;
        float from, to;
        bool includeFrom;
        Names expected;
    };
    const Case cases[] = {
        {false, 0.0f, 0.6f, true, {"Start", "Middle"}},
        {false, 0.0f, 0.6f, false, {"Middle"}},
        {false, 0.5f, 0.6f, false, {}},                  // an event on `from` already fired
        {false, 0.4f, 0.5f, false, {"Middle"}},          // an event on `to` fires now
        {false, 0.6f, 3.0f, false, {"Late"}},            // no repeats past the end
        {false, 0.9f, 0.1f, false, {"Late", "Middle"}},  // backwards
        {true, 0.6f, 2.6f, false, {"Late", "Start", "Middle", "Late", "Start", "Middle"}},
        {true, 0.9f, 1.1f, false, {"Start"}},
    };
    for (const Case& c : cases) {
        const AnimationClip clip = ClipWithEvents(c.loop);
        EXPECT_EQ(Passed(clip, c.from, c.to, c.includeFrom), c.expected)
            << "loop " << c.loop << " from " << c.from << " to " << c.to;
    }
}

// A million loops of three events would give three million entries. At most 64 rounds of three may
// come back, but not none.
TEST(AnimationClip, HugeStepOnTinyLoopIsBounded) {
    AnimationClip clip = ClipWithEvents(true);
    std::vector<const AnimationEvent*> out;
    clip.CollectEventsPassed(0, 1e6f, false, out);
    EXPECT_LE(out.size(), 64u * 3u);
    EXPECT_FALSE(out.empty());
}

TEST(AnimationClip, ZeroLengthStillAdvances) {
    AnimationClip clip;
    clip.length = 0;
    EXPECT_GT(clip.EffectiveLength(), 0);
    clip.length = -3;
    EXPECT_GT(clip.EffectiveLength(), 0);
}

}  // namespace
}  // namespace engine
