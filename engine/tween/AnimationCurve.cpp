/*
 * Stores keys sorted by time and reads a value between them. Evaluate first folds the time into
 * the keyed range with WrapTime, then finds the two neighbouring keys by binary search and hands
 * them to EvaluateSegment. That search depends on the order of the keys, so constructors, edits
 * and loading go through SetKeys or AddKey, which keep it. The wrap modes matter only for times
 * outside the first and last key.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace engine {
namespace {

// Uses floor rather than fmod so that negative times also land in 0..length: Repeat(-0.25, 1) is
// -0.25 + 1 = 0.75. The length must not be 0.
float Repeat(float t, float length) {
    return t - std::floor(t / length) * length;
}

// Folds a cycle of twice the length into a triangle wave. For length 1, t = 1.25 gives 1 - |1.25 -
// 1| = 0.75, already on the way back.
float PingPong(float t, float length) {
    return length - std::fabs(Repeat(t, 2.0f * length) - length);
}

float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
}

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

void Keyframe::Reflect(Fields& f) {
    f("time", time)("value", value)("inTangent", inTangent)("outTangent", outTangent);
    f("inWeight", inWeight)("outWeight", outWeight)("weighted", weighted);
}

void AnimationCurve::Reflect(Fields& f) {
    // Keys load through SetKeys instead of straight into the field, so authored keys in any order
    // end up sorted.
    f.Property(
        "keys", [this] { return keys_; },
        [this](std::vector<Keyframe> keys) { SetKeys(std::move(keys)); });
    f("preWrapMode", preWrap_)("postWrapMode", postWrap_);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    const float slope =
        timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope),
                          Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    // Keyframe's default tangents are 0, which turns the Hermite form into 3u^2 - 2u^3: a quarter
    // of the way through the time, about 0.156 of the value change is done.
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // lower_bound stops at the first key that is not earlier, so comparing that one key is enough
    // to find a clash. With keys at 0, 1 and 2, adding 1.5 returns index 2.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) return -1;
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Clashes are looked for before the erase, so a refused move leaves the curve as it was. The
    // key's own old time does not count as a clash.
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return false;
    keys_.erase(keys_.begin() + index);
    return true;
}

void AnimationCurve::SetTangentsLinear() {
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        keys_[i].inTangent = i > 0 ? Slope(keys_[i - 1], keys_[i]) : 0.0f;
        keys_[i].outTangent = i + 1 < n ? Slope(keys_[i], keys_[i + 1]) : 0.0f;
    }
}

// Needs at least one key. Both wrapping modes measure from the first key: with keys at 1 and 3,
// time 3.5 loops to 1 + 0.5 = 1.5 and ping-pongs to 1 + 1.5 = 2.5. A span of 0 would divide by
// zero in Repeat, so it clamps instead.
float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    if (time < first) {
        if (preWrap_ == CurveWrap::Clamp || span <= 0.0f) return first;
        return first + (preWrap_ == CurveWrap::Loop ? Repeat(time - first, span)
                                                    : PingPong(time - first, span));
    }
    if (time > last) {
        if (postWrap_ == CurveWrap::Clamp || span <= 0.0f) return last;
        return first + (postWrap_ == CurveWrap::Loop ? Repeat(time - first, span)
                                                     : PingPong(time - first, span));
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN compares false with everything, so it would pass both end checks below and leave the
    // search with no later key.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    time = WrapTime(time);
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key later than `time`; the segment starts at the key before it.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    return EvaluateSegment(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (!(dt > 0.0f)) return b.value;
    // An infinite tangent on either facing side holds the earlier value until the next key is
    // reached.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // stepped
    const float u = (time - a.time) / dt;
    // Tangents are value per unit of time, while u runs 0..1 over the segment, hence the scaling
    // by dt.
    const float m0 = a.outTangent * dt;
    const float m1 = b.inTangent * dt;

    if (!a.outWeighted() && !b.inWeighted()) {
        const float u2 = u * u;
        const float u3 = u2 * u;
        return (2.0f * u3 - 3.0f * u2 + 1.0f) * a.value + (u3 - 2.0f * u2 + u) * m0 +
               (-2.0f * u3 + 3.0f * u2) * b.value + (u3 - u2) * m1;
    }

    // Weighted: a cubic Bezier in (time, value) whose inner handles reach `weight` of the
    // segment along each tangent; find the Bezier parameter whose time is `u`, then its value.
    const float w1 =
        a.outWeighted() ? std::clamp(a.outWeight, 0.0f, 1.0f) : Keyframe::kDefaultWeight;
    // A side without a weight takes a third, the handle length at which the Bezier equals the
    // Hermite curve above.
    const float w2 = b.inWeighted() ? std::clamp(b.inWeight, 0.0f, 1.0f) : Keyframe::kDefaultWeight;
    auto bezier = [](float p0, float p1, float p2, float p3, float s) {
        const float r = 1.0f - s;
        return r * r * r * p0 + 3.0f * r * r * s * p1 + 3.0f * r * s * s * p2 + s * s * s * p3;
    };
    // The time polynomial is monotone for weights in 0..1, so bisection always converges.
    float lo = 0.0f;
    float hi = 1.0f;
    // Thirty halvings narrow the interval to about 1e-9, finer than a float can resolve near 1.
    for (int i = 0; i < 30; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (bezier(0.0f, w1, 1.0f - w2, 1.0f, mid) < u) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    const float s = 0.5f * (lo + hi);
    return bezier(a.value, a.value + w1 * m0, b.value - w2 * m1, b.value, s);
}

}  // namespace engine
