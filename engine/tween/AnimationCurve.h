// An authored curve of float keys: eases, falloffs and value-over-time tables.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

class Fields;

// Which sides of a key use their weight (the rest take the plain Hermite third).
enum class KeyWeight : int { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
    static constexpr float kDefaultWeight = 1.0f / 3.0f;

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key; infinite holds the previous value
    float outTangent = 0.0f;  // slope leaving the key; infinite holds this key's value
    float inWeight = kDefaultWeight;   // 0..1 of the segment before the key
    float outWeight = kDefaultWeight;  // 0..1 of the segment after the key
    KeyWeight weighted = KeyWeight::None;

    Keyframe() = default;
    Keyframe(float t, float v, float inSlope = 0.0f, float outSlope = 0.0f)
        : time(t), value(v), inTangent(inSlope), outTangent(outSlope) {}

    bool inWeighted() const { return static_cast<int>(weighted) & static_cast<int>(KeyWeight::In); }
    bool outWeighted() const {
        return static_cast<int>(weighted) & static_cast<int>(KeyWeight::Out);
    }

    // Authored as {"time", "value", "inTangent", "outTangent", "inWeight", "outWeight",
    // "weighted"}; missing members keep their defaults.
    void Reflect(Fields& f);

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// What the curve does before its first key and after its last.
enum class CurveWrap : int { Clamp = 0, Loop = 1, PingPong = 2 };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time (keys at equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shape between two keys: flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    // The same value between two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The value at `time`; 0 for a curve with no keys, the key's value for a single key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    // Adds a key at its place in time; returns its index, or -1 (nothing added) when a key
    // already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at `index` (re-sorting when its time moved); returns its new index, or -1
    // for a bad index or a time another key holds.
    int MoveKey(int index, const Keyframe& key);
    // Returns false for a bad index.
    bool RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }

    // Every key's tangents become the straight slopes to its neighbours (0 at the ends).
    void SetTangentsLinear();

    CurveWrap preWrapMode() const { return preWrap_; }
    CurveWrap postWrapMode() const { return postWrap_; }
    void SetPreWrapMode(CurveWrap mode) { preWrap_ = mode; }
    void SetPostWrapMode(CurveWrap mode) { postWrap_ = mode; }

    // Authored as {"keys": [...], "preWrapMode", "postWrapMode"}; keys read in any order are
    // sorted by time.
    void Reflect(Fields& f);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float WrapTime(float time) const;
    static float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time);

    std::vector<Keyframe> keys_;
    CurveWrap preWrap_ = CurveWrap::Clamp;
    CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace engine
