#include "engine/animation/AnimationClip.h"

#include "engine/core/Fields.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Loops scanned in one step at most: a huge step on a tiny looping clip fires no more than this.
constexpr int kMaxLoopsPerStep = 64;
constexpr float kMinLength = 1.0f / 60.0f;
}  // namespace

void AnimationEvent::Reflect(Fields& f) {
    f("time", time)("function", function)("argType", argType)("boolArg", boolArg)("intArg", intArg)(
        "floatArg", floatArg)("stringArg", stringArg);
}

void AnimationClip::Reflect(Fields& f) {
    f("name", name)("length", length)("loop", loop)("events", events)("curves", curves);
}

float AnimationClip::PoseTime(float normalizedTime) const {
    if (!std::isfinite(normalizedTime)) return 0;
    if (!loop) return std::clamp(normalizedTime, 0.0f, 1.0f);
    return normalizedTime - std::floor(normalizedTime);
}

float AnimationClip::EffectiveLength() const {
    return std::isfinite(length) && length > 0 ? length : kMinLength;
}

void AnimationClip::CollectEventsPassed(float from, float to, bool includeFrom,
                                        std::vector<const AnimationEvent*>& out) const {
    if (events.empty() || !std::isfinite(from) || !std::isfinite(to)) return;
    const bool forward = to >= from;
    auto passed = [&](float t) {
        if (t == from) return includeFrom;
        return forward ? (t > from && t <= to) : (t < from && t >= to);
    };

    // Matches are gathered with their absolute time, then put in passing order: authored
    // events need not be sorted.
    std::vector<std::pair<float, const AnimationEvent*>> hits;
    if (!loop) {
        for (const AnimationEvent& e : events)
            if (e.time >= 0 && e.time <= 1 && passed(e.time)) hits.emplace_back(e.time, &e);
    } else {
        const float lo = std::min(from, to);
        const float hi = std::max(from, to);
        // Far beyond any real play time a float no longer resolves loops.
        if (std::fabs(lo) > 1e7f || std::fabs(hi) > 1e7f) return;
        long first = static_cast<long>(std::floor(lo));
        long last = static_cast<long>(std::floor(hi));
        if (last - first >= kMaxLoopsPerStep) {
            if (forward)
                first = last - kMaxLoopsPerStep + 1;
            else
                last = first + kMaxLoopsPerStep - 1;
        }
        for (long k = first; k <= last; ++k) {
            for (const AnimationEvent& e : events) {
                if (e.time < 0 || e.time >= 1) {
                    // An event at exactly 1 belongs to the loop boundary: the same as 0 of
                    // the next loop.
                    if (e.time != 1) continue;
                }
                const float t = static_cast<float>(k) + e.time;
                if (passed(t)) hits.emplace_back(t, &e);
            }
        }
    }
    if (hits.empty()) return;
    std::stable_sort(hits.begin(), hits.end(), [forward](const auto& a, const auto& b) {
        return forward ? a.first < b.first : a.first > b.first;
    });
    // An event at 1 of loop k and one at 0 of loop k+1 land on the same time; both fire, as
    // authored.
    for (const auto& [t, e] : hits)
        out.push_back(e);
}

}  // namespace engine
