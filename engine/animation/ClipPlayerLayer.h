// One layer of directly played clips: the newest clip fades in while the others fade out, the
// layer's own weight can fade, and each playing clip has an end event. Knows no objects; the
// ClipPlayer component owns its layers and dispatches what they report.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

namespace detail {
struct ClipPlaybackData {
    const AnimationClip* clip = nullptr;
    float time = 0;  // seconds into the clip
    float speed = 1;
    float weight = 0;
    float targetWeight = 1;
    float fadeSpeed = 0;  // weight per second
    std::function<void()> onEnd;
    bool endPassed = false;
    bool started = false;
    std::uint32_t serial = 0;  // changes on every play, so stale reports are dropped
};
}  // namespace detail

// A weak handle to a clip playing on a layer. Reads empty once the clip has stopped (faded out,
// replaced without fade, or its layer stopped); calls on an empty handle do nothing.
class ClipPlayback {
public:
    ClipPlayback() = default;

    bool valid() const { return !data_.expired(); }
    explicit operator bool() const { return valid(); }

    const AnimationClip* clip() const;
    float time() const;
    float normalizedTime() const;
    void SetNormalizedTime(float t);
    float length() const;  // of one loop, in seconds
    float speed() const;
    void SetSpeed(float speed);
    float weight() const;
    // Fading in or fully in (not on its way out).
    bool isPlaying() const;

    // Called once, on the update that takes the clip past its end (normalised time 1, or 0
    // when playing backwards). Each play of the clip clears it.
    void SetOnEnd(std::function<void()> onEnd);
    void ClearOnEnd();
    bool hasOnEnd() const;

private:
    friend class ClipPlayerLayer;
    explicit ClipPlayback(std::weak_ptr<detail::ClipPlaybackData> d) : data_(std::move(d)) {}
    std::weak_ptr<detail::ClipPlaybackData> data_;
};

// What a layer reports from an update, to be dispatched after every layer has moved on.
struct ClipPlayerReport {
    const AnimationEvent* event = nullptr;  // a clip event, or (when null) the end
    std::weak_ptr<detail::ClipPlaybackData> state;
    std::uint32_t serial = 0;
    // Still the same play of the same clip (not stopped nor replayed since the report).
    bool Current() const;
    // For an end report: the end event as it stands now (an earlier report may have changed or
    // cleared it), or empty.
    std::function<void()> EndCallback() const;
};

// A clip the layer plays, with its share of the layer, for posing.
struct PlayingClip {
    const AnimationClip* clip = nullptr;
    float normalizedTime = 0;
    float weight = 0;  // the clip's weight times the layer's
};

class ClipPlayerLayer {
public:
    // Plays the clip from its start, fading it in and every other clip of the layer out over
    // fadeDuration seconds (0: at once). A clip already on the layer restarts in place. When
    // the layer itself is out (weight 0 or fading to 0) it fades back in over the same time and
    // the clip starts fully weighted.
    ClipPlayback Play(const AnimationClip& clip, float fadeDuration = 0, float speed = 1);

    // The clip most recently played, while it still plays.
    ClipPlayback current() const;
    bool IsPlaying(const AnimationClip& clip) const;
    int stateCount() const { return static_cast<int>(states_.size()); }
    // Appends the clips playing with any weight, oldest first.
    void CollectPlaying(std::vector<PlayingClip>& out) const;

    // Stops every clip at once (their end events do not run). The weight is kept.
    void Stop();

    float weight() const { return weight_; }
    float targetWeight() const { return targetWeight_; }
    bool isFading() const { return fadeSpeed_ > 0; }
    // A weight of 0 stops the layer's clips (their end events do not run).
    void SetWeight(float weight);
    // Moves the weight to `target` over `duration` seconds. A layer that fades out to 0 stops
    // its clips when it gets there.
    void StartFade(float target, float duration);

    void Update(float dt, std::vector<ClipPlayerReport>& reports);

private:
    std::vector<std::shared_ptr<detail::ClipPlaybackData>> states_;
    std::weak_ptr<detail::ClipPlaybackData> current_;
    float weight_ = 1;
    float targetWeight_ = 1;
    float fadeSpeed_ = 0;
    std::uint32_t nextSerial_ = 1;
};

}  // namespace engine
